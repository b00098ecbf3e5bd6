#pragma once
// The arena hero's tuning (assets/arena/ArenaCharacterConfig.json).
#include "engine/core/Math.h"

struct ArenaCharacterConfigSO {
  float initialRotateSpeed = 7;  // the body turns by this x 100 degrees a second
  float deadTime = 1.5f;         // seconds between a death and the revive decision
  float pushBachEnemyRadiusForRevive = 8;
  // Not read: the stamina controller takes both from remote configuration.
  float increaseStaminaPercentForStaminaRevive = 0;
  float increaseStaminaPercentForHealthRevive = 0;
  float reviveImmunityDuration = 3;
  engine::Color blinkColor{1, 0.2f, 0.2f, 1};
  float blinkAnimDuration = 0.1f;

  // The shipped asset, read once; a malformed file throws AssetError.
  static const ArenaCharacterConfigSO& Shipped();
};
