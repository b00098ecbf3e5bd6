// Placeholder bodies of the physics API until the physics world lands: shapes keep their
// values, bodies keep their velocities, queries find nothing.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "engine/core/SceneObject.h"

namespace engine {

Collider::~Collider() = default;
void Collider::SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
void Collider::SetCenter(Vec3 c) { center_ = c; }
Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }
// A box of zero size at the collider's world centre; shape and size play no part. A centre of (0,
// 1, 0) on an unscaled, unrotated object at the origin gives min = max = (0, 1, 0).
Bounds Collider::bounds() const {
  Vec3 p = transform().TransformPoint(center_);
  return {p, p};
}
// The answer for a point inside the collider, so the distance to any point comes out as 0.
Vec3 Collider::ClosestPoint(Vec3 p) const { return p; }
// Nothing is registered, so proxy_ keeps its -1.
void Collider::OnEnable() {}
void Collider::OnDisable() {}
void Collider::ShapeChanged() {}
// The setters from here to SetDirection store the value unchecked, so a negative size or an axis
// of 7 reads back unchanged.
void BoxCollider::SetSize(Vec3 s) { size_ = s; }
void SphereCollider::SetRadius(float r) { radius_ = r; }
void CapsuleCollider::SetRadius(float r) { radius_ = r; }
void CapsuleCollider::SetHeight(float h) { height_ = h; }
void CapsuleCollider::SetDirection(int axis) { direction_ = axis; }

Rigidbody::~Rigidbody() = default;
void Rigidbody::SetMass(float m) { mass_ = m; }
void Rigidbody::SetDrag(float d) { drag_ = d; }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = d; }
void Rigidbody::SetUseGravity(bool g) { useGravity_ = g; }
void Rigidbody::SetIsKinematic(bool k) { isKinematic_ = k; }
void Rigidbody::SetConstraints(RigidbodyConstraints c) { constraints_ = c; }
Vec3 Rigidbody::velocity() const { return velocity_; }
// The velocity is only remembered; nothing here moves the object by it.
void Rigidbody::SetVelocity(Vec3 v) { velocity_ = v; }
Vec3 Rigidbody::angularVelocity() const { return angularVelocity_; }
void Rigidbody::SetAngularVelocity(Vec3 w) { angularVelocity_ = w; }
Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }
// Forces and torques are dropped, so velocity() doesn't change after them.
void Rigidbody::AddForce(Vec3, ForceMode) {}
void Rigidbody::AddTorque(Vec3, ForceMode) {}
void Rigidbody::AddForceAtPosition(Vec3, Vec3, ForceMode) {}
void Rigidbody::AddExplosionForce(float, Vec3, float, float, ForceMode) {}
// Acts on the transform at once, with no step to wait for.
void Rigidbody::MovePosition(Vec3 p) { transform().SetPosition(p); }
void Rigidbody::MoveRotation(Quat q) { transform().SetRotation(q); }
void Rigidbody::Sleep() {}
void Rigidbody::WakeUp() {}
bool Rigidbody::IsSleeping() const { return false; }
void Rigidbody::OnEnable() {}
void Rigidbody::OnDisable() {}

namespace {
// Shared by the whole program and not tied to a world, so a changed value lasts until it is set
// again.
Vec3 g_gravity{0, -9.81f, 0};
bool g_hitTriggers = true;
}  // namespace
// Physics.cpp defines these same functions, so only one of the two files can be linked into a
// program.
Vec3 Physics::gravity() { return g_gravity; }
void Physics::SetGravity(Vec3 g) { g_gravity = g; }
void Physics::IgnoreLayerCollision(int, int, bool) {}
bool Physics::GetIgnoreLayerCollision(int, int) { return false; }
bool Physics::queriesHitTriggers() { return g_hitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { g_hitTriggers = hit; }
// The hit structure isn't written, so it keeps what the caller put there.
bool Physics::Raycast(Vec3, Vec3, RaycastHit*, float, int, QueryTriggerInteraction) { return false; }
std::vector<RaycastHit> Physics::RaycastAll(Vec3, Vec3, float, int, QueryTriggerInteraction) { return {}; }
std::vector<Collider*> Physics::OverlapSphere(Vec3, float, int, QueryTriggerInteraction) { return {}; }
std::vector<Collider*> Physics::OverlapBox(Vec3, Vec3, Quat, int, QueryTriggerInteraction) { return {}; }

}  // namespace engine
