// The Bullet side of the physics world: rigid bodies, static solid colliders, the step and
// the contacts. Tuned as measured: static objects sleep (Bullet skips their bounds each step),
// setForceUpdateAllAabbs(false), the broadphase optimised once after the first sync; a static
// collider that moves is moved here by itself (updateSingleAabb).
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Declaration order matters: members are destroyed in reverse, so `world` goes first, while the
// solver, broadphase, dispatcher and config it points to still exist.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  bool optimised = false;
};

namespace {

constexpr float kContactSlop = 0.005f;  // manifold points this close count as touching

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 Gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes x, y, z, w while Quat's takes w first, so the component order changes
// in both directions. Swapping it would still compile but give wrong rotations.
btQuaternion Bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat Gl(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quat q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }

btTransform Pose(Vec3 position, const Quat& rotation) { return btTransform(Bt(rotation), Bt(position)); }

// One bit per layer, for Bullet's filter. The & 31 keeps the shift in range, so layer 35 lands on
// bit 3, and the unsigned shift lets layer 31 use the top bit.
int Group(int layer) { return static_cast<int>(1u << (layer & 31)); }

// A Bullet shape with the proxy's world size; `rotation` is the transform's world rotation and
// `origin` where the shape's centre sits, both filled in for the caller.
btCollisionShape* MakeShape(const ColliderProxy& p) {
  const shapes::WorldShape& s = p.shape;
  switch (s.kind) {
    case ColliderShape::Box: {
      // Flat or zero-sized boxes are raised to a half extent of 0.001, so Bullet never gets a
      // shape without volume.
      Vec3 h = glm::max(s.halfExtents, Vec3(1e-3f));
      auto* box = new btBoxShape(Bt(h));
      // The margin is at most a fifth of the smallest half extent. Half extents of (0.5, 0.05,
      // 0.5) give 0.01 in place of 0.04, so the margin can't swallow a thin box.
      box->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
      return box;
    }
    case ColliderShape::Sphere: return new btSphereShape(std::max(s.radius, 1e-3f));
    case ColliderShape::Capsule: {
      float r = std::max(s.radius, 1e-3f);
      // Bullet's capsule height leaves out the caps, so this is the length of the segment p0-p1
      // and not CapsuleCollider::height().
      float height = glm::length(s.p1 - s.p0);
      // CapsuleCollider accepts an int as the axis; values below 0 count as x and values above 2
      // as z.
      int axis = std::clamp(static_cast<const CapsuleCollider*>(p.collider)->direction(), 0, 2);
      if (axis == 0) return new btCapsuleShapeX(r, height);
      if (axis == 2) return new btCapsuleShapeZ(r, height);
      return new btCapsuleShape(r, height);
    }
  }
  // Reached only by a kind outside the enum. Callers use the result unchecked, so it must not be
  // null.
  return new btSphereShape(1e-3f);
}

// Bullet scales velocity by (1 - damping)^dt, so this value makes it decay as exp(-drag * dt). A
// drag of 1 gives about 0.632, leaving about 37% of the speed after one second. Zero or negative
// drag means no damping.
float Damping(float drag) { return drag > 0 ? 1.0f - std::exp(-drag) : 0.0f; }

// A set bit freezes its axis: factor 0, otherwise 1. The axes x, y, z sit on consecutive bits from
// `firstBit`. With firstBit 1 and only bit 2 set in c, the result is (1, 0, 1), so y is frozen.
btVector3 Factors(RigidbodyConstraints c, int firstBit) {
  auto free = [&](int axis) { return (static_cast<int>(c) >> (firstBit + axis)) & 1 ? 0.0f : 1.0f; };
  return {free(0), free(1), free(2)};
}

}  // namespace

// The Bullet world exists before the hook and the transform watch are registered, as both lead to
// code that may use it. The step length is read from the clock on each call, so a changed
// fixedDeltaTime counts from the next step.
PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  CreateBullet();
  hook_ = world_.fixedStepHook.Add([this] { Step(world_.clock().fixedDeltaTime); });
  world_.transformWatch = {this, &PhysicsWorld::OnTransformMoved};
}

