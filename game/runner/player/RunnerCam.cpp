/*
 * Recomputes the rig's position from the two marks at each level load, so repeated loads don't add
 * up. The connection is dropped on destroy because its callback captures this object.
 */
#include "game/runner/player/RunnerCam.h"

#include <algorithm>

#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/WideRoadLevelHelper.h"

void RunnerCam::Awake() {
  if (!levelManager) levelManager = Managers::LevelManager::Find();
  if (auto* lm = levelManager.get()) loaded_ = lm->OnLevelLoaded.Connect([this] { SetCameraZoom(); });
}

void RunnerCam::OnDestroy() {
  loaded_.Disconnect();
}

void RunnerCam::SetCameraZoom() {
  LevelGenerator* generator = LevelGenerator::Peek();
  WideRoadLevelHelper* helper = generator ? generator->currentLevelHelper.get() : nullptr;
  if (!helper || !gameCamDefZoomTr || !gameCamMaxZoomTr) return;
  // An offset of 0.05 gives t = 0.25 and a far plane of 110; 0.2 or more gives 140.
  const float t = std::clamp(helper->GetWideRoadOffset() / 0.2f, 0.0f, 1.0f);
  const engine::Vec3 from = gameCamDefZoomTr->transform().localPosition();
  const engine::Vec3 to = gameCamMaxZoomTr->transform().localPosition();
  transform().SetLocalPosition(from + t * (to - from));
  if (auto* cam = virtualCamera.get()) cam->lens.farClipPlane = 100 + 40 * t;
}
