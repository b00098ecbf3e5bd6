/*
 * Swaps the drag input's clamps as the player enters and leaves a narrow stretch. A detector
 * stores what touched it before raising its event, since the area's handlers read that stored
 * object to decide whether to act.
 */
#include "game/runner/course/NarrowArea.h"

#include "game/foundation/Keys.h"
#include "game/runner/player/SwerveTouchController.h"

namespace {
// The detector acts for the player only; it switches its collider off.
bool Consume(NarrowAreaDetector& detector) {
  engine::SceneObject* touched = detector.detectedObject.get();
  // An empty handle or another object returns here with the collider still on, so the detector
  // stays ready for the player.
  if (!touched || !touched->CompareTag(Keys::TAG_PLAYER)) return false;
  if (auto* c = detector.GetComponent<engine::Collider>()) c->SetEnabled(false);
  return true;
}
}  // namespace

void NarrowAreaDetector::OnTriggerEnter(engine::Collider& other) {
  detectedObject = &other.gameObject();
  onTriggerEnter.Invoke();
}

void NarrowArea::NarrowAreaOnEnter(NarrowAreaDetector& detector) {
  if (!Consume(detector)) return;
  if (auto* swerve = SwerveTouchController::I()) swerve->SetClampTransforms(minClampTr.get(), maxClampTr.get());
}

void NarrowArea::NarrowAreaOnExit(NarrowAreaDetector& detector) {
  if (!Consume(detector)) return;
  if (auto* swerve = SwerveTouchController::I()) swerve->ResetClampToInitTransforms();
}
