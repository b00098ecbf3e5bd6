#pragma once
// Switches the engine's log output on when the studio configuration enables the debug
// console, and off otherwise.
#include "engine/core/Component.h"
#include "game/data/TarnwickConfig.h"

class DebugLogSwitch : public engine::Component {
 public:
  const TarnwickConfig* tarnwickConfig = nullptr;

  void Awake() override;
};
