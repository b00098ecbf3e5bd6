#pragma once
// Switches the game's named camera set-ups by camera id.
// Virtual mode (the one the game uses): every named view is a virtual camera and exactly
// one listed camera is switched on at a time; the camera brain blends from the old view
// to the new one with the time and style asked for. Standard mode: one real camera is
// moved to the pose of a named marker camera.
// Ids match exactly, case included; when two entries share an id the later one counts.
// A missing camera id, main camera or brain logs a warning and the request does nothing.
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "game/foundation/CameraIds.h"

enum class CameraMode { Standard = 0, VirtualCamera = 1 };

struct StandardCamInfo {
  std::string camId;
  engine::Handle<engine::camera::Camera> standardCamera;
};

struct VirtualCamInfo {
  std::string camId;
  engine::Handle<engine::camera::VirtualCamera> virtualCamera;
};

class CamTransitionHandler : public engine::Component {
 public:
  using BlendStyle = engine::camera::BlendStyle;

  CameraMode cameraMode = CameraMode::VirtualCamera;
  engine::Handle<engine::camera::Camera> standardMainCamera;
  std::vector<StandardCamInfo> allStandardCameras;
  engine::Handle<engine::camera::VirtualCamera> defaultVirtualCam;
  engine::Handle<engine::camera::VirtualCamera> currentVirtualCam;
  engine::Handle<engine::camera::CameraBrain> cameraBrain;
  std::vector<VirtualCamInfo> allVirtualCameras;

  void CamTransitionVirtual(const std::string& targetTransitionCameraId, float transitionTime,
                            BlendStyle blendStyle);
  // A fixed transition of the game (CameraIds).
  void CamTransitionVirtual(const CamTransitionBlend& transition) {
    CamTransitionVirtual(transition.camId, transition.transitionTime, transition.blendStyle);
  }
  void CamTransition(engine::camera::VirtualCamera* targetCam, float transitionTime, BlendStyle blendStyle);
  void CamTransitionStandard(const std::string& targetTransitionCameraId, float transitionTime,
                             engine::tween::Ease ease);
  // Moves the standard main camera to the target's world position and turns it to the
  // target's local angles, the short way round.
  void CamTransition(engine::Transform* targetCamTr, float transitionTime, engine::tween::Ease ease);

  // A named, switched-off view under `parent` that keeps its pose, listed with this handler
  // (the parts of the game scene add their views this way).
  engine::camera::VirtualCamera* AddVirtualCamera(engine::SceneObject* parent, const char* camId,
                                                  engine::Vec3 position, engine::Vec3 eulerAngles);

  void SetVirtualCamBlendValues(float time, BlendStyle blendStyle);
  engine::camera::VirtualCamera* GetVirtualCameraById(const std::string& camId) const;
  engine::camera::Camera* GetStandardCameraById(const std::string& camId) const;
  engine::camera::VirtualCamera* GetActiveVirtualCamera() const;

  void SetMainCamera();
  void SetVirtualCamsDisable();
  void FindCameraBrain();

  void Awake() override;

 private:
  void ActivateOnly(engine::camera::VirtualCamera* target);
};
