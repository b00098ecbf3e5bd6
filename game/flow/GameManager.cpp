/*
 * Takes a runner level from set-up to win or loss and on to the next one. Awake picks the quality
 * tier, Start chooses the level manager and hooks on the start report, and afterwards set-up,
 * ending and passing on follow each other. State is the guard they share: set-up moves it to
 * Playing and the first ending to Finished, so a second ending of the same level is ignored.
 * Endings go on to the interface state and the haptics.
 */
#include "game/flow/GameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/services/PublisherAnalytics.h"
#include "game/data/AssetLibrary.h"
#include "game/feedback/HapticManager.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/flow/LevelManagerSceneMode.h"
#include "game/flow/QualityTier.h"
#include "game/flow/UIManager.h"
#include "game/foundation/RemoteConfigData.h"

namespace Managers {

bool GameManager::playerControllerInstantiated = false;
bool GameManager::isFirstSessionLevelPlayed = false;

void GameManager::Awake() {
  SetState(GameState::Init);
  world().DontDestroyOnLoad(&gameObject());
  if (tarnwickConfig && DebugConsoleOn(*tarnwickConfig)) engine::Log::Info("Debug console started");
  PickQualityTier();
}

// Weighs the device's memory and processor frequency against the remote thresholds, then applies
// the tier and reports it. It runs from Awake, so RemoteConfigData must exist before the game
// manager does.
void GameManager::PickQualityTier() {
  const QualityConfig& q = RemoteConfigData::I()->qualityConfig.value;
  QualityTier tier = Managers::PickQualityTier(engine::SystemInfo::systemMemorySize(),
                                               engine::SystemInfo::processorFrequency(), q.ramConfigValue,
                                               q.cpuFrequencyConfigValue);
  engine::Time::SetFixedDeltaTime(tier.fixedDeltaTime);
  engine::SystemInfo::SetQualityLevel(tier.qualityLevel);
  engine::services::PublisherAnalytics::CustomEvent(tier.eventName, tier.eventLevel);
}

void GameManager::Start() {
  if (!tarnwickConfig)
    tarnwickConfig = &AssetLibrary::Shipped().Load<TarnwickConfig>(GameAssets::TarnwickConfig);
  // Scene mode sets up its first level right here; asset mode only picks the manager, and the
  // set-up comes from a handler of its own.
  if (tarnwickConfig->sceneModeEnabled && lmSceneMode) {
    levelManager = lmSceneMode.get();
    lmSceneMode->gameObject().SetActive(true);
    SetupStartLevel();
  } else if (lmSoMode) {
    levelManager = lmSoMode.get();
    lmSoMode->gameObject().SetActive(true);
  }
  // Id 0 means "not hooked on", which keeps a second Start from doubling the start report;
  // OnDisable puts it back to 0.
  if (startSubscription_ == 0) startSubscription_ = onGameStarted.Add([this] { LevelStartEvent(); });
}

void GameManager::OnDisable() {
  if (startSubscription_) onGameStarted.Remove(startSubscription_);
  startSubscription_ = 0;
}

int GameManager::LevelNumber() const { return levelManager ? levelManager->LevelNumber() : 1; }

std::string GameManager::LevelIdText() const {
  // Without an asset-mode manager the text is "-1".
  return std::to_string(lmSoMode ? lmSoMode->GetOriginalLevelID() : -1);
}

void GameManager::SetupStartLevel() {
  canPlay = false;
  SetState(GameState::Playing);
  if (levelManager) levelManager->LoadCurrentLevel();
  isCurrentRunnerLevelPlayed = false;
  if (levelManager == lmSoMode.get() && UIManager::I()) UIManager::I()->SetLevelNumberFromLevelData();
}

void GameManager::LevelCompleted() {
  canPlay = false;
  // A repeated call still clears canPlay, but the level advances and the won panel is requested
  // just once.
  if (State == GameState::Finished) return;
  if (levelManager) levelManager->SetNextLevel();
  SetState(GameState::Finished);
  UIManager::I()->SetState(UIState::Won);
  isFirstSessionLevelPlayed = true;
  isCurrentRunnerLevelPlayed = true;
  HapticManager::I()->Haptic("LevelCompleted");
}

void GameManager::LevelFailed() {
  canPlay = false;
  if (State == GameState::Finished) return;
  SetState(GameState::Finished);
  UIManager::I()->SetState(UIState::Lost);
  engine::services::PublisherAnalytics::LevelFailed(LevelNumber(), LevelIdText());
  HapticManager::I()->Haptic("LevelFailed");
}

void GameManager::LevelStartEvent() {
  engine::services::PublisherAnalytics::LevelStarted(LevelNumber(), LevelIdText());
}

void GameManager::LevelCompletedEvent() {
  engine::services::PublisherAnalytics::LevelCompleted(LevelNumber(), LevelIdText());
}

void GameManager::PassToNextLevel() {
  onLeavingLevel.Invoke();
  SetupStartLevel();
  // Asked after the set-up, so this is the number of the level just loaded.
  if (LevelNumber() <= 1) UIManager::I()->SetState(UIState::Init);
  onNextLevelSetUp.Invoke();
  onPassedToNextLevel.Invoke();
}

bool GameManager::PassToNextLevelByPlaySceneCycle(PlaySceneCycleController& controller) {
  // Both answers are taken before anything is registered, so they describe the cycle as it stood
  // on entry.
  PlaySceneType next = controller.GetNextPlaySceneType();
  bool limitReached = controller.IsRunnercycleLimitReached();
  bool result = false;
  if (next == PlaySceneType::Runner) {
    controller.RegisterPlaySceneChange(PlaySceneType::Runner);
    PassToNextLevel();
    result = true;
  }
  if (limitReached) controller.RegisterPlaySceneChange(PlaySceneType::Runner);
  return result;
}

void GameManager::SetPlaySceneType(PlaySceneType type) {
  // Setting the same type twice loses the earlier one: Runner, Hub, Hub leaves Hub as the previous
  // type too.
  prevSceneType = playSceneType;
  playSceneType = type;
}

}  // namespace Managers