// Colliders and rigid bodies can outlive this world, so their indices go back to -1 and they stop
// pointing into its arrays. Their Bullet objects must be taken out before DestroyBullet, while
// there is still a world to remove them from.
PhysicsWorld::~PhysicsWorld() {
  world_.fixedStepHook.Remove(hook_);
  // Another world may have taken over the watch since; it is cleared only if it still points here.
  if (world_.transformWatch.watcher == this) world_.transformWatch = {};
  for (auto& p : proxies_) {
    if (!p.collider) continue;
    p.collider->proxy_ = -1;
    p.transform->AddWatchers(-1);
    RemoveStatic(p);
  }
  for (auto& b : bodies_) {
    if (!b.body) continue;
    b.body->body_ = -1;
    RemoveBodyFromBullet(b);
  }
  DestroyBullet();
}

void PhysicsWorld::CreateBullet() {
  bullet_ = std::make_unique<Bullet>();
  bullet_->world.setGravity(Bt(gravity_));
  bullet_->world.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::DestroyBullet() { bullet_.reset(); }

// gravity_ is kept as well because ApplyBodySettings reads it for bodies that are added or changed
// later.
void PhysicsWorld::SetGravity(Vec3 g) {
  gravity_ = g;
  bullet_->world.setGravity(Bt(g));  // every body that uses world gravity
}

// --- static solid colliders ---

void PhysicsWorld::UpdateStatic(ColliderProxy& p, bool shapeChanged) {
  auto& world = bullet_->world;
  Vec3 scale = glm::abs(p.transform->lossyScale());
  if (!p.staticObject) {
    p.staticObject = new btCollisionObject();
    p.staticObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Slot numbers rather than pointers, as proxies_ may reallocate. Static objects set the first
    // index and leave the second at -1; bodies do the opposite. ReadContacts tells them apart by
    // this.
    p.staticObject->setUserIndex(static_cast<int>(&p - proxies_.data()));
    p.staticObject->setUserIndex2(-1);
    p.staticShape = MakeShape(p);
    p.staticObject->setCollisionShape(p.staticShape);
    // The pose is set before the object is added, so the broadphase inserts it with the right
    // bounds.
    p.staticObject->setWorldTransform(Pose(p.shape.center, p.transform->rotation()));
    AddStaticToBullet(p);
    p.staticScale = scale;
  } else if (shapeChanged || scale != p.staticScale) {
    btCollisionShape* shape = MakeShape(p);
    // The new shape is attached before the old one is deleted, so the object never holds a
    // dangling pointer.
    p.staticObject->setCollisionShape(shape);
    delete p.staticShape;
    p.staticShape = shape;
    p.staticScale = scale;
  }
  p.staticObject->setWorldTransform(Pose(p.shape.center, p.transform->rotation()));
  // Only colliders on the body's own object join its compound shape. One on a child object stays a
  // separate static object, and would push against the body it belongs to if the pair weren't
  // ignored.
  if (p.body >= 0 && bodies_[p.body].bt) p.staticObject->setIgnoreCollisionCheck(bodies_[p.body].bt, true);
  // Bullet stores the filter when an object is added, so a layer change takes effect only by
  // removing and adding it again.
  if (p.staticObject->getBroadphaseHandle()->m_collisionFilterGroup != Group(p.layer)) {
    world.removeCollisionObject(p.staticObject);
    AddStaticToBullet(p);
  }
  world.updateSingleAabb(p.staticObject);
}

void PhysicsWorld::AddStaticToBullet(ColliderProxy& p) {
  // A set bit in a row of ignoreMatrix_ means that layer is ignored, so the inverted row is the
  // collision mask. If only bit 3 is set, the layer collides with all but layer 3.
  bullet_->world.addCollisionObject(p.staticObject, Group(p.layer), static_cast<int>(~ignoreMatrix_[p.layer & 31]));
  // Asleep, Bullet leaves its bounds alone each step; only a move here updates them.
  p.staticObject->setActivationState(ISLAND_SLEEPING);
}

// Does nothing for a proxy without a static object, so repeated calls are harmless. Bullet has to
// let go of the object before it and its shape are deleted.
void PhysicsWorld::RemoveStatic(ColliderProxy& p) {
  if (!p.staticObject) return;
  if (bullet_) bullet_->world.removeCollisionObject(p.staticObject);
  delete p.staticObject;
  delete p.staticShape;
  p.staticObject = nullptr;
  p.staticShape = nullptr;
}

// --- bodies ---

BodyRecord* PhysicsWorld::RecordOf(const Rigidbody& rb) {
  // The pointer goes into the bodies_ vector; don't hold it across AddBody, which may grow the
  // vector. Null means the rigid body has no record here, and callers then fall back to the values
  // on the Rigidbody.
  return rb.body_ >= 0 ? &bodies_[static_cast<std::size_t>(rb.body_)] : nullptr;
}
const BodyRecord* PhysicsWorld::RecordOf(const Rigidbody& rb) const {
  return rb.body_ >= 0 ? &bodies_[static_cast<std::size_t>(rb.body_)] : nullptr;
}

// Creates the Bullet body without a shape and outside the Bullet world. `rebuild` makes the next
// SyncBodiesIn call RebuildBody, which gives it its shape and adds it. A second call for the same
// body does nothing.
void PhysicsWorld::AddBody(Rigidbody& rb) {
  if (rb.body_ >= 0) return;
  const std::uint32_t slot = TakeSlot(bodies_, freeBodies_);
  BodyRecord& b = bodies_[slot];
  // The generation survives the reset of the record, so references to an earlier user of this slot
  // stay recognisably old.
  const std::uint32_t generation = b.generation;
  b = BodyRecord{};
  b.generation = generation;
  b.body = &rb;
  b.object = &rb.gameObject();
  b.rebuild = true;
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, nullptr, btVector3(1, 1, 1));
  b.bt = new btRigidBody(info);
  b.bt->setUserIndex(-1);
  b.bt->setUserIndex2(static_cast<int>(slot));
  // Velocities set while there was no body were kept on the Rigidbody and take effect now.
  b.bt->setLinearVelocity(Bt(rb.velocity_));
  b.bt->setAngularVelocity(Bt(rb.angularVelocity_));
  b.bt->setWorldTransform(Pose(rb.transform().position(), rb.transform().rotation()));
  // Bullet derives a kinematic body's velocity from the gap between these two poses. Left
  // different, they would give it a false speed on its first step.
  b.bt->setInterpolationWorldTransform(b.bt->getWorldTransform());
  rb.body_ = static_cast<int>(slot);
  ApplyBodySettings(b);
  // The colliders below now move with this body.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (c->proxy_ >= 0) ColliderChanged(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  BodyRecord* b = RecordOf(rb);
  if (!b) return;
  // Saved before the Bullet body is deleted, so velocity reads still work and a later AddBody
  // resumes with the same motion.
  rb.velocity_ = Gl(b->bt->getLinearVelocity());
  rb.angularVelocity_ = Gl(b->bt->getAngularVelocity());
  for (std::uint32_t slot : b->proxies) {
    ColliderProxy& p = proxies_[slot];
    // The static object keeps a pointer to the body in its ignore list; it must be dropped before
    // the body is freed.
    if (p.staticObject) p.staticObject->setIgnoreCollisionCheck(b->bt, false);
    p.body = -1;
    p.owner = p.object;
    p.shapeChanged = true;  // to a static object, or to a body further up
    Queue(slot);
  }
  b->proxies.clear();
  RemoveBodyFromBullet(*b);
  b->body = nullptr;
  b->object = nullptr;
  ++b->generation;
  freeBodies_.push_back(static_cast<std::uint32_t>(rb.body_));
  rb.body_ = -1;
}

