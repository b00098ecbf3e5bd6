/*
 * Keeps the physics world's record of a collider in step with its component: enabling adds it,
 * disabling removes it, and a setter that changes a value reports it through ShapeChanged. The
 * geometry queries build the shape anew from the collider on each call, so they need no
 * notification.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

namespace engine {

Collider::~Collider() {
  // Normally gone already through OnDisable; never leave a proxy pointing here.
  if (proxy_ >= 0)
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->RemoveCollider(*this);
}

void Collider::OnEnable() { world().Service<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  // FindService may yield null, and then there is nothing to remove from.
  if (auto* physics = world().FindService<PhysicsWorld>()) physics->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  // A negative proxy_ means the physics world holds no entry for this collider; the setter's new
  // value simply stays in its field.
  if (proxy_ < 0) return;
  if (auto* physics = world().FindService<PhysicsWorld>()) physics->ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
  // Setting the same value again returns early, so code may assign it every frame without
  // notifying the physics world.
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  ShapeChanged();
}

void Collider::SetCenter(Vec3 c) {
  if (center_ == c) return;
  center_ = c;
  ShapeChanged();
}

// Looked up on each call rather than cached, so the answer follows changes in the hierarchy.
Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

Bounds Collider::bounds() const { return shapes::FromCollider(*this).bounds; }

Vec3 Collider::ClosestPoint(Vec3 p) const { return shapes::Closest(shapes::FromCollider(*this), p); }

void BoxCollider::SetSize(Vec3 s) {
  if (size_ == s) return;
  size_ = s;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  if (height_ == h) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (direction_ == axis) return;
  direction_ = axis;
  ShapeChanged();
}

}  // namespace engine
