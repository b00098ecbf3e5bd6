#pragma once
// Passes the player between the runner, the hub and the arena, the three roots of one
// game scene, behind a black fade. Every pass returns at once: the switch happens when the
// 0.5 s fade to black completes, the entry signal fires before the play-scene type changes
// (its listeners still see the old type), and callers get no completion call. A pass to the
// play scene already current does nothing (the runner and arena passes still stop the hub
// timer); a second pass asked for while the first fade runs is not rejected.
// Hub-side components refresh on onHubLoaded: raised on the first frame and on every entry.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/foundation/ArenaType.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/PlaySceneCycleController.h"
#include "game/runner/player/RunnerSeams.h"

class CamTransitionHandler;
namespace CurrencySystem {
class CurrencyManager;
}
class ClothesController;
class HubCurrencyPanelView;
class HubCharacterController;
class IArenaSwordState;
class IHubStatUpgrades;
struct BattlefieldConfigSO;
struct TarnwickConfig;
namespace TarnwickPackages::NavMeshBasedCharacterControl {
class NavMeshBasedCharacterController;
}

struct PassToArenaConfig {
  bool isFirstTimeInArena = false;
};

// The arena visit's controller as the arena pass uses it (the arena binds it).
class IArenaLevelSetup {
 public:
  virtual void SetupArenaLevel(const BattlefieldConfigSO* battlefieldConfigSO) = 0;

 protected:
  ~IArenaLevelSetup() = default;
};

// The offer manager's part of a hub entry (the offers bind it).
class IHubEntryOffers {
 public:
  virtual void ShowRandomShownBeforeBundleOfferOnFirstHubSession() = 0;

 protected:
  ~IHubEntryOffers() = default;
};

class HubManager : public engine::Component,
                   public engine::di::Injectable,
                   public IHubPass,
                   public IRunnerHub,
                   public IHubCurrencySwitch {
 public:
  engine::Event<> onHubLoaded;
  engine::di::SignalBus* signalBus = nullptr;
  IArenaLevelSetup* arenaController = nullptr;  // from the container
  engine::Handle<HubCharacterController> hubCharacterController;
  engine::Handle<TarnwickPackages::NavMeshBasedCharacterControl::NavMeshBasedCharacterController>
      navMeshBasedCharacterController;
  PlaySceneCycleController* playSceneCycleController = nullptr;
  // From the container: the equipped arena sword, whose damage the first arena entry reports.
  IArenaSwordState* arenaSwordState = nullptr;
  IHubStatUpgrades* heroStats = nullptr;  // from the container: the report's stat levels
  IShopService* shopService = nullptr;     // from the container: the shop opens itself after the fade-in
  IHubEntryOffers* hubOffers = nullptr;    // from the container
  engine::Handle<engine::ui::Image> fadePassPanel;
  engine::Handle<engine::SceneObject> hubCanvas;
  engine::Handle<engine::SceneObject> fadePanelCanvas;
  engine::Handle<engine::SceneObject> swordUpgradePanel;
  engine::Handle<engine::SceneObject> characterUpgradePanel;
  engine::Handle<engine::SceneObject> battleFieldArena;
  engine::Handle<engine::SceneObject> hubEnvironmentParent;
  const BattlefieldConfigSO* forestBattleFieldSo = nullptr;
  const TarnwickConfig* tarnwickConfig = nullptr;
  engine::Handle<HubCurrencyPanelView> hubCurrencyPanelView;
  engine::Handle<CamTransitionHandler> camTransitionHandler;
  engine::Handle<ClothesController> clothesController;
  engine::Handle<CurrencySystem::CurrencyManager> currencyManager;
  engine::Handle<engine::ui::Joystick> hubJoystick;
  float firstSessionFadeDuration = 1.0f;
  bool disableCurrencySystemInHub = false;
  int sequentialRunnerPlayCount = 0;
  int sequentialArenaPlayCount = 0;
  int hubElapsedSeconds = 0;

  void PassToHub() override;
  void PassToRunner();
  void PassToArena(const BattlefieldConfigSO* arenaConfig, PassToArenaConfig config);
  // The runner's passes (its player and the level-end portal).
  void PassToArena(const BattlefieldConfigSO* arenaConfig, bool isFirstTimeInArena) override {
    PassToArena(arenaConfig, PassToArenaConfig{isFirstTimeInArena});
  }
  void OnSessionBeganPassToHub() override;
  void OnHubEnabled();
  void JoystickActiveToggle(bool status);
  void HubCanvasSetActiveToggle(bool status);
  bool IsCurrencySystemDisabledInHub() const override { return disableCurrencySystemInHub; }
  bool IsHubTimerRunning() const { return hubTimerRoutine_ != 0 && IsRoutineRunning(hubTimerRoutine_); }

  void Inject(engine::di::Injector& in) override;
  void Start() override;

 private:
  void CameraCut(const char* camId);
  void FadeTo(float alpha, float delay, float duration, std::function<void()> done);
  void StopHubTimer();
  void ResetCharacterContact();
  void ReleaseJoystick();
  void ResetCharacterPosition();
  engine::Routine CountSeconds();
  engine::Routine ShowHubEntryOffer();
  int LevelNumber() const;
  engine::RoutineId hubTimerRoutine_ = 0;
};
