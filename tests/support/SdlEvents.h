#pragma once
// SDL mouse events as the window would send them (tests of the desktop side only: needs SDL).
#include <SDL.h>

namespace testing_support {

inline SDL_Event MouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

}  // namespace testing_support
