#pragma once
// Zooms the runner camera rig out for levels built with wider roads: at each level load the
// rig moves from its normal mark toward its zoomed-out mark by the road's extra width / 0.2
// (at most all the way) and the far clip plane grows from 100 to 140. Levels without a
// road helper leave both as they are.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Managers {
class LevelManager;
}

class RunnerCam : public engine::Component {
 public:
  engine::Handle<Managers::LevelManager> levelManager;
  engine::Handle<engine::SceneObject> gameCamDefZoomTr, gameCamMaxZoomTr;
  engine::Handle<engine::camera::VirtualCamera> virtualCamera;

  void SetCameraZoom();
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Connection loaded_;
};
