#pragma once
// The physics of one engine::World (a service: world.Service<PhysicsWorld>()): rigid bodies
// on Bullet, trigger detection of our own, contact and trigger callbacks, scene queries.
//
// One fixed step (the world's fixedStepHook, after every FixedUpdate), in order:
//   1. colliders whose transform (or an ancestor's) changed, whose layer, shape or flag changed
//      get their world shape and broadphase entry refreshed; the transforms tell us (see
//      Transform's watchers), so colliders that stay put cost nothing; static solid colliders
//      that moved are moved in Bullet (only those: static objects sleep and Bullet never
//      refreshes all bounds);
//   2. bodies marked for it are rebuilt (compound of the solid colliders on the body's own
//      object, centre offsets and lossy scale, mass, drag, gravity, freeze factors, layer
//      filter); kinematic bodies take their MovePosition/MoveRotation target or their moved
//      transform, dynamic bodies whose transform was set are teleported there;
//   3. exactly one Bullet step of dt;
//   4. dynamic bodies that are awake write their pose to their transforms, kinematic bodies
//      their move targets; the colliders moving with them are refreshed;
//   5. solid contacts are read from Bullet's manifolds, trigger overlaps are updated (see
//      Triggers.h); both diff against the previous step into enter, stay and exit events;
//   6. trigger events, then contact events, are delivered (below).
//
// Layers: colliders on layers the matrix (IgnoreLayerCollision) separates neither touch nor
// trigger each other; Bullet gets the groups and masks explicitly (group 1 << layer, mask the
// layer's row of the matrix).
//
// Delivery:
// - A trigger pair is two enabled colliders of different objects (not on one rigid body),
//   at least one a trigger, on layers that collide, whose shapes overlap exactly.
// - Each event goes to every component of both colliders' objects, and of the attached rigid
//   body's object where that is another one, each side with the other collider: first the side
//   whose collider was created first. Components hear it whether or not they are enabled, as
//   in the usual engine; components being destroyed do not.
// - Events go out sorted by exit, enter, stay and within each by the pair's creation ids
//   (older collider first), so the order repeats run to run.
// - Enter once when a pair begins, stay every later step while it lasts, exit when the shapes
//   part, the layers stop colliding, or neither is a trigger any more.
// - A collider switched off (component disabled, object deactivated or destroyed) loses its
//   pairs silently: neither side hears an exit, as in the usual engine; switched on again
//   while overlapping, both sides hear a new enter. A collider whose object is being destroyed
//   (Destroy called, gone at the end of the frame) takes part in no delivery any more.
// - Delivery runs from a snapshot of the events; each one is checked again just before each
//   side hears it (slot generation, being destroyed), so callbacks may destroy, disable, move
//   or create colliders: a removed pair is skipped, changes show in the next step.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Proxies.h"
#include "engine/physics/RigidbodyTypes.h"
#include "engine/physics/Triggers.h"

