#pragma once
// The desktop window and its OpenGL 3.3 core context, through SDL2. With
// SDL_VIDEODRIVER=offscreen it renders through EGL with no display at all (tests).
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine::platform {

struct WindowSettings {
  std::string title = "Tarnwick";
  int width = 540;  // portrait, like the phone the game is made for
  int height = 960;
  bool resizable = true;
  bool vsync = true;
};

class Window {
 public:
  // Null with a reason when there is no display or no usable GL.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  // Why no window can be shown to a player (no DISPLAY or WAYLAND_DISPLAY, or no server
  // behind it); empty when one can, or when SDL_VIDEODRIVER names the driver to use.
  static std::string MissingDisplay();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  void* glContext() const { return context_; }
  // SDL window units (mouse coordinates) and GL pixels (may differ on dense displays).
  Vec2 size() const;
  Vec2 drawableSize() const;
  std::string videoDriver() const;
  void Swap();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::platform
