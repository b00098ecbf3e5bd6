#include "game/flow/LevelManager.h"

#include "game/flow/GameManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"

namespace Managers {

LevelConfigRemoteData& LevelManager::LevelOptions() { return RemoteConfigData::I()->levelConfig.value; }

void LevelManager::Awake() {
  SetState(LevelState::Init);
  LoadValues();
  SetMaxLevelCount();
  OnMaxLevelCountSet();
  world().DontDestroyOnLoad(&gameObject());
}

void LevelManager::LoadValues() {
  levelCounter = SaveManager::LoadValue<int>(Keys::PLAYED_LEVEL_COUNT, 0);
  currentLevelIndex = SaveManager::LoadValue<int>(Keys::CURRENT_LEVEL, 0);
}

void LevelManager::SaveValues() {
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
  currentLevelIndex = SaveManager::LoadValue<int>(Keys::CURRENT_LEVEL, 0);
  LevelLists lists{maxLevelCount, levelIndexesToUse, levelIndexesToUseAfterLoop};
  LevelPick pick = PickLevel(lists, levelCounter, currentLevelIndex, LevelOptions().levelToLoopFrom);
  currentLevelIndex = pick.position;
  return pick.levelIndex;
}

void LevelManager::LoadCurrentLevel() {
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
