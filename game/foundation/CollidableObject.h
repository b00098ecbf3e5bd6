#pragma once
// Relays the contacts of its object's collider to handler lists bound by the object's
// template, and remembers the object last touched in CollidedObject for the handlers.
//
// Trigger volume: entering sets CollidedObject and raises FunctionOnTriggerEnter,
// staying refreshes it, leaving clears it. Solid collider: a contact's start sets it
// and raises FunctionOnCollisionEnter, the contact refreshes it, and its end keeps it;
// users clear it themselves (CollidedObject = nullptr).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class CollidableObject : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> CollidedObject;
  // true: the collider is solid; false: it is a trigger volume (set on the first frame).
  bool isCollision = false;
  engine::SceneEvent<CollidableObject&> FunctionOnTriggerEnter;
  engine::SceneEvent<CollidableObject&> FunctionOnCollisionEnter;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collision& collision) override;
  void OnCollisionStay(engine::Collision& collision) override;

 private:
  void Refresh(engine::SceneObject& other);
};
