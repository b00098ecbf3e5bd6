#include "game/foundation/CollidableObject.h"

#include "engine/core/SceneObject.h"

void CollidableObject::Start() {
  // An object without a collider has nothing to relay; leave it be.
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(!isCollision);
}

void CollidableObject::OnTriggerEnter(engine::Collider& other) {
  CollidedObject = &other.gameObject();
  FunctionOnTriggerEnter.Invoke(*this);
}

void CollidableObject::OnTriggerStay(engine::Collider& other) { Refresh(other.gameObject()); }

void CollidableObject::OnTriggerExit(engine::Collider&) { CollidedObject = nullptr; }

void CollidableObject::OnCollisionEnter(engine::Collision& collision) {
  CollidedObject = &collision.gameObject();
  FunctionOnCollisionEnter.Invoke(*this);
}

void CollidableObject::OnCollisionStay(engine::Collision& collision) { Refresh(collision.gameObject()); }

// An object already on its way out is not remembered.
void CollidableObject::Refresh(engine::SceneObject& other) {
  if (!other.IsBeingDestroyed()) CollidedObject = &other;
}