// The body leaves the world and is deleted before the shapes it uses. btCompoundShape doesn't own
// its children, so these are freed one by one from childShapes.
void PhysicsWorld::RemoveBodyFromBullet(BodyRecord& b) {
  if (!b.bt) return;
  if (bullet_ && b.bt->isInWorld()) bullet_->world.removeRigidBody(b.bt);
  delete b.bt;
  b.bt = nullptr;
  for (btCollisionShape* s : b.childShapes) delete s;
  b.childShapes.clear();
  delete b.compound;
  b.compound = nullptr;
}

// Copies the Rigidbody's settings to Bullet. RebuildBody calls it after filling the compound,
// since the inertia depends on the shapes; AddBody calls it before there are any, which takes the
// empty path.
void PhysicsWorld::ApplyBodySettings(BodyRecord& b) {
  Rigidbody& rb = *b.body;
  btRigidBody* bt = b.bt;
  // Both flags are cleared first, so a body that stops being kinematic or gains its first shape
  // doesn't keep the old state.
  int flags = bt->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  const bool empty = !b.compound || b.compound->getNumChildShapes() == 0;
  if (empty) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (rb.isKinematic()) {
    bt->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    bt->setMassProps(0, btVector3(0, 0, 0));
    bt->setActivationState(DISABLE_DEACTIVATION);
  } else {
    bt->setCollisionFlags(flags);
    // Bullet treats mass 0 as immovable, so a dynamic body gets at least 0.0001.
    float mass = std::max(rb.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    // A body without shapes still needs some inertia, as Bullet reads zero as unable to turn. A
    // mass of 2 gives 0.2 on each axis.
    if (!empty)
      b.compound->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
    bt->setMassProps(mass, inertia);
    // setActivationState ignores any change away from DISABLE_DEACTIVATION, so leaving the
    // kinematic state takes the forced call.
    if (bt->getActivationState() == DISABLE_DEACTIVATION) bt->forceActivationState(ACTIVE_TAG);
  }
  bt->setDamping(Damping(rb.drag()), Damping(rb.angularDrag()));
  bt->setLinearFactor(Factors(rb.constraints(), 1));
  bt->setAngularFactor(Factors(rb.constraints(), 4));
  if (rb.useGravity() && !rb.isKinematic()) {
    bt->setFlags(bt->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    bt->setGravity(Bt(gravity_));
  } else {
    // Zero gravity alone wouldn't last: without this flag, adding the body to the world or
    // changing the world's gravity would set it again.
    bt->setFlags(bt->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bt->setGravity(btVector3(0, 0, 0));
  }
  // setMassProps changes only the local inertia; the world-space tensor that torques use has to be
  // recomputed from it.
  bt->updateInertiaTensor();
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) {
  BodyRecord* b = RecordOf(rb);
  if (!b) return;
  ApplyBodySettings(*b);
  b->rebuild = true;
}

// Builds the compound shape anew and puts the body back into the Bullet world. It is taken out
// first, because its shape and filter are about to change. The btRigidBody itself is kept, and
// with it its velocity.
void PhysicsWorld::RebuildBody(BodyRecord& b) {
  auto& world = bullet_->world;
  if (b.bt->isInWorld()) world.removeRigidBody(b.bt);
  for (btCollisionShape* s : b.childShapes) delete s;
  b.childShapes.clear();
  b.childProxies.clear();
  delete b.compound;
  b.compound = new btCompoundShape();
  Transform& t = b.object->transform();
  b.scale = glm::abs(t.lossyScale());
  b.layer = b.object->layer();
  // The solid colliders of the body's own object, in creation order so children keep their
  // indices run to run.
  // A body shrunk to nothing (a piece scaled away) has no size to collide with: a shape of
  // almost no extent would give it almost no inertia, and Bullet's solver blows up on that.
  const bool sized = std::min({b.scale.x, b.scale.y, b.scale.z}) >= 1e-3f;
  std::vector<std::uint32_t> own;
  for (std::uint32_t slot : b.proxies)
    if (sized && proxies_[slot].object == b.object && !proxies_[slot].collider->isTrigger()) own.push_back(slot);
  std::sort(own.begin(), own.end(), [&](auto x, auto y) { return proxies_[x].id < proxies_[y].id; });
  for (std::uint32_t slot : own) {
    ColliderProxy& p = proxies_[slot];
    p.shape = shapes::FromCollider(*p.collider);
    btCollisionShape* shape = MakeShape(p);
    // The shape already has its world size and the body carries the rotation, so a child needs
    // only its scaled offset: centre (0, 1, 0) at scale 2 sits at (0, 2, 0). Bullet takes the
    // body's origin as its centre of mass, so off-centre colliders don't shift that.
    b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(p.collider->center() * b.scale)), shape);
    b.childShapes.push_back(shape);
    // Entry i here must belong to child i of the compound: ReadContacts turns Bullet's child index
    // into a collider through this list.
    b.childProxies.push_back(slot);
  }
  b.bt->setCollisionShape(b.compound);
  ApplyBodySettings(b);
  b.bt->setWorldTransform(Pose(t.position(), t.rotation()));
  b.bt->setInterpolationWorldTransform(b.bt->getWorldTransform());
  b.stamp = t.WorldStamp();
  // With mask 0 a body without shapes forms no pairs, yet it stays in the world and still moves
  // under gravity and forces.
  const int mask = b.childShapes.empty() ? 0 : static_cast<int>(~ignoreMatrix_[b.layer & 31]);
  world.addRigidBody(b.bt, Group(b.layer), mask);
  if (b.body->isKinematic()) b.bt->setActivationState(DISABLE_DEACTIVATION);
  for (std::uint32_t slot : b.proxies)
    if (proxies_[slot].staticObject) proxies_[slot].staticObject->setIgnoreCollisionCheck(b.bt, true);
  b.rebuild = false;
}

// Needed after the ignore matrix changes, since Bullet holds a copy of each mask. Static objects
// are added again at once, bodies at the next SyncBodiesIn.
void PhysicsWorld::RefilterAll() {
  for (auto& p : proxies_) {
    if (!p.staticObject) continue;
    bullet_->world.removeCollisionObject(p.staticObject);
    AddStaticToBullet(p);
  }
  for (auto& b : bodies_)
    if (b.body) b.rebuild = true;
}

// Carries changes made by the game into Bullet before the step. A pending MoveBody target wins
// over a moved transform, and a rebuild comes first because it resets the pose.
void PhysicsWorld::SyncBodiesIn() {
  for (auto& b : bodies_) {
    if (!b.body) continue;
    Transform& t = b.object->transform();
    const std::uint64_t stamp = t.WorldStamp();
    // Size is baked into the shapes, so a new scale needs a rebuild and not just a new pose.
    if (!b.rebuild && stamp != b.stamp && (glm::abs(t.lossyScale()) != b.scale || b.object->layer() != b.layer))
      b.rebuild = true;
    if (b.rebuild) RebuildBody(b);
    btRigidBody* bt = b.bt;
    if (b.moveTarget) {
      bt->setWorldTransform(Pose(b.movePosition, b.moveRotation));
      // A kinematic body keeps its last pose as the start, so Bullet gives it the velocity
      // that carries what rests on it; a dynamic one is placed.
      if (!b.body->isKinematic()) {
        bt->setInterpolationWorldTransform(bt->getWorldTransform());
        bt->activate(true);
      }
    } else if (stamp != b.stamp) {
      // A transform moved by the game is a teleport: both poses are set, so the jump creates no
      // velocity, and the body is woken to react to its new surroundings.
      bt->setWorldTransform(Pose(t.position(), t.rotation()));
      bt->setInterpolationWorldTransform(bt->getWorldTransform());
      bt->activate(true);
    }
    b.stamp = stamp;
  }
  if (!bullet_->optimised) {
    bullet_->broadphase.optimize();
    bullet_->optimised = true;
  }
}

// With the substep as long as the step, Bullet runs one substep of exactly dt and doesn't
// interpolate between poses.
void PhysicsWorld::StepBullet(float dt) { bullet_->world.stepSimulation(dt, 1, dt); }

// Carries the result of the step back to the transforms. Sleeping bodies are skipped, as are
// kinematic ones without a MoveBody target, since their transforms already hold the pose.
void PhysicsWorld::WriteBodiesOut() {
  for (auto& b : bodies_) {
    if (!b.body) continue;
    const bool kinematic = b.body->isKinematic();
    if (kinematic ? !b.moveTarget : !b.bt->isActive()) continue;
    Transform& t = b.object->transform();
    if (kinematic) {
      t.SetPosition(b.movePosition);
      t.SetRotation(b.moveRotation);
    } else {
      const btTransform& pose = b.bt->getWorldTransform();
      const Vec3 position = Gl(pose.getOrigin());
      const Quat rotation = Gl(pose.getRotation());
      if (!Finite(position) || !Finite(rotation)) {
        // Never let a diverged body reach the transforms or the broadphase: it stops where it was.
        b.bt->setWorldTransform(Pose(t.position(), t.rotation()));
        b.bt->setInterpolationWorldTransform(b.bt->getWorldTransform());
        b.bt->setLinearVelocity(btVector3(0, 0, 0));
        b.bt->setAngularVelocity(btVector3(0, 0, 0));
        b.moveTarget = false;
        continue;
      }
      t.SetPosition(position);
      t.SetRotation(rotation);
    }
    b.moveTarget = false;
    // Writing the transform changed its stamp. Storing the new one keeps the next SyncBodiesIn
    // from taking this write for a move by the game.
    b.stamp = t.WorldStamp();
    for (std::uint32_t slot : b.proxies) Refresh(slot);
  }
}

// Turns Bullet's contact manifolds into a sorted list of collider pairs, then compares it with the
// list of the previous step to fill contactEvents_.
void PhysicsWorld::ReadContacts() {
  nextContacts_.clear();
  auto proxyOf = [this](const btCollisionObject* o, int child) -> int {
    if (o->getUserIndex() >= 0) return o->getUserIndex();
    int body = o->getUserIndex2();
    if (body < 0 || static_cast<std::size_t>(body) >= bodies_.size()) return -1;
    const auto& kids = bodies_[body].childProxies;
    if (kids.empty()) return -1;
    // An index that fits no child falls back to the first collider of the body.
    return static_cast<int>(kids[child >= 0 && static_cast<std::size_t>(child) < kids.size() ? child : 0]);
  };
  btDispatcher& dispatcher = bullet_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int touching = -1;
    // Bullet also keeps points whose surfaces are near but still apart, so a manifold counts only
    // if one of its points is within the slop.
    for (int k = 0; k < m->getNumContacts() && touching < 0; ++k)
      if (m->getContactPoint(k).getDistance() <= kContactSlop) touching = k;
    if (touching < 0) continue;
    const btManifoldPoint& pt = m->getContactPoint(touching);
    int a = proxyOf(m->getBody0(), pt.m_index0);
    int b = proxyOf(m->getBody1(), pt.m_index1);
    if (a < 0 || b < 0 || a == b) continue;
    const ColliderProxy& pa = proxies_[a];
    const ColliderProxy& pb = proxies_[b];
    if (!pa.collider || !pb.collider) continue;
    SlotRef ra{static_cast<std::uint32_t>(a), pa.generation}, rb{static_cast<std::uint32_t>(b), pb.generation};
    // The collider with the lower id comes first whichever way Bullet ordered the pair, so the
    // same pair can be compared side by side across steps.
    if (pb.id < pa.id) std::swap(ra, rb);
    nextContacts_.push_back({Triggers::Key(pa.id, pb.id), ra, rb});
  }
  auto byKey = [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; };
  std::sort(nextContacts_.begin(), nextContacts_.end(), byKey);
  // The merge below needs sorted lists with each key once; a repeated key would be reported as an
  // extra enter.
  nextContacts_.erase(std::unique(nextContacts_.begin(), nextContacts_.end(),
                                  [](const ContactPair& x, const ContactPair& y) { return x.key == y.key; }),
                      nextContacts_.end());

  // Diff with the last step, as the triggers do: exits, enters, stays, each in key order.
  contactEvents_.clear();
  std::vector<PairEvent> enters, stays;
  std::size_t i = 0, j = 0;
  // Walks both sorted lists together. With old keys 1, 2 and new keys 2, 3, key 1 exits, 2 stays
  // and 3 enters.
  while (i < contacts_.size() || j < nextContacts_.size()) {
    if (j == nextContacts_.size() || (i < contacts_.size() && contacts_[i].key < nextContacts_[j].key)) {
      const ContactPair& old = contacts_[i++];
      // No exit is reported once either collider has left its slot; the references would point at
      // nothing or at a newcomer.
      if (Valid(old.a) && Valid(old.b)) contactEvents_.push_back({ContactPhase::Exit, old.a, old.b});
    } else if (i == contacts_.size() || nextContacts_[j].key < contacts_[i].key) {
      const ContactPair& now = nextContacts_[j++];
      enters.push_back({ContactPhase::Enter, now.a, now.b});
    } else {
      const ContactPair& old = contacts_[i++];
      const ContactPair& now = nextContacts_[j++];
      // The same ids on other slots: the colliders were switched off and on in between.
      bool same = old.a.slot == now.a.slot && old.a.generation == now.a.generation && old.b.slot == now.b.slot &&
                  old.b.generation == now.b.generation;
      (same ? stays : enters).push_back({same ? ContactPhase::Stay : ContactPhase::Enter, now.a, now.b});
    }
  }
  contactEvents_.insert(contactEvents_.end(), enters.begin(), enters.end());
  contactEvents_.insert(contactEvents_.end(), stays.begin(), stays.end());
  // The new list becomes the reference for the next step, and the old buffer is reused.
  contacts_.swap(nextContacts_);
}

