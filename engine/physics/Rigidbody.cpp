/*
 * Forwards the calls of a Rigidbody component to its world's PhysicsWorld, which holds the
 * simulated body. Enabling the component registers it there and disabling removes it; body_ is not
 * negative while a record exists. Settings are stored in fields here and then reported through
 * Changed, so the body can be brought up to date later. Velocities live in the physics world while
 * there is a record and in the fields otherwise.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// May give null, so every caller tests the result before using it.
PhysicsWorld* Of(const Rigidbody& rb) { return rb.world().FindService<PhysicsWorld>(); }
}  // namespace

Rigidbody::~Rigidbody() {
  if (body_ >= 0)
    if (auto* physics = Of(*this)) physics->RemoveBody(*this);
}

void Rigidbody::OnEnable() { world().Service<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (auto* physics = Of(*this)) physics->RemoveBody(*this);
}

void Rigidbody::Changed() {
  // Without a record there is nothing to notify; the new value simply stays in its field.
  if (body_ < 0) return;
  if (auto* physics = Of(*this)) physics->BodyChanged(*this);
}

void Rigidbody::SetMass(float m) {
  mass_ = m;
  Changed();
}
void Rigidbody::SetDrag(float d) {
  drag_ = d;
  Changed();
}
void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = d;
  Changed();
}
void Rigidbody::SetUseGravity(bool g) {
  useGravity_ = g;
  Changed();
}
void Rigidbody::SetIsKinematic(bool k) {
  if (isKinematic_ == k) return;
  isKinematic_ = k;
  Changed();
}
void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  Changed();
}

Vec3 Rigidbody::velocity() const {
  auto* physics = body_ >= 0 ? Of(*this) : nullptr;
  return physics ? physics->BodyVelocity(*this) : velocity_;
}
void Rigidbody::SetVelocity(Vec3 v) {
  // Only one of the two places is written, the same one the getter reads in that state.
  if (auto* physics = body_ >= 0 ? Of(*this) : nullptr)
    physics->SetBodyVelocity(*this, v);
  else
    velocity_ = v;
}
Vec3 Rigidbody::angularVelocity() const {
  auto* physics = body_ >= 0 ? Of(*this) : nullptr;
  return physics ? physics->BodyAngularVelocity(*this) : angularVelocity_;
}
void Rigidbody::SetAngularVelocity(Vec3 w) {
  if (auto* physics = body_ >= 0 ? Of(*this) : nullptr)
    physics->SetBodyAngularVelocity(*this, w);
  else
    angularVelocity_ = w;
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetPosition(Vec3 p) { transform().SetPosition(p); }
void Rigidbody::SetRotation(Quat q) { transform().SetRotation(q); }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { world().Service<PhysicsWorld>().AddBodyForce(*this, force, mode); }

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  world().Service<PhysicsWorld>().AddBodyTorque(*this, torque, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  world().Service<PhysicsWorld>().AddBodyForceAtPosition(*this, force, position, mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 explosionPosition, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vec3 centre = position();
  const float distance = Distance(centre, explosionPosition);
  // A radius of 0 or less means no limit: the body is pushed at full force however far away it is.
  if (radius > 0 && distance >= radius) return;
  // Falls linearly to 0 at the radius: with radius 10 and distance 4 it is 0.6, so a force of 50
  // pushes with 30. The distance is to the real centre, not the lowered one.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // The lift: the push comes from below the real centre.
  Vec3 from = explosionPosition - vec::up * upwardsModifier;
  Vec3 direction = Normalized(centre - from);
  // A body exactly at the lowered centre has no direction away from it, so it is pushed straight
  // up.
  if (direction == Vec3(0)) direction = vec::up;
  AddForce(direction * (force * falloff), mode);
}

// The null pointer marks the half of the pose this call does not set.
void Rigidbody::MovePosition(Vec3 p) { world().Service<PhysicsWorld>().MoveBody(*this, &p, nullptr); }
void Rigidbody::MoveRotation(Quat q) { world().Service<PhysicsWorld>().MoveBody(*this, nullptr, &q); }

void Rigidbody::Sleep() { world().Service<PhysicsWorld>().SleepBody(*this, true); }
void Rigidbody::WakeUp() { world().Service<PhysicsWorld>().SleepBody(*this, false); }
bool Rigidbody::IsSleeping() const {
  auto* physics = Of(*this);
  return physics && physics->BodySleeping(*this);
}

}  // namespace engine
