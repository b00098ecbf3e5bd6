/*
 * Turns pointer events into state that game code polls through the current world: events set the
 * flags and position at once, the end-of-frame hook clears the two per-frame flags, and held lasts
 * until Up.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

InputState::InputState(World& world) : world_(world) {
  hook_ = world_.endOfFrameHook.Add([this] {
    downThisFrame = false;
    upThisFrame = false;
  });
}

InputState::~InputState() { world_.endOfFrameHook.Remove(hook_); }

void InputState::Down(Vec2 screen) {
  held = true;
  downThisFrame = true;
  position = screen;
}

void InputState::Move(Vec2 screen) { position = screen; }

void InputState::Up(Vec2 screen) {
  // A release with no press before it raises no flag; a press and release within one frame leaves
  // both flags set and held false.
  if (held) upThisFrame = true;
  held = false;
  position = screen;
}

namespace {
InputState* Current() {
  World* w = World::Current();
  return w ? &w->Service<InputState>() : nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && Current() && Current()->downThisFrame; }
bool Input::GetMouseButton(int button) { return button == 0 && Current() && Current()->held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Current() && Current()->upThisFrame; }
Vec2 Input::mousePosition() { return Current() ? Current()->position : Vec2(0); }

}  // namespace engine
