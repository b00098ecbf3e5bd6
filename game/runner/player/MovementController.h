#pragma once
// Carries the runner player down the road: each frame, while movement is on, its own
// transform moves along its forward axis at movementSpeed. Pausing zeroes the speed
// without clearing isMovementEnabled, so unpausing resumes at the level's base speed.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/foundation/Singleton.h"

class SwerveTouchController;

class MovementController : public Singleton<MovementController> {
 public:
  engine::Handle<engine::SceneObject> swerveParent;  // its local x is the sideways offset
  bool isMovementEnabled = false;
  float movementSpeed = 9;
  float decidedMovementSpeed = 0;
  engine::Handle<SwerveTouchController> swerveTouchController;
  float bounceAmount = 5;
  float bounceDuration = 0.65f;

  void EnableMovement();
  void DisableMovement() { isMovementEnabled = false; }
  void SetMovementToggle(bool status) { isMovementEnabled = status; }
  void SetMovementSpeed(float targetVal) { movementSpeed = targetVal; }
  void SetDefaultSpeed() { movementSpeed = decidedMovementSpeed; }
  void ResetMovementSpeed() { movementSpeed = decidedMovementSpeed; }
  void IncreaseSpeed(float targetVal) { movementSpeed = decidedMovementSpeed + targetVal; }
  float GetDecidedMovementSpeed() const { return decidedMovementSpeed; }
  void MovementPauseToggle(bool isPauseEnabled);
  void PlayerBounceBackAnim();
  void MovePlayerToCenter();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Connection startedSubscription_;
};
