#pragma once
// Relays the physics callbacks of its own collider to handlers bound in the scene, keeping
// the object last touched in detectedObject for them to read. With isCollision set the
// collider is solid and only the collision events fire; otherwise it is a trigger.
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collision.h"

class DetectorObject : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> detectedObject;
  bool isCollision = false;
  engine::SceneEvent<> onTriggerEnter;
  engine::SceneEvent<> onTriggerStay;
  engine::SceneEvent<> onTriggerExit;
  engine::SceneEvent<> onCollisionEnter;
  engine::SceneEvent<> onCollisionStay;
  engine::SceneEvent<> onCollisionExit;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collision& collision) override;
  void OnCollisionStay(engine::Collision& collision) override;
  void OnCollisionExit(engine::Collision& collision) override;
};
