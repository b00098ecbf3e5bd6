#pragma once
// A menu decoration that turns steadily about its own backward axis, on unscaled time so
// that it keeps turning while the game is paused.
#include "engine/core/Component.h"

class RotatingMenuAsset : public engine::Component {
 public:
  float speed = 20;  // degrees per second

  void Update() override;
};
