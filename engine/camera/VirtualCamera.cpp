/*
 * Computes a camera's pose once a frame: body position first, then the aim from that position,
 * then noise on top. The noise-free position is kept apart in rawPosition_, so the next frame's
 * damping starts from it and shake never feeds back into the follow motion.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/core/World.h"

namespace engine::camera {
namespace {
// ln(0.01): a damped axis closes 99% of its gap in `damping` seconds.
constexpr float kResidual = -4.6051702f;

// The exponential makes the result independent of frame rate for a fixed gap: with damping 2, one
// step of 1 s closes 90%, and two such steps leave 0.1 * 0.1 = 1%. Damping of 0 closes the gap
// even when dt is 0.
float DampedStep(float gap, float damping, float dt) {
  if (damping <= 0) return gap;
  if (dt <= 0) return 0;
  return gap * (1 - std::exp(kResidual * dt / damping));
}
}  // namespace

// Gives State() a usable pose before the first update.
void VirtualCamera::Awake() {
  state_ = {transform().position(), transform().rotation(), lens};
  rawPosition_ = state_.position;
}

void VirtualCamera::OnEnable() {
  auto& registry = world().Service<CameraRegistry>();
  activation_ = registry.NextActivation();
  // Makes the next BodyPosition jump straight to the target instead of gliding from where the
  // camera was when disabled.
  previousValid_ = false;
  registry.Add(this);
}

void VirtualCamera::OnDisable() { world().Service<CameraRegistry>().Remove(this); }

Vec3 VirtualCamera::BodyPosition(float dt) const {
  SceneObject* target = follow.get();
  if (body != Body::FollowTarget || !target) return transform().position();
  Quat space = followSpace == FollowSpace::Target ? target->transform().rotation() : Identity();
  Vec3 desired = target->transform().position() + space * followOffset;
  if (!previousValid_) return desired;
  // Damp in the follow space's axes, so "behind the target" lags as one axis.
  Vec3 gap = glm::inverse(space) * (desired - rawPosition_);
  Vec3 step(DampedStep(gap.x, damping.x, dt), DampedStep(gap.y, damping.y, dt),
            DampedStep(gap.z, damping.z, dt));
  return rawPosition_ + space * step;
}

Quat VirtualCamera::AimRotation(Vec3 position) const {
  SceneObject* target = lookAt.get();
  if (aim != Aim::LookAtTarget || !target) return transform().rotation();
  Vec3 point = target->transform().position() + target->transform().rotation() * aimOffset;
  Vec3 dir = point - position;
  // A target on top of the camera gives no direction to look in, so the object keeps its present
  // rotation.
  if (glm::length(dir) < 1e-5f) return transform().rotation();
  return LookRotation(dir, vec::up);
}

void VirtualCamera::UpdateState(float dt) {
  std::int64_t frame = world().clock().frameCount;
  // A second call in the same frame would damp and advance the noise twice.
  if (frame == updatedFrame_) return;
  updatedFrame_ = frame;

  Vec3 position = BodyPosition(dt);
  Quat rotation = AimRotation(position);
  // Write back only what was computed: rewriting an unchanged pose under a parent would
  // let rounding creep into it frame after frame.
  if (body == Body::FollowTarget && follow) transform().SetPosition(position);
  if (aim == Aim::LookAtTarget && lookAt) transform().SetRotation(rotation);
  rawPosition_ = position;
  previousValid_ = true;

  state_ = {position, rotation, lens};
  if (auto* noise = GetComponent<CameraNoise>(); noise && noise->enabled()) {
    NoiseOffset offset = noise->Advance(dt);
    state_.position += rotation * offset.position;
    // Multiplying on the right applies the shake about the camera's own axes, after the aim.
    state_.rotation = rotation * Euler(offset.rotation);
  }
}

}  // namespace engine::camera
