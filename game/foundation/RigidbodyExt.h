#pragma once
// Helpers on rigid bodies. They work on any body with the engine's rigid-body members
// (see the concept below), so the physics layer's body and test bodies both fit.
#include <algorithm>
#include <cmath>
#include <concepts>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidbodyTypes.h"

namespace TarnwickExtensionMethods {

template <class B>
concept RigidbodyLike = requires(B& b, engine::Vec3 v, engine::Quat q) {
  { b.velocity() } -> std::convertible_to<engine::Vec3>;
  b.SetVelocity(v);
  { b.angularVelocity() } -> std::convertible_to<engine::Vec3>;
  b.SetAngularVelocity(v);
  b.SetIsKinematic(true);
  b.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  { b.rotation() } -> std::convertible_to<engine::Quat>;
  b.SetRotation(q);
  b.AddForce(v, engine::ForceMode::Impulse);
};

namespace RigidbodyExt {

// Same speed along the new direction (zero for a direction of length <= 0.00001).
template <RigidbodyLike B>
void ChangeDirection(B& body, engine::Vec3 direction) {
  body.SetVelocity(engine::Normalized(direction) * glm::length(engine::Vec3(body.velocity())));
}

template <RigidbodyLike B>
void NormalizeVelocity(B& body, float magnitude = 1.0f) {
  body.SetVelocity(engine::Normalized(body.velocity()) * magnitude);
}

template <RigidbodyLike B>
void Stop(B& body) {
  body.SetVelocity(engine::vec::zero);
  body.SetAngularVelocity(engine::vec::zero);
}

// Stops the body and takes it out of the simulation.
template <RigidbodyLike B>
void Freeze(B& body) {
  Stop(body);
  body.SetIsKinematic(true);
}

template <RigidbodyLike B>
void FreezeAllConstraints(B& body) {
  body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
}

// The complement of freeze-all: no position or rotation axis frozen.
template <RigidbodyLike B>
void TurnOnAndOffConstraints(B& body) {
  body.SetConstraints(
      static_cast<engine::RigidbodyConstraints>(~static_cast<int>(engine::RigidbodyConstraints::FreezeAll)));
}

template <RigidbodyLike B>
bool IsMoving(B& body) {
  engine::Vec3 v = body.velocity();
  return glm::dot(v, v) > 0;
}

// A random point inside the unit ball times a magnitude drawn in [minForce, maxForce].
template <RigidbodyLike B>
void AddRandomForce(B& body, float minForce, float maxForce,
                    engine::ForceMode mode = engine::ForceMode::Impulse) {
  engine::Vec3 direction = engine::Random::insideUnitSphere();  // drawn before the magnitude
  float magnitude = engine::Random::Range(minForce, maxForce);
  body.AddForce(direction * magnitude, mode);
}

// One physics step of turning towards the direction, at most alignSpeed degrees a second.
template <RigidbodyLike B>
void AlignWithDirection(B& body, engine::Vec3 targetDirection, float alignSpeed) {
  engine::Quat target = engine::LookRotation(targetDirection, engine::vec::up);
  engine::Quat current = body.rotation();
  float step = alignSpeed * engine::Time::fixedDeltaTime();
  float d = std::min(std::fabs(glm::dot(current, target)), 1.0f);
  float angle = d > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(d));
  if (angle == 0.0f) {
    body.SetRotation(target);
    return;
  }
  body.SetRotation(glm::slerp(current, target, std::min(1.0f, step / angle)));
}

}  // namespace RigidbodyExt
}  // namespace TarnwickExtensionMethods
