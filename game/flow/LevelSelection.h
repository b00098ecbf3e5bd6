#pragma once
// Which runner level a level counter plays: two index lists (before and after the
// level loop starts), remotely disabled levels left out.
#include <vector>

namespace Managers {

struct LevelEnableEntry {
  int levelNumber = 1;  // 1-based
  bool isEnabled = true;
};

struct LevelLists {
  int maxLevelCount = 0;
  std::vector<int> levelIndexesToUse;           // before the loop
  std::vector<int> levelIndexesToUseAfterLoop;  // once it has started
};

// The loop-from check (levelToLoopFrom is set back to 1 when above the level count),
// then the index lists without the disabled levels.
LevelLists BuildLevelLists(int levelCount, int& levelToLoopFrom,
                           const std::vector<LevelEnableEntry>& levelConfigs);

struct LevelPick {
  int position = 0;    // becomes the manager's currentLevelIndex
  int levelIndex = 0;  // index into the level list
};

// Before the loop: the saved index modulo the level count picks from the first list;
// after it: (counter + 1 - loopFrom) modulo the after-loop list's length.
// Positions are never negative and an empty list never divides by zero: an empty
// after-loop list falls back to the first list, an empty first list to level 0.
LevelPick PickLevel(const LevelLists& lists, int levelCounter, int savedIndex, int levelToLoopFrom);

// a mod n in [0, n); 0 when n <= 0.
int PositiveModulo(int a, int n);

}  // namespace Managers
