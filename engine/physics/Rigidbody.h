#pragma once
// A rigid body moved by the physics world (Bullet). It takes the solid colliders of its own
// object as its shape (a compound, with their centres and the lossy scale; inertia from the
// compound's bounds, the centre of mass at the object's origin); triggers and colliders of
// child objects move with it but are not part of it. Kinematic bodies follow their transform
// (MovePosition and MoveRotation move them smoothly in the next step, carrying what rests on
// them); dynamic bodies write their pose back to the transform after each step, and setting
// their transform (or SetPosition/SetRotation, or MovePosition) places them there.
// Drag takes velocity down by a factor exp(-drag) a second; a body switched off keeps its
// velocity for when it is switched on again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidbodyTypes.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(Vec3 w);
  Vec3 position() const;
  Quat rotation() const;
  // Places the body at once (its transform); the next step starts from there.
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  // Pushes away from explosionPosition, falling off linearly to 0 at radius; upwardsModifier
  // moves the apparent centre down by that much (a lift).
  void AddExplosionForce(float force, Vec3 explosionPosition, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Changed();
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vec3 velocity_{0, 0, 0};  // kept while no body exists
  Vec3 angularVelocity_{0, 0, 0};
  int body_ = -1;  // index in the physics world while enabled
};

}  // namespace engine
