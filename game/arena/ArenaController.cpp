/*
 * Drives one arena visit from set-up to the return to the hub. Set-up builds the battlefield and
 * enables the hero; the battle then runs with pauses and revives, moves into the boss fight, and
 * its result opens a win or defeat panel. The visit itself ends later, in FinishBattle, which
 * tears the battlefield down and restores the counters. Pausing works through the global time
 * scale, and the boss-fight flag decides what resuming brings back. Panels, hero and managers are
 * optional, so steps whose object is absent are skipped.
 */
#include "game/arena/ArenaController.h"

#include "game/arena/ArenaDoubleSwordButtonView.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/arena/ArenaAreaGenerator.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaCharacterStaminaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/ArenaPanels.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/arena/ArenaStartGate.h"
#include "game/arena/Battlefield.h"
#include "game/arena/BattlefieldBuilder.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/Health.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"

void ArenaController::Inject(engine::di::Injector& in) {
  in.OptionalField(hubManager);
  in.OptionalField(arenaCompletePanelView);
  in.OptionalField(arenaDefeatPanelView);
  in.OptionalField(collectableMultiplierBar);
  in.OptionalField(lootController);
}

// The time scale is global, so a 0 left by a paused battle would otherwise freeze this scene too.
void ArenaController::Awake() { engine::Time::SetTimeScale(1); }

void ArenaController::SetCurrentBattlefieldConfig(int index) {
  // A bad index is logged and the present configuration stays: with 3 configurations, 0 to 2 are
  // accepted.
  if (index < 0 || index >= static_cast<int>(battlefieldConfigs.size())) {
    engine::Log::Error("ArenaController: arenaLevel " + std::to_string(index) + " is outside the " +
                       std::to_string(battlefieldConfigs.size()) + " battlefield configs");
    return;
  }
  if (battlefieldConfigs[static_cast<std::size_t>(index)] != currentBattleFieldConfig)
    currentBattleFieldConfig = battlefieldConfigs[static_cast<std::size_t>(index)];
}

void ArenaController::SetupArenaLevel(const BattlefieldConfigSO* battlefieldConfig) {
  onArenaLevelStarted.Invoke();
  // FinishBattle leaves this flag as it was, so it is cleared here; otherwise ContinueBattle would
  // treat the new visit as a boss fight and not resume stamina.
  bossFightStarted = false;
  // What the runner counted for its level end is not what this visit gathers.
  if (auto* currencies = CurrencySystem::CurrencyManager::Peek()) currencies->ResetArenaCurrencies();
  currentBattleFieldConfig = battlefieldConfig;
  // The custom level overrides the configuration passed in; if its index is out of range, the
  // passed one is used after all.
  if (setCustomBattleField) SetCurrentBattlefieldConfig(arenaLevel);
  LoadBattlefield();
  // A failed load stops here, before the hero is enabled or the visit is marked as running.
  if (!currentBattleField) return;
  visitRunning_ = true;
  if (arenaCharacterController) arenaCharacterController->ArenaCharacterEnabled(true);
  // The floor is given the hero before it is switched on, so it has an object to follow from the
  // start.
  if (ArenaAreaGenerator* floor = EndlessFloor()) {
    floor->arenaCharacterTr = arenaCharacterController ? &arenaCharacterController->gameObject() : nullptr;
    floor->ArenaAreaGeneratorEnabled(true);
  }
  if (panels && panels->arenaPathIndicatorView && currentBattleFieldConfig)
    panels->arenaPathIndicatorView->SetBattlefieldPathSprites(*currentBattleFieldConfig);
}

void ArenaController::LoadBattlefield() {
  // The old battlefield and its enemy registry are released before the checks, so a failed load
  // leaves none, and StartBattle then does nothing.
  if (currentBattleField) world().Destroy(&currentBattleField->gameObject());
  currentBattleField = nullptr;
  currentArenaEnemyController = nullptr;
  if (!currentBattleFieldConfig) {
    engine::Log::Error("ArenaController: no battlefield config to set up");
    return;
  }
  const BattlefieldLayout* layout = FindShippedBattlefieldLayout(currentBattleFieldConfig->battlefieldPrefab);
  if (!layout) {
    engine::Log::Error("ArenaController: no battlefield layout serves the template '" +
                       currentBattleFieldConfig->battlefieldPrefab + "'");
    return;
  }
  engine::SceneObject* parent = battleField ? &battleField->gameObject() : nullptr;
  Battlefield* made = BuildBattlefield(world(), diContainer, *layout, parent);
  currentBattleField = made;
  if (made) currentArenaEnemyController = made->arenaEnemyController;
  // The start gate of the battlefield's type stands where its layout puts it.
  if (arenaCharacterController)
    for (const auto& gate : arenaCharacterController->arenaStartGates)
      if (gate && gate->gateType == layout->arenaType) gate->transform().SetPosition(layout->startGate);
}

