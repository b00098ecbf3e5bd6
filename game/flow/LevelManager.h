#pragma once
// Keeps the saved level counter and index, turns the counter into a level through the
// two index lists and raises the level-loaded notifications most of the game resets on.
#include <vector>

#include "engine/core/Event.h"
#include "game/flow/LevelSelection.h"
#include "game/foundation/ManagerBase.h"
#include "game/foundation/SaveManager.h"

struct LevelConfigRemoteData;

namespace Managers {

enum class LevelState { Init = 0, Started = 1, Won = 2, Lost = 3 };

class LevelManager : public ManagerBase<LevelManager, LevelState>, public ILevelValues {
 public:
  engine::Event<> OnLevelLoaded;
  engine::Event<> OnAfterLevelLoaded;  // end of the frame of a load (asset mode)

  bool startByLevelNumber = false;
  int startLevelNumber = 0;
  int levelCounter = 0;  // levels completed; the level number is levelCounter + 1
  bool isRestarted = false;
  int maxLevelCount = 0;
  int currentLevelIndex = 0;
  int prevLoadedLevelIndex = -1;
  std::vector<int> levelIndexesToUse;
  std::vector<int> levelIndexesToUseAfterLoop;

  virtual void SetMaxLevelCount() = 0;
  void LoadValues() override;
  void SaveValues() override;
  virtual void LoadLevel();
  virtual void LoadCurrentLevel();
  virtual void SetNextLevel();
  virtual void SetPrevLevel();
  virtual void Reset();

  void LoadNextLevel();
  // The debug panel's chosen level: with startByLevelNumber set, level startLevelNumber
  // (1-based, as shown) is the one the next load plays.
  void ApplyStartLevelNumber();
  // Whether n names a level the counters can hold (1 and above).
  static bool IsStartLevelNumber(int n);
  int CalculatedCurrentLevelIndex();
  int GetCurrentLevel() const { return currentLevelIndex; }
  // The level number shown to the player and sent with the reports.
  int LevelNumber() const { return levelCounter + 1; }
  void OnMaxLevelCountSet();
  // The live remote block `levelConfig`.
  LevelConfigRemoteData& LevelOptions();

 protected:
  // The creation steps of every mode: state, counters, level count, lists, survive loads.
  void Awake() override;
};

}  // namespace Managers
