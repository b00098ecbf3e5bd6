/*
 * Runs the hero's stamina countdown and mirrors it on a fill bar. Enabling the component loads the
 * starting value and revive shares, but draining waits for a start call, immediate or delayed.
 * Update then lowers the value until it runs out and hands over to the hero's revive routine. A
 * delayed start and a pause share one routine id, so pausing also cancels a start still pending.
 */
#include "game/arena/ArenaCharacterStaminaController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/hub/HubUpgradeManager.h"

namespace {
// Nearest whole number, halves to the even neighbour.
float RoundHalfEven(float v) { return std::nearbyint(v); }
}  // namespace

void ArenaCharacterStaminaController::Inject(engine::di::Injector& in) { in.OptionalField(hubUpgradeManager); }

void ArenaCharacterStaminaController::Awake() {
  RegisterMethod("StartStaminaSystem", [this] { StartStaminaSystem(); });
}

void ArenaCharacterStaminaController::OnEnable() { SetStaminaValue(); }

void ArenaCharacterStaminaController::SetStaminaValue() {
  float base = 30;
  // Without the hub manager the hero keeps the fallback of 30.
  if (hubUpgradeManager)
    base = hubUpgradeManager->GetCurrentBaseStamina() +
           hubUpgradeManager->GetUpgBoostAsFloatByUpgID(HubUpgradeIds::ARENA_STAMINA);
  initialStamina = stamina = base;
  if (staminaBarImage) staminaBarImage->SetFillAmount(1);
  if (const RemoteConfigData* remote = RemoteConfigData::Find()) {
    const ArenaCharacterReviveConfig& revive = remote->arenaCharacterReviveConfig.value;
    increaseStaminaPercentForStaminaRevive = revive.increaseStaminaPercentForStaminaRevive;
    increaseStaminaPercentForHealthRevive = revive.increaseStaminaPercentForHealthRevive;
  }
}

void ArenaCharacterStaminaController::StartStaminaSystemWithDelayed(float delay) {
  // A new request replaces the pending one, so the latest delay wins.
  if (delayed_ != 0) StopRoutine(delayed_);
  delayed_ = StartRoutine(StartDelayed(delay));
}

engine::Routine ArenaCharacterStaminaController::StartDelayed(float delay) {
  co_await engine::WaitForSeconds{delay};
  // Cleared first because this routine is about to end, and a later pause must not stop a stale
  // id.
  delayed_ = 0;
  StartStaminaSystem();
}

void ArenaCharacterStaminaController::PauseStaminaSystem(bool staminaBarDisabled) {
  // Otherwise a start requested before the pause would switch draining back on in the middle of
  // it.
  if (delayed_ != 0) StopRoutine(delayed_);
  delayed_ = 0;
  StaminaSystemEnabled(false);
  if (staminaBarDisabled) StaminaBarEnabled(false);
}

void ArenaCharacterStaminaController::StaminaBarEnabled(bool status) {
  if (staminaBar) staminaBar->SetActive(status);
}

float ArenaCharacterStaminaController::GetStaminaReviveValueForStaminaRevive() const {
  // The share is a percentage: 30 initial stamina at 25 percent gives 7.5, which rounds to the
  // even 8.
  return RoundHalfEven(initialStamina * (increaseStaminaPercentForStaminaRevive * 0.01f));
}

float ArenaCharacterStaminaController::GetStaminaReviveValueForHealtRevive() const {
  return RoundHalfEven(initialStamina * (increaseStaminaPercentForHealthRevive * 0.01f));
}

int ArenaCharacterStaminaController::GetIncreaseValue(ReviveType reviveType) const {
  switch (reviveType) {
    case ReviveType::Stamina:
      return static_cast<int>(GetStaminaReviveValueForStaminaRevive());
    case ReviveType::Health:
      return static_cast<int>(GetStaminaReviveValueForHealtRevive());
    default:
      return 0;
  }
}

void ArenaCharacterStaminaController::Update() {
  if (!staminaSystemEnabled) return;
  if (arenaCharacterController && arenaCharacterController->isTireless) return;
  stamina -= engine::Time::deltaTime();
  if (staminaBarImage && initialStamina > 0) staminaBarImage->SetFillAmount(stamina / initialStamina);
  if (stamina > 0) return;
  // The last frame's overshoot is dropped, so a revive adds to exactly 0. Draining is switched off
  // before the hand-over, or the next frame would start the revive routine again.
  stamina = 0;
  StaminaSystemEnabled(false);
  if (arenaCharacterController) arenaCharacterController->StartReviveRoutine(ReviveType::Stamina);
}

void ArenaCharacterStaminaController::LateUpdate() {
  // The bar stays upright while the body spins.
  transform().SetRotation(engine::Identity());
}
