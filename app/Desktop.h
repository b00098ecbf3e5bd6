#pragma once
#include "app/Options.h"

namespace app {
// Runs the game in a window in real time (vsync, a capped frame time) until the window is
// closed, a quit signal arrives, or --seconds / --frames have run; --screenshot writes the
// last frame as a PNG.
int RunDesktop(const Options& options);
}  // namespace app
