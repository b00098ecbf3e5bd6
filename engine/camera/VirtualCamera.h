#pragma once
// A camera set-up the brain can make live: a priority, how it places itself (body)
// and turns (aim), a lens, and optionally a CameraNoise on the same object.
//
// Each frame the brain updates every enabled virtual camera once (UpdateState):
//   body  FollowTarget: position = follow's position + followOffset, the offset taken in
//         world axes or in the follow target's axes, approached per axis with damping
//         (seconds to close 99% of the gap; 0 is rigid). KeepPosition: the object's own.
//   aim   LookAtTarget: turn to look at lookAt's position + aimOffset (in its axes),
//         world up. KeepRotation: the object's own.
//   The object's transform takes the result (without noise), so a camera that keeps its
//   own pose never drifts; the state adds the noise on top.
// Without a target the camera keeps its own position or rotation. A camera that becomes
// enabled starts undamped, and takes a new activation number: among equal priorities
// the one enabled last is live.
#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"

namespace engine::camera {

class VirtualCamera : public Component {
 public:
  enum class Body { KeepPosition, FollowTarget };
  enum class Aim { KeepRotation, LookAtTarget };
  enum class FollowSpace { World, Target };

  int priority = 10;
  Handle<SceneObject> follow;
  Handle<SceneObject> lookAt;

  Body body = Body::FollowTarget;
  FollowSpace followSpace = FollowSpace::World;
  Vec3 followOffset{0, 0, -10};
  Vec3 damping{0, 0, 0};  // per axis of the follow space, seconds

  Aim aim = Aim::LookAtTarget;
  Vec3 aimOffset{0, 0, 0};

  Lens lens;

  // The pose and lens as of the last update (the object's pose before the first).
  const CameraState& State() const { return state_; }
  // Higher is more recent; 0 until first enabled.
  std::uint64_t activationSequence() const { return activation_; }

  // Recomputes the state; called by the brain, once per frame.
  void UpdateState(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 BodyPosition(float dt) const;
  Quat AimRotation(Vec3 position) const;

  CameraState state_;
  Vec3 rawPosition_{0, 0, 0};
  bool previousValid_ = false;
  std::uint64_t activation_ = 0;
  std::int64_t updatedFrame_ = -1;
};

}  // namespace engine::camera
