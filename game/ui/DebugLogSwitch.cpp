/*
 * Can only switch the output on; without a wired config it does nothing.
 */
#include "game/ui/DebugLogSwitch.h"

#include "engine/core/Log.h"

void DebugLogSwitch::Awake() {
  if (tarnwickConfig && DebugConsoleOn(*tarnwickConfig)) engine::Log::SetStderrEnabled(true);
}
