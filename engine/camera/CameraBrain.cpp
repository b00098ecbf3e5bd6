/*
 * Runs one step per late hook: update the virtual cameras, pick one, switch or advance the blend,
 * then write the pose. The updates come first so that a camera picked this frame already has a
 * current state to show or blend towards.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/core/World.h"

namespace engine::camera {

void CameraBrain::OnEnable() {
  // The id check keeps a repeated enable from adding a second step per frame.
  if (!hook_) hook_ = world().lateHook.Add([this] { LateStep(); });
}

void CameraBrain::OnDisable() {
  if (hook_) world().lateHook.Remove(hook_);
  hook_ = 0;
  live_.reset();
  blend_.reset();
  // Makes the next Switch cut, since output_ no longer counts as a pose to leave from.
  hasOutput_ = false;
}

VirtualCamera* CameraBrain::PickLive(World& world) {
  auto* registry = world.FindService<CameraRegistry>();
  if (!registry) return nullptr;
  VirtualCamera* best = nullptr;
  for (VirtualCamera* vc : registry->virtualCameras()) {
    if (!vc->isActiveAndEnabled() || vc->IsBeingDestroyed()) continue;
    if (!best || vc->priority > best->priority ||
        (vc->priority == best->priority && vc->activationSequence() > best->activationSequence()))
      best = vc;
  }
  return best;
}

void CameraBrain::LateStep() {
  const Clock& clock = world().clock();
  float dt = ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
  if (auto* registry = world().FindService<CameraRegistry>())
    for (VirtualCamera* vc : registry->virtualCameras())
      if (vc->isActiveAndEnabled()) vc->UpdateState(dt);

  VirtualCamera* incoming = PickLive(world());
  if (incoming != live_.get()) {
    Switch(incoming);
  } else if (blend_) {
    blend_->elapsed += dt;
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost
    // an extra frame.
    if (blend_->elapsed >= blend_->definition.time - 1e-5f) blend_.reset();
  }
  Apply();
}

void CameraBrain::Switch(VirtualCamera* incoming) {
  // Leave from wherever the camera is now, even mid-blend.
  from_ = output_;
  // Mid-blend there is no single outgoing camera, so the null handle makes BlendSource use the
  // frozen from_.
  VirtualCamera* outgoing = blend_ ? nullptr : live_.get();
  live_ = incoming;
  blend_.reset();
  if (!incoming || !hasOutput_ || defaultBlend.IsCut()) return;
  blend_ = ActiveBlend{outgoing, incoming, defaultBlend, 0};
}

CameraState CameraBrain::BlendSource() const {
  VirtualCamera* from = blend_->from.get();
  return from && from->isActiveAndEnabled() ? from->State() : from_;
}

void CameraBrain::Apply() {
  VirtualCamera* live = live_.get();
  // With no live camera the last pose stays and hasOutput_ remains set, so the next camera blends
  // from it.
  if (!live) return;
  output_ = blend_ ? BlendStates(BlendSource(), live->State(), blend_->weight()) : live->State();
  hasOutput_ = true;
  transform().SetPosition(output_.position);
  transform().SetRotation(output_.rotation);
  if (auto* camera = GetComponent<Camera>()) camera->lens = output_.lens;
}

}  // namespace engine::camera
