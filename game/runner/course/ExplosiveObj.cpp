/*
 * Swaps the whole model for the broken one, then turns each listed part into a debris body, blasts
 * it and schedules its shrink and removal.
 */
#include "game/runner/course/ExplosiveObj.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/runner/course/CourseDebris.h"

namespace tween = engine::tween;

void ExplosiveObj::Explode() {
  if (auto* whole = originalModel.get()) whole->SetActive(false);
  if (auto* broken = brokenModel.get()) broken->SetActive(true);
  explosionPos = explosionPoint ? explosionPoint->transform().position() : transform().position();
  for (auto& handle : explosives) {
    engine::SceneObject* part = handle.get();
    if (!part) continue;
    // On the debris layer: the pieces fly and land but touch nothing the run listens to.
    auto* body = course_debris::MakeDynamic(*part);
    body->SetMass(explosivePartMass);
    body->AddExplosionForce(explosionForce, explosionPos, explosionRadius, upwardsModifier, engine::ForceMode::Impulse);
    body->SetDrag(explosivePartDrag);
    // The callback runs after the delay and the shrink, so it holds a handle rather than the raw
    // pointer and looks the part up again; a part already gone is skipped.
    engine::Handle<engine::SceneObject> p(part);
    tween::DOScale(part->transform(), 0.0f, scaleDownDuration)
        .SetDelay(scaleAnimDelayTime)
        .OnComplete([p] {
          if (auto* o = p.get()) o->world().Destroy(o);
        })
        .SetLink(part);
  }
}
