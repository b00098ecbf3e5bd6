/*
 * Links the swerve input, the mover and the finish trigger of a simple run. Completion and failure
 * both end in OnGameStopped, which switches off movement and touch control; nothing here switches
 * them on again.
 */
#include "game/runner/player/StraightRunnerPlayer.h"

#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/ui/DetectorObject.h"

void StraightRunnerPlayer::Awake() {
  // A handle that is already set is kept; otherwise the component is looked up on this same
  // object.
  if (!swerveTouchController) swerveTouchController = GetComponent<SwerveTouchController>();
  if (!movementController) movementController = GetComponent<MovementController>();
}

void StraightRunnerPlayer::OnEnable() {
  if (auto* swerve = swerveTouchController.get())
    started_ = swerve->OnGameIsStarted.Add([] { LogHelper::Warning("The Game Has Started!", engine::Color::Yellow()); });
}

// The id from OnEnable is what removes the listener, so disabling and enabling again doesn't log
// the start twice.
void StraightRunnerPlayer::OnDisable() {
  if (auto* swerve = swerveTouchController.get()) swerve->OnGameIsStarted.Remove(started_);
  started_ = 0;
}

void StraightRunnerPlayer::OnPlayerTriggerEnter(DetectorObject& detector) {
  engine::SceneObject* touched = detector.detectedObject.get();
  if (touched && touched->CompareTag(Keys::TAG_FINISH)) OnLevelCompleted();
}

void StraightRunnerPlayer::OnLevelCompleted() {
  OnGameStopped();
  LogHelper::Warning("Player On Level Completed!", engine::Color::Yellow());
}

void StraightRunnerPlayer::OnGameStopped() {
  LogHelper::Warning("Player On Level Stopped.", engine::Color::Yellow());
  // Mover and swerve are checked separately, so a missing one doesn't keep the other running.
  if (auto* mover = movementController.get()) mover->isMovementEnabled = false;
  if (auto* swerve = swerveTouchController.get()) {
    swerve->EventDataReset();
    swerve->touchControlEnable = false;
    swerve->PanelRaycastTargetToggle(false);
  }
}
