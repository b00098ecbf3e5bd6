#pragma once
// SDL input turned into engine input: the left mouse button is the finger (down, drag and
// up, in screen pixels through the letterbox) and keys go to the world's keyboard. Events
// are queued as they arrive and handed to the game at the input stage of the next frame
// step, the same place headless runs inject theirs.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Letterbox.h"

union SDL_Event;

namespace engine {
class World;
}

namespace engine::platform {

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
  PointerPhase phase;
  Vec2 screen;  // pixels, origin bottom left
};

// SDL key code to the engine's; KeyCode::None for keys the engine does not name.
KeyCode KeyFromSdl(int sdlKeycode);

class DesktopInput {
 public:
  // Pointer events go to sink (the canvas's event system, when the front end sets one).
  using PointerSink = std::function<void(const PointerInput&)>;

  DesktopInput(World& world, PointerSink sink);
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Takes one SDL event; returns false for events it does not use.
  bool Handle(const SDL_Event& event, const render::Letterbox& box);
  bool quitRequested() const { return quit_; }
  bool pointerHeld() const { return held_; }

 private:
  void Deliver();
  void Queue(PointerPhase phase, Vec2 window, const render::Letterbox& box);

  World& world_;
  KeyboardState& keyboard_;
  PointerSink sink_;
  Event<>::Id hook_ = 0;
  std::vector<PointerInput> queued_;
  bool held_ = false;
  bool quit_ = false;
};

}  // namespace engine::platform
