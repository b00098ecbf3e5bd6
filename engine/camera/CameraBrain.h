#pragma once
// Sits on the main camera and drives it from the virtual cameras, once a frame in the
// world's late hook (after every LateUpdate, so targets have moved):
//   1. update every enabled virtual camera;
//   2. the live camera is the enabled one with the highest priority, ties going to the
//      one enabled most recently;
//   3. when the live camera changes, blend with defaultBlend from where the main camera
//      was (a running blend is frozen where it stands) to the new camera, which keeps
//      moving during the blend; a cut, a zero time, or no earlier live camera switch at once;
//   4. write the result to this object's transform and, when there is one, its Camera's lens.
// Blend time runs on scaled time unless ignoreTimeScale is set. The blend's first frame
// shows the outgoing pose; it ends once its time has passed. A disabled brain forgets
// its live camera and cuts when enabled again.
#include <optional>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::camera {

struct ActiveBlend {
  Handle<VirtualCamera> from;  // null when blending out of a frozen pose
  Handle<VirtualCamera> to;
  BlendDefinition definition;
  float elapsed = 0;
  float progress() const { return definition.time > 0 ? Clamp01(elapsed / definition.time) : 1; }
  float weight() const { return BlendWeight(definition.style, progress()); }
};

class CameraBrain : public Component {
 public:
  BlendDefinition defaultBlend;
  bool ignoreTimeScale = false;

  VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
  bool IsBlending() const { return blend_.has_value(); }
  const ActiveBlend* CurrentBlend() const { return blend_ ? &*blend_ : nullptr; }
  // The pose and lens written last frame.
  const CameraState& State() const { return output_; }

  // The highest priority enabled virtual camera of the world, most recent on ties.
  static VirtualCamera* PickLive(World& world);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateStep();
  void Switch(VirtualCamera* incoming);
  CameraState BlendSource() const;
  void Apply();

  Handle<VirtualCamera> live_;
  std::optional<ActiveBlend> blend_;
  CameraState from_;  // the frozen pose a blend leaves, when it has no live source
  CameraState output_;
  bool hasOutput_ = false;
  Event<>::Id hook_ = 0;
};

}  // namespace engine::camera