namespace engine {

class World;
class Transform;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of World::Current(), created on first use; null without a world.
  static PhysicsWorld* Current();

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 g);
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  bool LayersCollide(int layer1, int layer2) const;
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // One fixed step (called by the world's fixed-step hook; public for benchmarks).
  void Step(float dt);
  // The trigger half of a step alone: colliders refreshed, pairs updated, the events kept for
  // the next delivery (which a later DetectTriggers or Step replaces). Benchmarks measure it.
  void DetectTriggers();

  // Scene queries over every enabled collider, as of the transforms now.
  bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction q);
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                     QueryTriggerInteraction q);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask, QueryTriggerInteraction q);
  std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask,
                                    QueryTriggerInteraction q);

  std::size_t colliderCount() const { return colliderCount_; }
  std::size_t triggerPairCount() const { return triggers_.pairCount(); }
  std::size_t contactPairCount() const { return contacts_.size(); }

  // --- called by Collider and Rigidbody ---
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void BodyChanged(Rigidbody& rb);
  Vec3 BodyVelocity(const Rigidbody& rb) const;
  void SetBodyVelocity(Rigidbody& rb, Vec3 v);
  Vec3 BodyAngularVelocity(const Rigidbody& rb) const;
  void SetBodyAngularVelocity(Rigidbody& rb, Vec3 w);
  void AddBodyForce(Rigidbody& rb, Vec3 force, ForceMode mode);
  void AddBodyTorque(Rigidbody& rb, Vec3 torque, ForceMode mode);
  void AddBodyForceAtPosition(Rigidbody& rb, Vec3 force, Vec3 position, ForceMode mode);
  void MoveBody(Rigidbody& rb, const Vec3* position, const Quat* rotation);
  void SleepBody(Rigidbody& rb, bool sleep);
  bool BodySleeping(const Rigidbody& rb) const;

 private:
  struct Bullet;
  struct ContactPair {
    std::uint64_t key;
    SlotRef a, b;
  };

  // Proxies (PhysicsWorld.cpp)
  static void OnTransformMoved(void* self, Transform& t);
  void Queue(std::uint32_t slot);
  void VisitMoved(SceneObject& obj);
  void SyncColliders();
  void Refresh(std::uint32_t slot);
  void Touch(std::uint32_t slot);
  void ResolveOwner(ColliderProxy& p);
  void AttachToBody(std::uint32_t slot);
  void DetachFromBody(std::uint32_t slot);
  bool Valid(SlotRef r) const {
    return r.slot < proxies_.size() && proxies_[r.slot].generation == r.generation && proxies_[r.slot].collider;
  }
  template <class Visit>
  void QueryShape(const shapes::WorldShape& shape, int layerMask, QueryTriggerInteraction q, Visit&& visit);
  bool QueryHitsTriggers(QueryTriggerInteraction q) const;
  void Deliver(const std::vector<PairEvent>& events, bool trigger);
  void MarkAllTouched();

  // Bullet (Dynamics.cpp)
  void CreateBullet();
  void DestroyBullet();
  void UpdateStatic(ColliderProxy& p, bool shapeChanged);
  void AddStaticToBullet(ColliderProxy& p);
  void RemoveStatic(ColliderProxy& p);
  void RebuildBody(BodyRecord& b);
  void ApplyBodySettings(BodyRecord& b);
  void RemoveBodyFromBullet(BodyRecord& b);
  void SyncBodiesIn();
  void StepBullet(float dt);
  void WriteBodiesOut();
  void ReadContacts();
  void RefilterAll();
  BodyRecord* RecordOf(const Rigidbody& rb);
  const BodyRecord* RecordOf(const Rigidbody& rb) const;

  World& world_;
  Event<>::Id hook_ = 0;
  Vec3 gravity_{0, -9.81f, 0};
  std::uint32_t ignoreMatrix_[32] = {};  // bit b of row a: layers a and b ignore each other
  bool queriesHitTriggers_ = true;

  std::vector<ColliderProxy> proxies_;
  std::vector<std::uint32_t> freeProxies_;
  std::vector<std::uint32_t> touched_;
  std::vector<std::uint32_t> queued_;         // proxies to refresh: new, reshaped, re-owned
  std::vector<Handle<SceneObject>> moved_;    // watched transforms changed since the last sync
  std::unordered_map<const SceneObject*, std::vector<std::uint32_t>> objectProxies_;
  std::size_t colliderCount_ = 0;
  BroadPhase broadPhase_;
  Triggers triggers_;

  std::vector<BodyRecord> bodies_;
  std::vector<std::uint32_t> freeBodies_;
  std::vector<std::uint32_t> bodyRebuilds_;

  std::unique_ptr<Bullet> bullet_;
  std::vector<ContactPair> contacts_, nextContacts_;
  std::vector<PairEvent> triggerEvents_, contactEvents_;
  bool stepping_ = false;
};

}  // namespace engine
