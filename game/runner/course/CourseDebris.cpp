/*
 * Turns a piece of a broken object into a physical body and schedules its end. Throw detaches the
 * part, has MakeDynamic move it to the debris layer and make it solid, pushes it, and then either
 * destroys it after a delay or shrinks it first. Layer sets up the collision rules through a world
 * service.
 */
#include "game/runner/course/CourseDebris.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/runner/player/RunnerNames.h"

namespace tween = engine::tween;

namespace course_debris {
namespace {
struct DebrisLayerSetup {
  explicit DebrisLayerSetup(engine::World&) {
    engine::LayerMask::SetLayerName(kDebrisLayer, "Debris");
    engine::Physics::IgnoreLayerCollision(kDebrisLayer, RunnerLayers::kPlayer);
    engine::Physics::IgnoreLayerCollision(kDebrisLayer, RunnerLayers::kCollectedSword);
  }
};

// The layer belongs to each object and is not inherited, so children with their own colliders must
// be switched too.
void SetLayerDeep(engine::SceneObject& obj, int layer) {
  obj.SetLayer(layer);
  for (auto& child : obj.children()) SetLayerDeep(*child, layer);
}
}  // namespace

// Without a current world the layer number is still returned, but no names or collision rules are
// set.
int Layer() {
  if (engine::World* world = engine::World::Current()) world->Service<DebrisLayerSetup>();
  return kDebrisLayer;
}

// Reuses what the part already has: a trigger collider is made solid so that it can land, and a
// body that was kinematic or weightless is released. Only a missing collider or body is added.
engine::Rigidbody* MakeDynamic(engine::SceneObject& part) {
  SetLayerDeep(part, Layer());
  if (auto* c = part.GetComponent<engine::Collider>()) {
    c->SetIsTrigger(false);
    c->SetEnabled(true);
  } else {
    part.AddComponent<engine::BoxCollider>();
  }
  auto* body = part.GetComponent<engine::Rigidbody>();
  if (!body) body = part.AddComponent<engine::Rigidbody>();
  body->SetEnabled(true);
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  return body;
}

engine::Rigidbody* Throw(engine::SceneObject& part, engine::Vec3 impulse, engine::Vec3 torque, float lifeSeconds,
                         float shrinkDuration) {
  part.SetParent(nullptr, true);
  engine::Rigidbody* body = MakeDynamic(part);
  body->AddForce(impulse, engine::ForceMode::Impulse);
  body->AddTorque(torque, engine::ForceMode::Impulse);
  engine::World& world = part.world();
  if (shrinkDuration <= 0) {
    world.Destroy(&part, lifeSeconds);
    return body;
  }
  // The completion callback runs lifeSeconds + shrinkDuration after the throw, so it holds a
  // handle and checks it in case the part has gone by then.
  engine::Handle<engine::SceneObject> p(&part);
  tween::DOScale(part.transform(), 0.0f, shrinkDuration)
      .SetDelay(lifeSeconds)
      .OnComplete([p] {
        if (auto* o = p.get()) o->world().Destroy(o);
      })
      .SetLink(&part);
  return body;
}

engine::Vec3 RandomTorque(int lo, int hiExclusive) {
  return {static_cast<float>(engine::Random::Range(lo, hiExclusive)),
          static_cast<float>(engine::Random::Range(lo, hiExclusive)),
          static_cast<float>(engine::Random::Range(lo, hiExclusive))};
}

}  // namespace course_debris
