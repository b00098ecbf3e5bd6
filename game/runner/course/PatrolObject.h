#pragma once
// Moves a course target between two markers: back and forth for ever (loop, first toward
// the begin marker), or once from where it stands to the end marker when its patrol
// trigger fires. PatrolTrigger fires once, for colliders on its layers.
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider.h"

class PatrolObject : public engine::Component {
 public:
  bool isMovementEnabled = true;
  bool isPatrolLoopEnabled = true;
  bool beginPatrolFromSelfPos = false;
  engine::Handle<engine::SceneObject> patrolTrigger;
  float patrolSpeed = 6;
  engine::Handle<engine::SceneObject> patrolObj;
  engine::Handle<engine::SceneObject> patrolBeginTr, patrolEndTr;
  engine::Handle<engine::SceneObject> beginRef, endRef;
  engine::SceneEvent<> onMoveStarted, onMoveLoopStepCompleted, onMoveStopped;
  bool patrolToggle = false;
  bool isMoveStarted = false;

  void StartMovement();
  void KillPatrolAnims();
  bool IsMovementEnabled() const { return isMovementEnabled && isPatrolLoopEnabled; }
  void Start() override;
};

class PatrolTrigger : public engine::Component {
 public:
  int triggerLayers = 0;  // layer mask
  engine::SceneEvent<> onPatrolColliderTrigger;

  static bool IsLayerMaskContainsLayer(int mask, int layer);
  void OnTriggerEnter(engine::Collider& other) override;
};