void ArenaController::StartBattle() {
  if (!currentBattleField) return;
  Tracker::I()->Track("map_started", Tracker::I()->LevelNumber(),
                      {{"map_name", currentBattleFieldConfig ? currentBattleFieldConfig->battleFieldTitle : ""}});
  if (panels && panels->battlePanelView) panels->battlePanelView->Show();
  currentBattleField->completeTimerEnabled = true;
  if (arenaCharacterMovementController) arenaCharacterMovementController->SetControlEnable(true);
  if (arenaCharacterController) arenaCharacterController->Spinning();
  if (ArenaAreaGenerator* floor = EndlessFloor()) floor->StartEndlessMapRoutine();
}

void ArenaController::PauseBattle() {
  // Repeated calls do nothing, so pauses do not nest: one ContinueBattle resumes the battle
  // however many times it was paused.
  if (isBattlePaused) return;
  isBattlePaused = true;
  engine::Time::SetTimeScale(0);
  JoystickPanelEnabled(false);
}

void ArenaController::ContinueBattle() {
  if (!isBattlePaused) return;
  isBattlePaused = false;
  engine::Time::SetTimeScale(1);
  JoystickPanelEnabled(true);
  if (arenaDoubleSwordButtonView) arenaDoubleSwordButtonView->Show();
  if (bossFightStarted) {
    // If the boss is already dead when play resumes, the fight is finished as a win instead of
    // bringing its health bar back.
    if (IsBossDead()) {
      FinishBossFight(true);
      return;
    }
    if (panels && panels->bossFightPanelView && panels->bossFightPanelView->bossHealth)
      panels->bossFightPanelView->Show();
    return;
  }
  // Reached only before the boss fight. StartBossFight stopped the drain, and the return above
  // keeps it stopped.
  if (arenaCharacterStaminaController) arenaCharacterStaminaController->StaminaSystemEnabled(true);
}

// Asking uses up the revive, so call it once per death. A counter of 1 reads 1 and gives true; the
// next call reads 0 and gives false, and further calls go below zero and stay false. FinishBattle
// sets both counters back to 1. ReviveType::None has no counter and is refused.
bool ArenaController::IsReviveSystemActive(ReviveType reviveType) {
  int* counter = reviveType == ReviveType::Stamina  ? &reviveCountForStamina
                 : reviveType == ReviveType::Health ? &reviveCountForHealth
                                                    : nullptr;
  if (!counter) return false;
  const int read = (*counter)--;
  return read == 1;
}

// False means that no revive is offered and nothing was shown or paused, so the caller must carry
// on with the defeat. On true the battle stays paused until ContinueBattle, which also brings back
// the boss bar hidden here.
bool ArenaController::ReviveSystem(ReviveType reviveType) {
  if (!IsReviveSystemActive(reviveType)) return false;
  if (panels && panels->revivePanelView) panels->revivePanelView->Show(reviveType);
  if (panels && panels->bossFightPanelView) panels->bossFightPanelView->Hide();
  PauseBattle();
  return true;
}

void ArenaController::StartBossFight() {
  bossFightStarted = true;
  const int seconds = currentBattleField ? currentBattleField->GetCompleteTimer() : 0;
  // The seconds are part of the event name itself, so 95 seconds is tracked as
  // "Boss_Encounter_Time_95".
  Tracker::I()->Track("Boss_Encounter_Time_" + std::to_string(seconds), 1);
  if (currentArenaEnemyController) currentArenaEnemyController->MoveToInitialPosForAllEnemies();
  // Besides hiding the bar, this cancels a delayed stamina start, which could otherwise begin
  // draining during the boss fight.
  if (arenaCharacterStaminaController) arenaCharacterStaminaController->PauseStaminaSystem(true);
  if (panels && panels->battlePanelView) panels->battlePanelView->Hide();
  if (panels && panels->arenaPathIndicatorView) panels->arenaPathIndicatorView->Hide();
}

void ArenaController::SetArenaBossHealth() {
  if (!panels || !panels->bossFightPanelView || !currentArenaEnemyController) return;
  ArenaEnemyBase* boss = currentArenaEnemyController->GetBoss();
  if (boss && boss->enemyHealth) panels->bossFightPanelView->SetBossHealth(boss->enemyHealth.get());
}

// Stops the completion timer and shows the result, but the visit goes on: the battlefield and hero
// remain until FinishBattle.
void ArenaController::FinishBossFight(bool isWin) {
  if (currentBattleField) currentBattleField->CompleteTimerEnabled(false);
  if (panels && panels->bossFightPanelView && panels->bossFightPanelView->gameObject().activeSelf())
    panels->bossFightPanelView->ScaleAnim(false);
  if (isWin) {
    // A hero who died as the boss fell keeps the death state rather than being switched to the
    // winning one.
    if (arenaCharacterController && !arenaCharacterController->IsDead())
      arenaCharacterController->SetCharacterState(ArenaCharacterState::Won);
    // The boss chest shows the complete panel after its loot; a battlefield without one, a little later.
    const bool chest = currentBattleField && currentBattleField->gameObject().GetComponentInChildren<BossLootChest>(true);
    if (arenaCompletePanelView && !chest) arenaCompletePanelView->DelayedShow(3);
  } else if (arenaDefeatPanelView) {
    arenaDefeatPanelView->Show();
  }
  if (panels && panels->bossFightPanelView) panels->bossFightPanelView->Hide();
  if (arenaDoubleSwordButtonView) arenaDoubleSwordButtonView->Hide();
}

