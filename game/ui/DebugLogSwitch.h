#pragma once
// Switches the engine's log output on when the debug console is on. With it off (as shipped)
// the output stays as the front end set it: the game's log lines go on being written to
// stderr, where the tests, the tools and a player's bug report read them.
#include "engine/core/Component.h"
#include "game/data/TarnwickConfig.h"

class DebugLogSwitch : public engine::Component {
 public:
  const TarnwickConfig* tarnwickConfig = nullptr;

  void Awake() override;
};
