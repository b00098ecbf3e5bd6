#pragma once
// A collision shape on a scene object. A trigger volume reports overlaps through
// Component::OnTriggerEnter/Stay/Exit; a solid collider reports contacts through
// Component::OnCollisionEnter/Stay/Exit. Shapes are given in the object's local space
// (scaled by its lossy scale). The detection lives in PhysicsWorld; this is the part game
// components talk to. Shape, layer, trigger flag and enabled state may change at any time:
// the next physics step sees the change.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

enum class ColliderShape { Box, Sphere, Capsule };

// World-space axis-aligned box.
struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  bool Contains(Vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  ColliderShape shape() const { return shape_; }
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 c);

  // The rigid body on this object or the nearest ancestor, if any.
  Rigidbody* attachedRigidbody() const;
  // World-space bounds of the shape as of now.
  Bounds bounds() const;
  // The point of this collider nearest to p (p itself when inside).
  Vec3 ClosestPoint(Vec3 p) const;

 protected:
  explicit Collider(ColliderShape shape) : shape_(shape) {}
  void OnEnable() override;
  void OnDisable() override;
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  ColliderShape shape_;
  bool isTrigger_ = false;
  Vec3 center_{0, 0, 0};
  int proxy_ = -1;  // index in the physics world while enabled
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}
  Vec3 size() const { return size_; }
  void SetSize(Vec3 s);

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }  // end to end, caps included
  void SetHeight(float h);
  int direction() const { return direction_; }  // 0 x, 1 y, 2 z
  void SetDirection(int axis);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
