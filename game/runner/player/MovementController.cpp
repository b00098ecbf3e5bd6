/*
 * Moves the player forward each frame while the enabled flag is set. The flag and the speed are
 * separate: the game-started event sets the flag, while pausing works on the speed and touch
 * input. Both must allow movement for the player to advance.
 */
#include "game/runner/player/MovementController.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/runner/player/SwerveTouchController.h"

namespace tween = engine::tween;

void MovementController::Awake() {
  // The speed set up on the component becomes the base that later resets and unpausing return to.
  decidedMovementSpeed = movementSpeed;
  if (!swerveTouchController) swerveTouchController = SwerveTouchController::I();
}

void MovementController::OnEnable() {
  if (auto* swerve = swerveTouchController.get())
    startedSubscription_ = swerve->OnGameIsStarted.Connect([this] { EnableMovement(); });
}

void MovementController::OnDisable() {
  startedSubscription_.Disconnect();
}

void MovementController::Start() { isMovementEnabled = false; }

void MovementController::Update() {
  if (!isMovementEnabled) return;
  transform().Translate(engine::vec::forward * movementSpeed * world().clock().deltaTime);
}

void MovementController::EnableMovement() {
  isMovementEnabled = true;
  movementSpeed = decidedMovementSpeed;
}

// Unpausing restores the base speed, so a boost from IncreaseSpeed is lost.
void MovementController::MovementPauseToggle(bool isPauseEnabled) {
  movementSpeed = isPauseEnabled ? 0 : decidedMovementSpeed;
  if (auto* swerve = swerveTouchController.get()) {
    swerve->EventDataReset();
    swerve->touchControlEnable = !isPauseEnabled;
    swerve->PanelRaycastTargetToggle(!isPauseEnabled);
  }
}

// Paused first, so Update adds no forward motion to the tween. The move is relative: from z 12, a
// bounce of 5 ends at 7.
void MovementController::PlayerBounceBackAnim() {
  MovementPauseToggle(true);
  engine::Handle<MovementController> self(this);
  tween::DOLocalMoveZ(transform(), -bounceAmount, bounceDuration)
      .SetRelative()
      .OnComplete([self] {
        if (auto* m = self.get()) m->MovementPauseToggle(false);
      });
}

void MovementController::MovePlayerToCenter() {
  if (auto* parent = swerveParent.get()) tween::DOLocalMoveX(parent->transform(), 0, 0.2f);
}
