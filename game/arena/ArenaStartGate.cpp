/*
 * Starts the shrink tween and returns its duration at once, without waiting for it.
 */
#include "game/arena/ArenaStartGate.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

float ArenaStartGate::CloseGate() {
  // The completion callback runs later, so it tests this handle before touching the gate.
  engine::Handle<engine::SceneObject> self(&gameObject());
  engine::Transform& t = transform();
  engine::tween::DOScale(t, engine::Vec3(0), gateCloseTime)
      .SetEase(portalCloseEase)
      .SetTarget(&t)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
  return gateCloseTime;
}