// --- body operations ---

Vec3 PhysicsWorld::BodyVelocity(const Rigidbody& rb) const {
  // While a record exists Bullet holds the true velocity, and rb.velocity_ is only the value from
  // before AddBody.
  const BodyRecord* b = RecordOf(rb);
  return b ? Gl(b->bt->getLinearVelocity()) : rb.velocity_;
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& rb, Vec3 v) {
  BodyRecord* b = RecordOf(rb);
  if (!b) {
    rb.velocity_ = v;
    return;
  }
  b->bt->setLinearVelocity(Bt(v));
  // Setting zero doesn't wake a sleeping body, so code that stops a body every frame lets it rest.
  if (v != Vec3(0)) b->bt->activate(true);
}

Vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& rb) const {
  const BodyRecord* b = RecordOf(rb);
  return b ? Gl(b->bt->getAngularVelocity()) : rb.angularVelocity_;
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody& rb, Vec3 w) {
  BodyRecord* b = RecordOf(rb);
  if (!b) {
    rb.angularVelocity_ = w;
    return;
  }
  b->bt->setAngularVelocity(Bt(w));
  if (w != Vec3(0)) b->bt->activate(true);
}

void PhysicsWorld::AddBodyForce(Rigidbody& rb, Vec3 force, ForceMode mode) {
  if (rb.isKinematic()) return;
  BodyRecord* b = RecordOf(rb);
  // Uses the same floor as ApplyBodySettings, so the mass cancels out in the two modes that ignore
  // it.
  const float mass = std::max(rb.mass(), 1e-4f);
  if (!b) {
    // No body yet (or switched off): the change of velocity the step would have made.
    const float dt = world_.clock().fixedDeltaTime;
    // For example, Force 10 on mass 2 with a step of 0.02 adds 0.1 to the velocity, while Impulse
    // 10 adds 5.
    switch (mode) {
      case ForceMode::Force: rb.velocity_ += force / mass * dt; break;
      case ForceMode::Acceleration: rb.velocity_ += force * dt; break;
      case ForceMode::Impulse: rb.velocity_ += force / mass; break;
      case ForceMode::VelocityChange: rb.velocity_ += force; break;
    }
    return;
  }
  btRigidBody* bt = b->bt;
  // Bullet gathers forces until the step and divides them by the mass, whereas impulses change the
  // velocity at once. Multiplying by the mass first makes Acceleration and VelocityChange
  // independent of it.
  switch (mode) {
    case ForceMode::Force: bt->applyCentralForce(Bt(force)); break;
    case ForceMode::Acceleration: bt->applyCentralForce(Bt(force * mass)); break;
    case ForceMode::Impulse: bt->applyCentralImpulse(Bt(force)); break;
    case ForceMode::VelocityChange: bt->applyCentralImpulse(Bt(force * mass)); break;
  }
  bt->activate(true);
}

