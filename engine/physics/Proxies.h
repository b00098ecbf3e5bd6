#pragma once
// The physics world's records of enabled colliders and rigid bodies, kept in slot arrays.
// A slot is referred to by its index and the generation it had when the reference was taken;
// freeing a slot bumps its generation, so a stale reference (a pair whose collider was
// switched off during a callback) is detected, never followed.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct SlotRef {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

struct ColliderProxy {
  Collider* collider = nullptr;  // null while the slot is free
  SceneObject* object = nullptr;
  Transform* transform = nullptr;
  // The object of the attached rigid body, or the collider's own: colliders sharing it are
  // one thing and never pair with each other.
  SceneObject* owner = nullptr;
  SceneObject* parent = nullptr;  // as of the last look, to notice a new parent
  std::uint32_t generation = 0;
  int id = 0;  // the collider's instance id: creation order, the order of deliveries
  int body = -1;  // slot of the attached body, if any
  std::uint64_t stamp = 0;  // transform WorldStamp() the shape was computed at
  int layer = 0;
  bool trigger = false;
  bool touched = false;  // pose, shape, layer or flag changed since the last trigger pass
  bool shapeChanged = true;
  bool queued = false;  // in the list of proxies to refresh
  // object's and owner's SceneObject::hearing() as of hearsEpoch, read without a look at them.
  std::uint8_t hears[2] = {0, 0};
  std::uint64_t hearsEpoch = 0;
  shapes::WorldShape shape;
  // A solid collider that is not part of a body's own shape is a static object in Bullet.
  btCollisionObject* staticObject = nullptr;
  btCollisionShape* staticShape = nullptr;
  Vec3 staticScale{1, 1, 1};
};

struct BodyRecord {
  Rigidbody* body = nullptr;  // null while the slot is free
  SceneObject* object = nullptr;
  std::uint32_t generation = 0;
  btRigidBody* bt = nullptr;
  btCompoundShape* compound = nullptr;
  std::vector<btCollisionShape*> childShapes;
  std::vector<std::uint32_t> childProxies;  // compound child -> collider proxy slot
  std::vector<std::uint32_t> proxies;       // every collider moving with this body
  std::uint64_t stamp = 0;  // transform WorldStamp() last given to (or taken from) Bullet
  Vec3 scale{1, 1, 1};
  int layer = 0;
  bool rebuild = true;  // shape, mass or flags to be rebuilt before the next step
  bool moveTarget = false;
  Vec3 movePosition{0, 0, 0};
  Quat moveRotation{1, 0, 0, 0};
};

// A free slot of a slot array (reused first), or a new one at the end. The record keeps what
// it held; the caller resets it, keeping its generation.
template <class Record>
std::uint32_t TakeSlot(std::vector<Record>& records, std::vector<std::uint32_t>& freeSlots) {
  if (freeSlots.empty()) {
    records.emplace_back();
    return static_cast<std::uint32_t>(records.size() - 1);
  }
  std::uint32_t slot = freeSlots.back();
  freeSlots.pop_back();
  return slot;
}

}  // namespace engine
