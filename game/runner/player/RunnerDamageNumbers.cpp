/*
 * Answers the base class's placement questions by looking up the mover, swerve and player at each
 * call, so it holds no references of its own.
 */
#include "game/runner/player/RunnerDamageNumbers.h"

#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwerveTouchController.h"

engine::Transform* RunnerDamageNumbers::NumberParent() {
  MovementController* mover = MovementController::I();
  return mover ? &mover->transform() : nullptr;
}

float RunnerDamageNumbers::NumberDepth() {
  // With no swerve controller or no current clamp, the depth falls back to 0.
  if (auto* swerve = SwerveTouchController::Peek())
    if (auto* clamp = swerve->currentMaxClampTR.get()) return clamp->transform().localPosition().z;
  return 0;
}

float RunnerDamageNumbers::OverTimeCentreX() {
  PlayerController* player = PlayerController::Peek();
  return player ? player->transform().position().x : 0.0f;
}
