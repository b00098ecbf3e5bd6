#pragma once
// The debug console: a Dear ImGui window over the game showing the engine's recent log,
// toggled by a key (F1 or the backquote). While it is open it takes the mouse and keys
// that land on it; closed, it costs nothing.
#include <array>

union SDL_Event;

namespace engine::render {

class Window;

class DebugConsole {
 public:
  explicit DebugConsole(Window& window);
  ~DebugConsole();
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  // True when the console took the event (the game should not see it).
  bool ProcessEvent(const SDL_Event& event);
  void Toggle() { open_ = !open_; }
  void SetOpen(bool open) { open_ = open; }
  bool open() const { return open_; }
  // Over whatever was drawn, into the whole drawable.
  void Draw();

 private:
  Window& window_;
  bool open_ = false;
  bool follow_ = true;           // keep the newest line in view
  std::array<float, 4> area_{};  // x, y, width, height last drawn, in window units
};

}  // namespace engine::render
