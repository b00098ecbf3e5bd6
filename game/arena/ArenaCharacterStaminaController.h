#pragma once
// The hero's stamina: seconds of battle left. Drains one unit a second of scaled time while
// switched on and the hero is not tireless (so it stops while the battle is paused); reaching
// 0 switches draining off and starts the death sequence by exhaustion. Set up whenever the
// hero is switched on: the hub's base stamina plus the "ARENA_STAMINA" upgrade, and both
// revive shares from the remote arenaCharacterReviveConfig.
// A revive adds its share of the initial stamina, rounded to the nearest whole number with
// halves to even (12.5 gives 12), which is exactly the value the revive panel shows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/arena/ArenaContracts.h"

class ArenaCharacterController;
class HubUpgradeManager;

class ArenaCharacterStaminaController : public engine::Component, public engine::di::Injectable {
 public:
  HubUpgradeManager* hubUpgradeManager = nullptr;  // from the container
  engine::Handle<ArenaCharacterController> arenaCharacterController;
  engine::Handle<engine::SceneObject> staminaBar;
  engine::Handle<engine::ui::Image> staminaBarImage;
  float stamina = 0;
  bool staminaSystemEnabled = false;
  float initialStamina = 0;
  float increaseStaminaPercentForStaminaRevive = 0;
  float increaseStaminaPercentForHealthRevive = 0;

  void SetStaminaValue();
  void StaminaSystemEnabled(bool status) { staminaSystemEnabled = status; }
  void StartStaminaSystem() { StaminaSystemEnabled(true); }
  void StartStaminaSystemWithDelayed(float delay);
  void PauseStaminaSystem(bool staminaBarDisabled);
  void StaminaBarEnabled(bool status);
  void IncreaseStamina(float value) { stamina += value; }
  void IncreaseStamina(ReviveType reviveType) { stamina += static_cast<float>(GetIncreaseValue(reviveType)); }
  int GetIncreaseValue(ReviveType reviveType) const;
  float GetStaminaReviveValueForStaminaRevive() const;
  float GetStaminaReviveValueForHealtRevive() const;
  float GetInitialStamina() const { return initialStamina; }
  float GetCurrentStamina() const { return stamina; }

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Routine StartDelayed(float delay);
  engine::RoutineId delayed_ = 0;
};
