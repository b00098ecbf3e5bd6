/*
 * Drives a battlefield from the hero's entry to the end panels. Start takes the start point from
 * the movement controller and places the map points; Update then reports the hero's progress and
 * advances the timer while it is enabled. Stopping the timer stores the best time and passes the
 * whole seconds to both end panels. The trigger starts the boss fight through the arena
 * controller.
 */
#include "game/arena/Battlefield.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaPanels.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/foundation/SaveManager.h"

void BossFightStartTrigger::Inject(engine::di::Injector& in) { in.OptionalField(arenaController); }

void BossFightStartTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!arenaController || arenaController->BossFightStarted() || !arenaController->IsVisitRunning()) return;
  // The collider may sit on a child of the hero, so the parents are searched too.
  if (!other.gameObject().GetComponentInParent<ArenaCharacterController>()) return;
  arenaController->StartBossFight();
  if (ArenaCharacterMovementController* movement = arenaController->arenaCharacterMovementController.get())
    movement->SetBossArea(minX, maxX, minZ, maxZ);
  // A door that is already active keeps its scale and gets no second tween.
  if (!door || door->activeSelf()) return;
  door->SetActive(true);
  engine::Transform& t = door->transform();
  // Read before flattening, because the authored height is the tween's target.
  const engine::Vec3 scale = t.localScale();
  t.SetLocalScale({scale.x, 0.01f, scale.z});
  engine::tween::DOScaleY(t, scale.y, 0.4f).SetEase(engine::tween::Ease::OutBack).SetTarget(&t);
}

void Battlefield::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(arenaCharacterController);
  in.OptionalField(arenaCharacterMovementController);
}

void Battlefield::Start() {
  if (!mapPoints) return;
  if (arenaCharacterMovementController && arenaCharacterMovementController->characterResetPosTransform)
    startPoint = arenaCharacterMovementController->characterResetPosTransform->transform().position();
  ArenaPanels* panels = arenaController ? arenaController->panels : nullptr;
  if (panels && panels->arenaPathIndicatorView) panels->arenaPathIndicatorView->SetChestEnabledStatus();
  SetMapPoints();
}

float Battlefield::PathLength() const {
  // Without a finish point the length is 0, which makes SetMapPoints and GetCharacterPoint return
  // early instead of dividing by zero.
  const engine::Vec3 finish = finishPoint ? finishPoint->transform().position() : startPoint;
  return glm::length(finish - startPoint);
}

void Battlefield::SetMapPoints() {
  ArenaPanels* panels = arenaController ? arenaController->panels : nullptr;
  ArenaPathIndicatorView* path = panels ? panels->arenaPathIndicatorView : nullptr;
  const float length = PathLength();
  if (!mapPoints || !path || length <= 0) return;
  for (const auto& child : mapPoints->children()) {
    const MapPoint* point = child->GetComponent<MapPoint>();
    if (!point || point->mapPointType == MapPointType::finish) continue;
    const engine::Vec3 p = child->transform().position();
    // With a length of 200, a point at z = 50 and x = 3 is placed at 0.25 with the side flag true;
    // x = 0 gives false.
    path->SetPathElement(point->mapPointType, point->skillPointID, p.z / length, p.x > 0);
  }
}

float Battlefield::GetCharacterPoint() const {
  const float length = PathLength();
  if (!arenaCharacterController || length <= 0) return 0;
  return arenaCharacterController->transform().position().z / length;
}

void Battlefield::Update() {
  if (!mapPoints) return;
  ArenaPanels* panels = arenaController ? arenaController->panels : nullptr;
  if (panels && panels->arenaPathIndicatorView) panels->arenaPathIndicatorView->SetCharacterPoint(GetCharacterPoint());
  if (completeTimerEnabled) completeTimer += engine::Time::deltaTime();
}

// Enabling resumes from the accumulated time, as nothing here resets it. Each call with false
// repeats the save and the hand-over to the panels.
void Battlefield::CompleteTimerEnabled(bool status) {
  completeTimerEnabled = status;
  if (status) return;
  SaveBestCompleteTime();
  completeTime_ = GetCompleteTimer();
  if (arenaController && arenaController->arenaCompletePanelView)
    arenaController->arenaCompletePanelView->SetCompleteTime(completeTime_);
  if (arenaController && arenaController->arenaDefeatPanelView)
    arenaController->arenaDefeatPanelView->SetCompleteTime(completeTime_);
}

void Battlefield::SaveBestCompleteTime() {
  const int t = static_cast<int>(completeTimer);
  const int stored = SaveManager::LoadValue<int>(ArenaController::kBestTimeKey, 0);
  // Fractions are dropped before comparing: 75.9 counts as 75 and replaces a stored 80, while an
  // equal time writes nothing.
  if (stored == 0 || t < stored) SaveManager::SaveValue<int>(ArenaController::kBestTimeKey, t);
}
