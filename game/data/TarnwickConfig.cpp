/*
 * Decides whether the debug console is on: the config flag wins, otherwise the environment
 * variable must be exactly "1".
 */
#include "game/data/TarnwickConfig.h"

#include <cstdlib>
#include <string_view>

bool DebugConsoleOn(const TarnwickConfig& config) {
  if (config.debugConsoleEnabled) return true;
  const char* asked = std::getenv(kDebugConsoleVariable);
  return asked && std::string_view(asked) == "1";
}
