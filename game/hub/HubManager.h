#pragma once
// Passes the player between the runner, the hub and the arena behind a black fade.
// The hub's own content (character, areas, blacksmith, onboarding) comes with the hub.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/foundation/ArenaType.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/PlaySceneCycleController.h"
#include "game/runner/player/RunnerSeams.h"

class CamTransitionHandler;
namespace CurrencySystem {
class CurrencyManager;
}
class HubCurrencyPanelView;
struct BattlefieldConfigSO;

struct PassToArenaConfig {
  bool isFirstTimeInArena = false;
};

class HubManager : public engine::Component, public engine::di::Injectable, public IHubPass, public IRunnerHub {
 public:
  engine::Event<> onHubLoaded;
  engine::di::SignalBus* signalBus = nullptr;
  IShopService* shopService = nullptr;  // from the container: the shop opens itself after the fade-in
  PlaySceneCycleController* playSceneCycleController = nullptr;
  engine::Handle<engine::ui::Image> fadePassPanel;
  engine::Handle<engine::SceneObject> hubCanvas;
  engine::Handle<engine::SceneObject> fadePanelCanvas;
  engine::Handle<engine::SceneObject> battleFieldArena;
  engine::Handle<engine::SceneObject> hubEnvironmentParent;
  const BattlefieldConfigSO* forestBattleFieldSo = nullptr;
  engine::Handle<HubCurrencyPanelView> hubCurrencyPanelView;
  engine::Handle<CamTransitionHandler> camTransitionHandler;
  engine::Handle<CurrencySystem::CurrencyManager> currencyManager;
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
  void HubCanvasSetActiveToggle(bool status);

  void Inject(engine::di::Injector& in) override;
  void Start() override;

 private:
  void CameraCut(const char* camId);
  void FadeTo(float alpha, float delay, float duration, std::function<void()> done);
  void StopHubTimer();
  engine::Routine CountSeconds();
  int LevelNumber() const;
  engine::RoutineId hubTimerRoutine_ = 0;
};
