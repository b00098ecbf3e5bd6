#pragma once
// Switches the runner player's camera when anything enters its trigger volume.
#include <functional>
#include <string>

#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "game/foundation/CamTransitionHandler.h"

class CamTransitionTrigger : public engine::Component {
 public:
  CameraMode cameraMode = CameraMode::VirtualCamera;  // not read: the handler's mode decides
  std::string camID;
  float transitionTime = 1;
  engine::tween::Ease transitionEase = engine::tween::Ease::Linear;
  engine::camera::BlendStyle virtualBlendStyle = engine::camera::BlendStyle::Linear;

  // Seam: the runner player's handler. The runner player sets this; until then the first
  // handler of the loaded scenes is used.
  static std::function<CamTransitionHandler*()>& PlayerHandler();

  void OnTriggerEnter(engine::Collider& other) override;
};
