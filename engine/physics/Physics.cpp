/*
 * Forwards each static call to the world that PhysicsWorld::Current() returns, asking again every
 * time so that no pointer is kept after a world is gone. A null result is handled here, in each
 * function, so callers need no check of their own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Without a world there is nothing to query; settings read as the defaults.
constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
}  // namespace

Vec3 Physics::gravity() {
  auto* p = PhysicsWorld::Current();
  return p ? p->gravity() : kDefaultGravity;
}
// Without a world the value is dropped, not stored for later: gravity() goes on returning the
// default.
void Physics::SetGravity(Vec3 g) {
  if (auto* p = PhysicsWorld::Current()) p->SetGravity(g);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (auto* p = PhysicsWorld::Current()) p->IgnoreLayerCollision(layer1, layer2, ignore);
}
// With no world, no pair of layers counts as ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  auto* p = PhysicsWorld::Current();
  return p && p->GetIgnoreLayerCollision(layer1, layer2);
}
// The default is true, hence !p: a missing world reads as "triggers are hit".
bool Physics::queriesHitTriggers() {
  auto* p = PhysicsWorld::Current();
  return !p || p->queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
  if (auto* p = PhysicsWorld::Current()) p->SetQueriesHitTriggers(hit);
}

// Without a world this returns false and leaves *hit as the caller had it, so read it only after a
// true result.
bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  auto* p = PhysicsWorld::Current();
  return p && p->Raycast(origin, direction, hit, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
  auto* p = PhysicsWorld::Current();
  return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, q) : std::vector<RaycastHit>{};
}
std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask, QueryTriggerInteraction q) {
  auto* p = PhysicsWorld::Current();
  return p ? p->OverlapSphere(center, radius, layerMask, q) : std::vector<Collider*>{};
}
std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask,
                                           QueryTriggerInteraction q) {
  auto* p = PhysicsWorld::Current();
  return p ? p->OverlapBox(center, halfExtents, orientation, layerMask, q) : std::vector<Collider*>{};
}

}  // namespace engine
