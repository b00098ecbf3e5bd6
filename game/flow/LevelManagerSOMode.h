#pragma once
// Asset level mode: the levels are data assets whose template the level generator
// builds under the level parent.
#include <vector>

#include "engine/routine/Routine.h"
#include "game/data/LevelAssets.h"
#include "game/flow/LevelManager.h"

namespace Managers {

class LevelManagerSOMode : public LevelManager {
 public:
  bool editMode = false;
  const GameLevelData* currentGameLevelData = nullptr;
  std::vector<GameLevelData> allLevels;  // editor data: the shipped level list unless set before Awake
  bool isRemoteValuesRead = false;

  void SetMaxLevelCount() override { maxLevelCount = static_cast<int>(allLevels.size()); }
  void LoadLevel() override;

  const GameLevelData* GetCurrentLevelSo();
  const GameLevelData* GetCurrentGameLevelData() const { return currentGameLevelData; }
  // Index of the loaded level in allLevels, -1 when it is not there (sent with the level reports).
  int GetOriginalLevelID() const;
  bool IsLevelLoopStarted() const { return static_cast<int>(allLevels.size()) < levelCounter; }
  void StartAfterLevelLoad();
  void StopAfterLevelLoadRoutine();

 protected:
  void Awake() override;

 private:
  engine::Routine AfterLevelLoad();
  const GameLevelData* LevelAt(int index) const;
  engine::RoutineId afterLoadRoutine_ = 0;
};

}  // namespace Managers
