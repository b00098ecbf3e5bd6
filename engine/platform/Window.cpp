#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Gl.h"

namespace engine::platform {

namespace {

// The GL driver libraries loaded for the context stay loaded until the process ends: a
// driver unloaded at shutdown takes the pointers to its own allocations with it, which
// leak checkers then report as leaks of an unknown module, and a window opened again
// (tests) does not load them anew.
void KeepLoadedLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && info->dlpi_name[0])
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const auto& n : names) dlopen(n.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// The driver the display check found answering: the window opens with that one, never
// with SDL's own order, which may settle on one that shows nothing.
std::string& FoundDriver() {
  static std::string driver;
  return driver;
}

// The check keeps the video subsystem (and so its display connection) open until the window
// opens: a bare X server resets itself when its last client leaves, and a window opened during
// that reset finds no display.
bool& CheckHoldsVideo() {
  static bool holds = false;
  return holds;
}

}  // namespace

std::string Window::MissingDisplay() {
  FoundDriver().clear();
  if (CheckHoldsVideo()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    CheckHoldsVideo() = false;
  }
  if (const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER); asked && *asked) return {};
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool hasX = x && *x, hasWayland = wayland && *wayland;
  if (!hasX && !hasWayland) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  // Left to choose, SDL falls back to drivers that show nothing (offscreen) when the
  // display server does not answer; only the servers named may answer (an unset
  // WAYLAND_DISPLAY tried anyway makes libwayland print its own complaint).
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX && hasWayland ? "wayland,x11" : hasX ? "x11" : "wayland");
  bool answered = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (answered) {
    if (const char* d = SDL_GetCurrentVideoDriver()) FoundDriver() = d;
    CheckHoldsVideo() = true;
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (answered) return {};
  std::string where = hasWayland ? std::string("WAYLAND_DISPLAY=") + wayland : std::string();
  if (hasX) where += (where.empty() ? "DISPLAY=" : " or DISPLAY=") + std::string(x);
  return "no display (no display server answers at " + where + ")";
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool pinned = !(asked && *asked) && !FoundDriver().empty();
  if (pinned) SDL_SetHint(SDL_HINT_VIDEODRIVER, FoundDriver().c_str());
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (pinned) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (CheckHoldsVideo()) {
    // The window's own hold (released when it closes) takes over from the check's.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    CheckHoldsVideo() = false;
  }
  if (!started) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  std::unique_ptr<Window> w(new Window());
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
  // Smooth edges when the driver offers multisampling; plain pixels otherwise.
  for (int samples : {4, 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) continue;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) break;
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->window_) {
    error = std::string("cannot open a window with an OpenGL 3.3 context (") + SDL_GetError() + ")";
    return nullptr;
  }
  KeepLoadedLibraries();
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  return w;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

std::string Window::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::Fill(Color color) {
  const Vec2 d = drawableSize();
  glViewport(0, 0, static_cast<int>(d.x), static_cast<int>(d.y));
  for (int i = 0; i < 2; ++i) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Swap();
  }
}

}  // namespace engine::platform

#if defined(__SANITIZE_ADDRESS__)
// SDL's X11 video keeps a D-Bus connection whose buffers libdbus never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
