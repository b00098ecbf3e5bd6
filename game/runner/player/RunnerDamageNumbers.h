#pragma once
// The runner's damage numbers: a plain hit's number rides with the runner mover at the
// local depth of the swerve's current right clamp, so it travels with the player; a tick of
// damage over time drifts away from the player's x.
#include "game/combat/DamageNumbers.h"

class RunnerDamageNumbers : public combat::DamageNumbers {
 protected:
  engine::Transform* NumberParent() override;
  float NumberDepth() override;
  float OverTimeCentreX() override;
};
