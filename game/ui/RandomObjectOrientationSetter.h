#pragma once
// Gives a decoration a random yaw and a random uniform size (an editor or scene action;
// nothing in the game calls it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RandomObjectOrientationSetter : public engine::Component {
 public:
  engine::Vec2 randomRotationAngle{0, 360};  // least and greatest yaw, degrees
  engine::Vec2 randomScaleValue{1, 1};       // least and greatest uniform scale

  // World rotation: only the random yaw, no tilt.
  void SetRandomOrientation();
};
