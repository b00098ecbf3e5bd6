/*
 * Turns the remote enable entries into two index lists, then maps a level counter onto one of
 * them. PickLevel needs the levelToLoopFrom that BuildLevelLists leaves behind, since the build
 * may reset it to 1. List items are 0-based, while level numbers and levelToLoopFrom are 1-based.
 */
#include "game/flow/LevelSelection.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Managers {

int PositiveModulo(int a, int n) {
  if (n <= 0) return 0;
  // The remainder takes the sign of a: -1 % 5 is -1, which becomes 4.
  int m = a % n;
  return m < 0 ? m + n : m;
}

LevelLists BuildLevelLists(int levelCount, int& levelToLoopFrom,
                           const std::vector<LevelEnableEntry>& levelConfigs) {
  LevelLists lists;
  lists.maxLevelCount = levelCount;
  if (lists.maxLevelCount < levelToLoopFrom) {
    engine::Log::Warning(
        "'levelToLoopFrom' variable on Remote Manager Level Config should assign to be between '1' & "
        "maxLevelCount ! "
        "It has been set as '1' to loop from start level");
    levelToLoopFrom = 1;
  }
  for (int i = 0; i < lists.maxLevelCount; ++i) {
    lists.levelIndexesToUse.push_back(i);
    lists.levelIndexesToUseAfterLoop.push_back(i);
  }
  // A levelToLoopFrom of 3 drops indexes 0 and 1, so the loop begins at level 3.
  for (int i = 0; i <= levelToLoopFrom - 2; ++i) std::erase(lists.levelIndexesToUseAfterLoop, i);
  // A remote level order that leaves no level to play is not taken.
  const auto enabled = [&](int index) {
    // The first entry for a level decides; a level without an entry counts as enabled.
    for (const auto& config : levelConfigs)
      if (config.levelNumber == index + 1) return config.isEnabled;
    return true;
  };
  bool anyEnabled = false;
  for (int i = 0; i < lists.maxLevelCount; ++i) anyEnabled = anyEnabled || enabled(i);
  if (!anyEnabled) {
    engine::Log::Warning("levelConfig: every level is disabled; all levels are played");
    return lists;
  }
  for (const auto& config : levelConfigs) {
    if (config.isEnabled) continue;
    lists.maxLevelCount -= 1;
    int index = config.levelNumber - 1;
    auto& before = lists.levelIndexesToUse;
    if (std::find(before.begin(), before.end(), index) == before.end()) {
      engine::Log::Warning("There is no 'Level => (" + std::to_string(config.levelNumber) +
                           ")' so it couldn't be removed from game on RemoteManager LevelConfig !");
      break;
    }
    std::erase(before, index);
    std::erase(lists.levelIndexesToUseAfterLoop, index);
  }
  return lists;
}

LevelPick PickLevel(const LevelLists& lists, int levelCounter, int savedIndex, int levelToLoopFrom) {
  const std::vector<int>* list = &lists.levelIndexesToUse;
  int position;
  if (levelCounter < lists.maxLevelCount || lists.levelIndexesToUseAfterLoop.empty()) {
    position = PositiveModulo(savedIndex, lists.maxLevelCount);
  } else {
    list = &lists.levelIndexesToUseAfterLoop;
    // With five enabled levels and levelToLoopFrom 3 the list is {2, 3, 4}; counter 6 gives (6 + 1
    // - 3) % 3 = 1, so index 3.
    position = PositiveModulo(levelCounter + 1 - levelToLoopFrom, static_cast<int>(list->size()));
  }
  // Has to come before the read below: PositiveModulo answers 0 for size 0, and an empty list has
  // no element 0.
  if (list->empty()) return {0, 0};
  // A count above the list (a disabled level missing from it) must not read past its end.
  position = PositiveModulo(position, static_cast<int>(list->size()));
  return {position, (*list)[position]};
}

}  // namespace Managers