void PhysicsWorld::AddBodyTorque(Rigidbody& rb, Vec3 torque, ForceMode mode) {
  if (rb.isKinematic()) return;
  BodyRecord* b = RecordOf(rb);
  // Without a body there is no inertia to work with: a velocity change is stored, the other modes
  // are dropped.
  if (!b) {
    if (mode == ForceMode::VelocityChange) rb.angularVelocity_ += torque;
    return;
  }
  btRigidBody* bt = b->bt;
  switch (mode) {
    case ForceMode::Force: bt->applyTorque(Bt(torque)); break;
    case ForceMode::Impulse: bt->applyTorqueImpulse(Bt(torque)); break;
    case ForceMode::Acceleration: {
      // An angular acceleration whatever the inertia: the torque that gives it.
      btMatrix3x3 inertia = bt->getInvInertiaTensorWorld();
      // Bullet hands out the inverse tensor despite the variable's name, so inverting it gives the
      // inertia. A tensor that can't be inverted adds no torque.
      if (std::fabs(inertia.determinant()) > 1e-12f) bt->applyTorque(inertia.inverse() * Bt(torque));
      break;
    }
    case ForceMode::VelocityChange:
      // Writing the velocity directly bypasses the angular factor that the torque calls apply, so
      // it is multiplied in here to keep frozen axes still.
      bt->setAngularVelocity(bt->getAngularVelocity() + Bt(torque) * bt->getAngularFactor());
      break;
  }
  bt->activate(true);
}

