#include "game/flow/LevelManager.h"

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"

namespace Managers {

namespace {

// Far more levels than anyone plays, and far enough from the int limit for the counters to
// go on counting; a saved value outside 0..this is damage, not progress.
constexpr int kMaxSavedLevelValue = 1'000'000'000;

int LoadLevelValue(const char* key) {
  int value = SaveManager::LoadValue<int>(key, 0);
  if (value >= 0 && value <= kMaxSavedLevelValue) return value;
  engine::Log::Warning("the saved \"" + std::string(key) + "\" of " + std::to_string(value) +
                       " is outside 0.." + std::to_string(kMaxSavedLevelValue) + "; 0 is used");
  return 0;
}

}  // namespace

LevelConfigRemoteData& LevelManager::LevelOptions() { return RemoteConfigData::I()->levelConfig.value; }

void LevelManager::Awake() {
  SetState(LevelState::Init);
  LoadValues();
  SetMaxLevelCount();
  OnMaxLevelCountSet();
  world().DontDestroyOnLoad(&gameObject());
}

void LevelManager::LoadValues() {
  levelCounter = LoadLevelValue(Keys::PLAYED_LEVEL_COUNT);
  currentLevelIndex = LoadLevelValue(Keys::CURRENT_LEVEL);
}

void LevelManager::SaveValues() {
  SaveManager::Batch batch;
  SaveManager::SaveValue<int>(Keys::PLAYED_LEVEL_COUNT, levelCounter);
  SaveManager::SaveValue<int>(Keys::CURRENT_LEVEL, currentLevelIndex);
}

void LevelManager::OnMaxLevelCountSet() {
  LevelConfigRemoteData& options = LevelOptions();
  std::vector<LevelEnableEntry> configs;
  for (const auto& c : options.levelConfigs) configs.push_back({c.levelNumber, c.isEnabled});
  LevelLists lists = BuildLevelLists(maxLevelCount, options.levelToLoopFrom, configs);
  maxLevelCount = lists.maxLevelCount;
  levelIndexesToUse = std::move(lists.levelIndexesToUse);
  levelIndexesToUseAfterLoop = std::move(lists.levelIndexesToUseAfterLoop);
}

int LevelManager::CalculatedCurrentLevelIndex() {
  startByLevelNumber = false;
  currentLevelIndex = LoadLevelValue(Keys::CURRENT_LEVEL);
  LevelLists lists{maxLevelCount, levelIndexesToUse, levelIndexesToUseAfterLoop};
  LevelPick pick = PickLevel(lists, levelCounter, currentLevelIndex, LevelOptions().levelToLoopFrom);
  currentLevelIndex = pick.position;
  return pick.levelIndex;
}

bool LevelManager::IsStartLevelNumber(int n) { return n >= 1 && n - 1 <= kMaxSavedLevelValue; }

void LevelManager::ApplyStartLevelNumber() {
  if (!startByLevelNumber) return;
  if (!IsStartLevelNumber(startLevelNumber)) {
    engine::Log::Warning("There is no level number " + std::to_string(startLevelNumber) + " to start from");
    return;
  }
  // The chosen number becomes the level played: the counter shows it and the saved index
  // picks it, like a player who got there. It is loaded as chosen, not skipped as a replay.
  levelCounter = startLevelNumber - 1;
  currentLevelIndex = startLevelNumber - 1;
  SaveValues();
  isRestarted = true;
}

void LevelManager::LoadCurrentLevel() {
  ApplyStartLevelNumber();
  GameManager* gm = GameManager::I();
  bool firstReturn = gm && gm->enteredRunnerCountNonSaved == 1 && gm->enteredHubSessionCountNonSaved == 1;
  // With a single playable level there is no other level to move on to: advancing here
  // as well as at completion would count every level twice.
  bool onlyOneLevel = levelIndexesToUse.size() <= 1 && levelIndexesToUseAfterLoop.size() <= 1;
  if (CalculatedCurrentLevelIndex() == prevLoadedLevelIndex && !isRestarted && !firstReturn && !onlyOneLevel)
    SetNextLevel();
  prevLoadedLevelIndex = CalculatedCurrentLevelIndex();
  LoadLevel();
  startByLevelNumber = false;
}

void LevelManager::LoadLevel() {
  isRestarted = false;
  SaveValues();
  SetState(LevelState::Init);
}

void LevelManager::LoadNextLevel() {
  SetNextLevel();
  LoadCurrentLevel();
}

void LevelManager::SetNextLevel() {
  levelCounter += 1;
  currentLevelIndex += 1;
  SaveValues();
}

void LevelManager::SetPrevLevel() {
  levelCounter -= 1;
  currentLevelIndex -= 1;
  SaveValues();
}

void LevelManager::Reset() { SetState(LevelState::Init); }

}  // namespace Managers
