#include "game/ui/DebugLogSwitch.h"

#include "engine/core/Log.h"

void DebugLogSwitch::Awake() {
  if (tarnwickConfig) engine::Log::SetStderrEnabled(tarnwickConfig->debugConsoleEnabled);
}