// Ends the visit and returns to the hub. The battlefield is destroyed only after the finished
// event and the floor's shutdown, because EndlessFloor finds the floor through currentBattleField.
void ArenaController::FinishBattle() {
  // The visit can end while paused. A flag left set would make the next PauseBattle return early,
  // and a time scale of 0 would freeze the hub.
  isBattlePaused = false;
  engine::Time::SetTimeScale(1);
  visitRunning_ = false;
  if (arenaCharacterController) arenaCharacterController->ArenaCharacterEnabled(false);
  if (lootController) lootController->DespawnAll();
  if (hubManager) hubManager->PassToHub();
  onArenaLevelFinished.Invoke();
  if (ArenaAreaGenerator* floor = EndlessFloor()) floor->ArenaAreaGeneratorEnabled(false);
  if (currentBattleField) world().Destroy(&currentBattleField->gameObject());
  currentBattleField = nullptr;
  currentArenaEnemyController = nullptr;
  reviveCountForHealth = 1;
  reviveCountForStamina = 1;
  if (panels && panels->arenaPathIndicatorView) panels->arenaPathIndicatorView->ResetPath();
  // Whatever stage the visit ended in, these battle views are all hidden; absent ones are skipped.
  if (panels)
    for (ViewBase* v : std::initializer_list<ViewBase*>{panels->startBattlePanelView, panels->battlePanelView,
                                                        panels->arenaPathIndicatorView, panels->bossFightPanelView,
                                                        panels->revivePanelView, panels->arenaJoystickPanelView})
      if (v) v->Hide();
}

void ArenaController::ActivateRewardBar() {
  // Its closing ends the visit through the hero's Death; without a bar, at once.
  if (collectableMultiplierBar) {
    collectableMultiplierBar->gameObject().SetActive(true);
    return;
  }
  if (arenaCharacterController) arenaCharacterController->Death();
}

void ArenaController::StartScreenEnabled(bool status) {
  // The button is held apart from the panel set, so it is handled before the check that may
  // return.
  if (arenaDoubleSwordButtonView) {
    if (status)
      arenaDoubleSwordButtonView->Show();
    else
      arenaDoubleSwordButtonView->Hide();
  }
  if (!panels) return;
  for (ViewBase* v : std::initializer_list<ViewBase*>{panels->startBattlePanelView, panels->arenaPathIndicatorView}) {
    if (!v) continue;
    if (status)
      v->Show();
    else
      v->Hide();
  }
}

// Ends a running visit as a win at once, entering the boss fight first if needed so that its usual
// steps have taken place.
void ArenaController::FinishBattleNow() {
  if (!visitRunning_) return;
  if (!bossFightStarted) StartBossFight();
  // Through the boss's own death when there is one (its flag, the chest, the complete panel).
  ArenaEnemyBase* boss = currentArenaEnemyController ? currentArenaEnemyController->GetBoss() : nullptr;
  Health* health = boss ? boss->enemyHealth.get() : nullptr;
  if (health && !health->isDead) {
    boss->isImmortal = false;
    // Current plus maximum health exceeds whatever is left: a boss at 300 of 500 takes 800.
    health->TakeDamage(health->GetCurrentHealth() + health->GetMaxHealth());
    return;
  }
  // With no boss, or one already dead, there is no death to wait for, so the win is declared
  // directly.
  FinishBossFight(true);
}

int ArenaController::GetCompleteTimer() const {
  return currentBattleField ? currentBattleField->GetCompleteTimer() : 0;
}

void ArenaController::IncreaseKilledEnemyCountOnBattleField() {
  if (currentBattleField) currentBattleField->IncreaseKilledEnemyCountOnBattleField();
}

// Null both without a battlefield and on one that has no generator, so callers use the result as
// the test for an endless map.
ArenaAreaGenerator* ArenaController::EndlessFloor() const {
  return currentBattleField ? currentBattleField->arenaAreaGenerator.get() : nullptr;
}

Battlefield* ArenaController::GetCurrentBattleField() const { return currentBattleField.get(); }

ArenaEnemyController* ArenaController::GetCurrentArenaEnemyController() const {
  return currentArenaEnemyController.get();
}

int ArenaController::GetKilledEnemyCountOnBattleField() const {
  return currentBattleField ? currentBattleField->GetKilledEnemyCountOnBattleField() : 0;
}

void ArenaController::JoystickPanelEnabled(bool status) {
  if (arenaCharacterMovementController) arenaCharacterMovementController->JoystickPanelEnabled(status);
}

// A missing boss or health counts as not dead, so resuming a battle cannot grant a win for lack of
// a boss.
bool ArenaController::IsBossDead() const {
  ArenaEnemyBase* boss = currentArenaEnemyController ? currentArenaEnemyController->GetBoss() : nullptr;
  return boss && boss->enemyHealth && boss->enemyHealth->isDead;
}
