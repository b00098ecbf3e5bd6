#pragma once
// Switches the runner player's camera when anything enters its trigger volume.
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

  // The runner player's handler, wired by whoever places the trigger; unset, the first
  // handler of the loaded scenes.
  engine::Handle<CamTransitionHandler> camTransitionHandler;

  void OnTriggerEnter(engine::Collider& other) override;
};
