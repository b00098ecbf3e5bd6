#pragma once
// The spine of one arena visit, reached by injection (bound as itself, as IArenaBattle and as
// the hub's IArenaLevelSetup).
// 1. SetupArenaLevel (the hub, behind the black fade): clears the boss fight and the visit's
//    currency counters (runner diamonds carried in are no arena loot), makes the battlefield
//    from its layout under the battlefield marker, switches the hero on (it jumps out of its
//    start gate) and gives the path indicator its pictures; a battlefield's endless floor is
//    switched on here (back to its authored layout, following the hero).
// 2. StartBattle (the start-battle panel): "map_started", battle panel, timer, controls, the
//    hero Spinning, the endless floor's checks started.
// 3. PauseBattle / ContinueBattle: the global time scale 0 / 1, idempotent through one flag.
// 4. ReviveSystem: one revive per revive type per visit; the counter is read and decremented
//    on every request.
// 5. StartBossFight (the boss area's trigger), SetArenaBossHealth, FinishBossFight(won or lost):
//    the timer stops and the best time is saved at every end of a boss fight, won or lost.
// 6. FinishBattle (only through the hero's Death): the hero off, back to the hub, the endless
//    floor switched off and the battlefield destroyed, the revive counters back to 1, the path
//    markers cleared.
// Every end passes through the reward bar (ActivateRewardBar), whose closing calls the hero's
// Death. FinishBattleNow (the test panel's "Finish battle") wins the boss fight at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/arena/ArenaContracts.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/hub/HubManager.h"

class ArenaAreaGenerator;
class ArenaCharacterController;
class ArenaCharacterMovementController;
class ArenaCharacterStaminaController;
class ArenaEnemyController;
class Battlefield;
class BattlefieldController;
class ArenaCollectableMultiplierBar;
class ArenaCompletePanelView;
class ArenaDefeatPanelView;
class LootController;
struct ArenaPanels;
class ArenaDoubleSwordButtonView;
struct BattlefieldLayout;
namespace engine {
class World;
}

class ArenaController : public engine::Component,
                        public engine::di::Injectable,
                        public IArenaBattle,
                        public IArenaLevelSetup,
                        public IArenaStartScreen {
 public:
  static constexpr const char* kBestTimeKey = "arenaBestCompleteTime";

  engine::di::Container* diContainer = nullptr;
  HubManager* hubManager = nullptr;  // from the container
  // From the container: the end of a visit (result panels, reward bar) and its loot.
  ArenaCompletePanelView* arenaCompletePanelView = nullptr;
  ArenaDefeatPanelView* arenaDefeatPanelView = nullptr;
  ArenaCollectableMultiplierBar* collectableMultiplierBar = nullptr;
  LootController* lootController = nullptr;
  engine::Handle<ArenaCharacterMovementController> arenaCharacterMovementController;
  engine::Handle<ArenaCharacterStaminaController> arenaCharacterStaminaController;
  engine::Handle<ArenaCharacterController> arenaCharacterController;
  engine::Handle<BattlefieldController> battleField;
  ArenaPanels* panels = nullptr;
  ArenaDoubleSwordButtonView* arenaDoubleSwordButtonView = nullptr;  // the heads-up panels; none in a bare test world
  bool setCustomBattleField = false;
  int arenaLevel = 0;
  std::vector<const BattlefieldConfigSO*> battlefieldConfigs;
  engine::Event<> onArenaLevelStarted;
  engine::Event<> onArenaLevelFinished;
  bool bossFightStarted = false;
  int reviveCountForHealth = 1;
  int reviveCountForStamina = 1;
  bool isBattlePaused = false;
  engine::Handle<Battlefield> currentBattleField;
  engine::Handle<ArenaEnemyController> currentArenaEnemyController;
  const BattlefieldConfigSO* currentBattleFieldConfig = nullptr;

  // IArenaLevelSetup
  void SetupArenaLevel(const BattlefieldConfigSO* battlefieldConfig) override;
  // IArenaBattle
  void StartBattle() override;
  void PauseBattle() override;
  void ContinueBattle() override;
  void FinishBossFight(bool isWin) override;
  bool BossFightStarted() const override { return bossFightStarted; }
  bool IsBattlePaused() const override { return isBattlePaused; }
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return currentBattleFieldConfig; }
  int GetCompleteTimer() const override;
  void IncreaseKilledEnemyCountOnBattleField() override;
  void ActivateRewardBar() override;
  // IArenaStartScreen: the start-battle panel and the path indicator.
  void StartScreenEnabled(bool status) override;

  void StartBossFight() override;
  void SetArenaBossHealth() override;
  int GetKilledEnemyCountOnBattleField() const override;

  bool ReviveSystem(ReviveType reviveType);
  bool IsReviveSystemActive(ReviveType reviveType);
  void FinishBattle();
  // The test panel's "Finish battle": the boss fight (begun if need be) is won and the visit ends.
  void FinishBattleNow();
  void SetCurrentBattlefieldConfig(int index);

  Battlefield* GetCurrentBattleField() const;
  ArenaEnemyController* GetCurrentArenaEnemyController() const;
  const BattlefieldConfigSO* GetCurrentBattlefieldConfigSO() const { return currentBattleFieldConfig; }
  int GetArenaLevel() const { return arenaLevel; }
  const std::vector<const BattlefieldConfigSO*>& GetBattlefieldConfigs() const { return battlefieldConfigs; }
  // Whether the visit is between SetupArenaLevel and FinishBattle.
  bool IsVisitRunning() const { return visitRunning_; }

  void Inject(engine::di::Injector& in) override;
  void Awake() override;

 private:
  void LoadBattlefield();
  ArenaAreaGenerator* EndlessFloor() const;
  void JoystickPanelEnabled(bool status);
  bool IsBossDead() const;
  bool visitRunning_ = false;
};
