/*
 * Each callback updates detectedObject before it invokes its event, so a handler already reads the
 * new state; on exit that is an empty handle.
 */
#include "game/ui/DetectorObject.h"

#include "engine/core/SceneObject.h"

void DetectorObject::Awake() {
  auto* collider = GetComponent<engine::Collider>();
  if (!collider) return;
  collider->SetIsTrigger(true);
  collider->SetIsTrigger(!isCollision);
}

void DetectorObject::OnTriggerEnter(engine::Collider& other) {
  detectedObject = &other.gameObject();
  onTriggerEnter.Invoke();
}

void DetectorObject::OnTriggerStay(engine::Collider& other) {
  // An object on its way out is not stored again, but the event still fires and detectedObject
  // keeps what it had.
  if (!other.IsBeingDestroyed()) detectedObject = &other.gameObject();
  onTriggerStay.Invoke();
}

void DetectorObject::OnTriggerExit(engine::Collider&) {
  // Cleared whichever object left: with two inside, one exit empties the handle until a stay
  // callback of the other fills it again.
  detectedObject.reset();
  onTriggerExit.Invoke();
}

void DetectorObject::OnCollisionEnter(engine::Collision& collision) {
  detectedObject = &collision.gameObject();
  onCollisionEnter.Invoke();
}

void DetectorObject::OnCollisionStay(engine::Collision& collision) {
  if (!collision.collider().IsBeingDestroyed()) detectedObject = &collision.gameObject();
  onCollisionStay.Invoke();
}

void DetectorObject::OnCollisionExit(engine::Collision&) {
  detectedObject.reset();
  onCollisionExit.Invoke();
}