void PhysicsWorld::AddBodyForceAtPosition(Rigidbody& rb, Vec3 force, Vec3 position, ForceMode mode) {
  if (rb.isKinematic()) return;
  BodyRecord* b = RecordOf(rb);
  // With no Bullet body the point of attack is lost, and the force acts as a central push.
  if (!b) {
    AddBodyForce(rb, force, mode);
    return;
  }
  btRigidBody* bt = b->bt;
  const float mass = std::max(rb.mass(), 1e-4f);
  // Bullet expects the offset from the centre of mass along world axes, not a world position.
  btVector3 rel = Bt(position) - bt->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: bt->applyForce(Bt(force), rel); break;
    case ForceMode::Acceleration: bt->applyForce(Bt(force * mass), rel); break;
    case ForceMode::Impulse: bt->applyImpulse(Bt(force), rel); break;
    case ForceMode::VelocityChange: bt->applyImpulse(Bt(force * mass), rel); break;
  }
  bt->activate(true);
}

// Records a target that SyncBodiesIn hands to Bullet and WriteBodiesOut clears. Without a body the
// transform moves at once.
void PhysicsWorld::MoveBody(Rigidbody& rb, const Vec3* position, const Quat* rotation) {
  BodyRecord* b = RecordOf(rb);
  if (!b) {
    if (position) rb.transform().SetPosition(*position);
    if (rotation) rb.transform().SetRotation(*rotation);
    return;
  }
  // The first call in a step fills both halves from the current pose, so a position and a rotation
  // given in separate calls combine, and a half that isn't given stays as it is. Later calls
  // overwrite earlier ones.
  if (!b->moveTarget) {
    b->movePosition = rb.transform().position();
    b->moveRotation = rb.transform().rotation();
    b->moveTarget = true;
  }
  if (position) b->movePosition = *position;
  if (rotation) b->moveRotation = *rotation;
}

void PhysicsWorld::SleepBody(Rigidbody& rb, bool sleep) {
  BodyRecord* b = RecordOf(rb);
  if (!b || rb.isKinematic()) return;
  if (sleep) {
    // Velocities are cleared first, so the body doesn't resume its old motion when something wakes
    // it.
    b->bt->setLinearVelocity(btVector3(0, 0, 0));
    b->bt->setAngularVelocity(btVector3(0, 0, 0));
    b->bt->setActivationState(ISLAND_SLEEPING);
  } else {
    b->bt->activate(true);
  }
}

bool PhysicsWorld::BodySleeping(const Rigidbody& rb) const {
  const BodyRecord* b = RecordOf(rb);
  // A kinematic body, or one without a record, never reports that it sleeps.
  return b && !rb.isKinematic() && !b->bt->isActive();
}

}  // namespace engine
