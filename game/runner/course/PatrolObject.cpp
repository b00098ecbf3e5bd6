/*
 * Drives a target between its markers and lets a trigger start the one-way patrol. Start either
 * begins the loop at once or arms the trigger; in a loop, each finished leg calls StartMovement
 * again, and patrolToggle alternates the goal.
 */
#include "game/runner/course/PatrolObject.h"

#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

void PatrolObject::Start() {
  beginPatrolFromSelfPos = !isPatrolLoopEnabled;
  if (isPatrolLoopEnabled) {
    if (auto* t = patrolTrigger.get()) t->SetActive(false);
  } else {
    // A one-way patrol starts where the object stands, so the begin marker is moved there.
    if (patrolBeginTr && patrolObj) patrolBeginTr->transform().SetLocalPosition(patrolObj->transform().localPosition());
    if (auto* t = patrolTrigger.get()) t->SetActive(isMovementEnabled);
  }
  for (auto* ref : {beginRef.get(), endRef.get()})
    if (ref && ref->activeSelf()) ref->SetActive(false);
  if (isPatrolLoopEnabled) StartMovement();
}

void PatrolObject::StartMovement() {
  if (!isMovementEnabled || !patrolObj) return;
  if (auto* t = patrolTrigger.get()) t->SetActive(false);
  // Starting from false, the toggle gives begin, end, begin and so on; a one-way patrol takes the
  // end marker regardless.
  const bool wasToggled = patrolToggle;
  patrolToggle = !patrolToggle;
  engine::SceneObject* marker = isPatrolLoopEnabled ? (wasToggled ? patrolEndTr.get() : patrolBeginTr.get())
                                                    : patrolEndTr.get();
  if (!marker) return;
  if (!isMoveStarted) {
    isMoveStarted = true;
    onMoveStarted.Invoke();
  }
  engine::Handle<PatrolObject> self(this);
  // Speed-based, so patrolSpeed is units per second: 12 units at 6 take 2 s.
  tween::DOLocalMove(patrolObj->transform(), marker->transform().localPosition(), patrolSpeed)
      .SetSpeedBased()
      .SetEase(tween::Ease::Linear)
      .OnComplete([self] {
        PatrolObject* p = self.get();
        if (!p) return;
        if (p->isPatrolLoopEnabled) {
          // The next leg starts before the step event, so listeners already see the flipped
          // toggle.
          p->StartMovement();
          p->onMoveLoopStepCompleted.Invoke();
        } else {
          p->onMoveStopped.Invoke();
        }
      });
}

void PatrolObject::KillPatrolAnims() {
  if (auto* obj = patrolObj.get()) tween::Kill(&obj->transform());
}

bool PatrolTrigger::IsLayerMaskContainsLayer(int mask, int layer) {
  // Wraps the layer into 0 to 31, keeping the shift valid: 33 becomes 1 and -1 becomes 31.
  const int bit = ((layer % 32) + 32) % 32;
  return (static_cast<unsigned>(mask) >> bit & 1u) != 0;
}

void PatrolTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsLayerMaskContainsLayer(triggerLayers, other.gameObject().layer())) return;
  auto* c = GetComponent<engine::Collider>();
  if (c && !c->enabled()) return;  // it fired already
  if (c) c->SetEnabled(false);
  onPatrolColliderTrigger.Invoke();
}
