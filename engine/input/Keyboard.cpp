/*
 * Queues key events as they arrive and applies them together from the world's input hook. Each
 * change stamps the key with the current frame number, and GetKeyDown and GetKeyUp compare that
 * stamp with the clock, so nothing has to be reset between frames. The static Keyboard functions
 * ask the current world's state and answer false when there is no world.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/World.h"

namespace engine {

KeyboardState::KeyboardState(World& world) : world_(world) {
  hook_ = world_.inputHook.Add([this] { Apply(); });
}

KeyboardState::~KeyboardState() { world_.inputHook.Remove(hook_); }

void KeyboardState::Press(KeyCode key) { queued_.emplace_back(key, true); }
void KeyboardState::Release(KeyCode key) { queued_.emplace_back(key, false); }

void KeyboardState::Apply() {
  // Taking the queue first lets a keyDown listener call Press or Release: the new entry waits for
  // the next Apply and the vector being looped over is untouched.
  auto queued = std::move(queued_);
  queued_.clear();
  const std::int64_t frame = world_.clock().frameCount;
  for (auto [key, down] : queued) {
    int i = static_cast<int>(key);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) continue;
    KeyInfo& k = keys_[i];
    if (down == k.held) continue;  // key repeat, or a release of a key never seen down
    // A press and release queued together and applied in frame 10 stamp both fields with 10:
    // GetKeyDown and GetKeyUp are true for that frame, GetKey is false.
    k.held = down;
    (down ? k.downFrame : k.upFrame) = frame;
    if (down) keyDown.Invoke(key);
  }
}

const KeyboardState::KeyInfo* KeyboardState::Info(KeyCode key) const {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return nullptr;
  return &keys_[i];
}

bool KeyboardState::GetKey(KeyCode key) const {
  auto* k = Info(key);
  return k && k->held;
}
bool KeyboardState::GetKeyDown(KeyCode key) const {
  auto* k = Info(key);
  return k && k->downFrame == world_.clock().frameCount;
}
bool KeyboardState::GetKeyUp(KeyCode key) const {
  auto* k = Info(key);
  return k && k->upFrame == world_.clock().frameCount;
}

namespace {
KeyboardState* Current() {
  World* w = World::Current();
  return w ? &w->Service<KeyboardState>() : nullptr;
}
}  // namespace

bool Keyboard::GetKey(KeyCode key) {
  auto* k = Current();
  return k && k->GetKey(key);
}
bool Keyboard::GetKeyDown(KeyCode key) {
  auto* k = Current();
  return k && k->GetKeyDown(key);
}
bool Keyboard::GetKeyUp(KeyCode key) {
  auto* k = Current();
  return k && k->GetKeyUp(key);
}

}  // namespace engine
