/*
 * Plays levels from a list of assets. A load saves the counters through the base class, resolves
 * the index, has LevelGenerator build the template, then notifies listeners at once and again at
 * the end of the frame.
 */
#include "game/flow/LevelManagerSOMode.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/LevelGenerator.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"

namespace Managers {

void LevelManagerSOMode::Awake() {
  // Filled before the base Awake, which sets the level count and builds the index lists. A list
  // that already has entries is kept.
  if (allLevels.empty()) allLevels = AssetLibrary::Shipped().LoadList<GameLevelData>(GameAssets::GameLevels);
  LevelManager::Awake();
}

const GameLevelData* LevelManagerSOMode::LevelAt(int index) const {
  if (index < 0 || index >= static_cast<int>(allLevels.size())) return nullptr;
  return &allLevels[index];
}

const GameLevelData* LevelManagerSOMode::GetCurrentLevelSo() { return LevelAt(CalculatedCurrentLevelIndex()); }

int LevelManagerSOMode::GetOriginalLevelID() const {
  // Matches by address, since currentGameLevelData points into allLevels; equal content elsewhere
  // would not match.
  for (std::size_t i = 0; i < allLevels.size(); ++i)
    if (&allLevels[i] == currentGameLevelData) return static_cast<int>(i);
  return -1;
}

void LevelManagerSOMode::LoadLevel() {
  if (!isRemoteValuesRead) {
    // Remote values are requested at most once per manager, on its first load.
    isRemoteValuesRead = true;
    RemoteConfigData* remote = RemoteConfigData::I();
    if (!remote->useLocalConfig) remote->GetRemoteConfigValuesAfterLevelGenerated();
  }
  LevelManager::LoadLevel();
  int index = CalculatedCurrentLevelIndex();
  const GameLevelData* level = LevelAt(index);
  if (!level || level->levelPrefab.empty()) {
    engine::Log::Warning("THERE IS NO LEVEL => " + std::to_string(index));
  } else {
    currentGameLevelData = level;
    LevelGenerator::I()->GenerateLevel(*level);
  }
  // Raised even when no level was built: with five levels, index 5 only logs the warning above.
  OnLevelLoaded.Invoke();
  if (auto* stats = StatisticsManager::I()) stats->IncreaseEnteredRunnerCountNonSaved();
  StartAfterLevelLoad();
  engine::Log::Info("Level Loaded Successfully from SO Mode ! ");
}

void LevelManagerSOMode::StartAfterLevelLoad() {
  // A second load in the same frame replaces the pending routine, so listeners hear one late
  // notification.
  StopAfterLevelLoadRoutine();
  afterLoadRoutine_ = StartRoutine(AfterLevelLoad());
}

void LevelManagerSOMode::StopAfterLevelLoadRoutine() {
  if (afterLoadRoutine_) StopRoutine(afterLoadRoutine_);
  afterLoadRoutine_ = 0;
}

engine::Routine LevelManagerSOMode::AfterLevelLoad() {
  co_await engine::EndOfFrame{};
  // Cleared before the event, so a listener that loads another level does not stop the routine it
  // is running in.
  afterLoadRoutine_ = 0;
  OnAfterLevelLoaded.Invoke();
}

}  // namespace Managers
