#pragma once
// The spine of the game flow: quality tier at creation, level mode on the first frame,
// runner level set-up, completion and failure, the game state and the play scene.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/data/TarnwickConfig.h"
#include "game/foundation/ManagerBase.h"
#include "game/foundation/PlaySceneCycleController.h"
#include "game/foundation/PlaySceneType.h"

namespace Managers {

class LevelManager;
class LevelManagerSOMode;
class LevelManagerSceneMode;

enum class GameState { Init = 0, Playing = 1, Paused = 2, Finished = 3 };

class GameManager : public ManagerBase<GameManager, GameState> {
 public:
  engine::Event<> onGameStarted;
  // The last step of passing to the next runner level: the shop opens itself when due and
  // the bundle pop-up trigger fires (the offers hook on, each from its own component).
  engine::Event<> onPassedToNextLevel;
  engine::Handle<LevelManagerSOMode> lmSoMode;
  engine::Handle<LevelManagerSceneMode> lmSceneMode;
  const TarnwickConfig* tarnwickConfig = nullptr;
  PlaySceneType prevSceneType = PlaySceneType::Runner;
  PlaySceneType playSceneType = PlaySceneType::Runner;
  int enteredHubSessionCountNonSaved = 0;
  int enteredRunnerCountNonSaved = 0;
  int enteredArenaCountNonSaved = 0;
  LevelManager* levelManager = nullptr;
  bool canPlay = false;
  static bool playerControllerInstantiated;
  static bool isFirstSessionLevelPlayed;
  bool isCurrentRunnerLevelPlayed = false;

  // Passing to the next level raises, in this order: onLeavingLevel (the runner player's
  // orbital orbs off and aura stopped), the next level's set-up, the interface state,
  // onNextLevelSetUp (the runner player Idle), then onPassedToNextLevel.
  engine::Event<> onLeavingLevel;
  engine::Event<> onNextLevelSetUp;

  void SetupStartLevel();
  void LevelCompleted();
  void LevelFailed();
  void LevelStartEvent();
  void LevelCompletedEvent();
  void PassToNextLevel();
  bool PassToNextLevelByPlaySceneCycle(PlaySceneCycleController& controller);
  void SetPlaySceneType(PlaySceneType type);
  PlaySceneType GetPlaySceneType() const { return playSceneType; }
  PlaySceneType GetPreviousPlaySceneType() const { return prevSceneType; }
  bool IsOnPlayScene(PlaySceneType type) const { return playSceneType == type; }
  const TarnwickConfig* GetTarnwickConfig() const { return tarnwickConfig; }
  void CanPlayEnabled(bool status) { canPlay = status; }
  bool CanPlay() const { return canPlay; }
  void Reset() { SetState(GameState::Init); }

  int LevelNumber() const;
  // The level id text of the level reports.
  std::string LevelIdText() const;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void PickQualityTier();
  engine::Event<>::Id startSubscription_ = 0;
};

}  // namespace Managers
