#pragma once
#include "app/Options.h"

namespace app {
// Runs the game with no window at a fixed step of 1/60 s, as fast as the machine allows.
int RunHeadless(const Options& options);
}  // namespace app
