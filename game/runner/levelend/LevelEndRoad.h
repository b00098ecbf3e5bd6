#pragma once
// The level-end road past the finish line: rows of hex blocks (or, every third row, a group
// of level-end enemies) that the swords count down. The generator builds the rows from the
// level's row configs each time it is enabled and places the end object one row beyond the
// last; when the swordman enters a row's endless trigger one more, harder row is added.
//
// A row's values come from its config triple by sibling position (0 -> x, 1 -> y, later
// ones -> z) times the remote multipliers: the global ones by the saved level-end sword
// index, the local ones by the row's place in the road; each product is single precision,
// rounded half to even.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace TarnwickPackages::HighScoreLevelEnding {

class HexObstacle;
class EndlessRoadSpawnerTrigger;

template <class T>
struct ConfigTriple {
  T x{}, y{}, z{};
  // By sibling position: 0 -> x, 1 -> y, any other -> z.
  T At(int position) const { return position == 0 ? x : position == 1 ? y : z; }
};

struct LevelEndRoadPartConfig {
  ConfigTriple<bool> giveDiamond;
  ConfigTriple<int> moneyValues;
  ConfigTriple<int> diamondValues;
  ConfigTriple<int> hexObsValues;
};

// The six multipliers a row's values are taken with.
struct RowMultipliers {
  float levelEndGlobalHexMultiplier = 1, levelEndLocalHexMultiplier = 1;
  float levelEndGlobalMoneyMultiplier = 1, levelEndLocalMoneyMultiplier = 1;
  float levelEndGlobalDiamondMultiplier = 1, levelEndLocalDiamondMultiplier = 1;
};

// The values of the block or enemy at one position of a row.
struct RowValues {
  int obstacleValue = 0, moneyAmount = 0, diamondAmount = 0;
};
RowValues ValuesAt(const LevelEndRoadPartConfig& config, const RowMultipliers& m, int position);

class LevelEndHexGroup : public engine::Component, public RowMultipliers {
 public:
  int levelEndRowIndex = 0;
  std::vector<engine::Handle<HexObstacle>> allHexObstacles;
  bool useDefaultConfigValues = false;
  LevelEndRoadPartConfig defaultConfig;
  std::vector<std::string> enemyGroup;  // enemy-group templates by enemy level
  int spawnIndex = 0;

  void SetHexGroupValue(const LevelEndRoadPartConfig& config, bool spawnEnemy, int enemyLevel, int rowIndex);
  // Every block of the row: value obsValue, money moneyAmount.
  void SetHexGroupValue(int obsValue, int moneyAmount);
  int SetObstacleValuesByOrder(HexObstacle& hexObstacle, const LevelEndRoadPartConfig& config);
  void GetDifficultyMultipliersFromRemote();
  void OnGroupAreaTriggerEnter(EndlessRoadSpawnerTrigger& spawnerTrigger);
  static int ArgumentOutOfControl(int value, int count);

  void Start() override;
};

class LevelEndRoadGenerator : public engine::Component {
 public:
  std::string roadPrefab;  // template of one row (carries a LevelEndHexGroup)
  float dstBetweenRoadParts = 60;
  engine::Handle<engine::SceneObject> roadStartPointTr;
  int arenaPopUpDetectorHexGroupIndex = 0;
  std::string arenaPopUpDetector;  // template
  std::vector<engine::Handle<engine::SceneObject>> generatedRoads;
  std::vector<LevelEndRoadPartConfig> levelEndRoadPartConfigs;
  std::string levelEndTarget;  // template of the end object
  engine::Handle<engine::SceneObject> levelEndTargetInstance;
  bool endlessLevelEndEnabled = true;
  bool enemyEnabled = false;
  int addObsValueForEndless = 50;
  int constantMoneyValueForEndless = 25;
  int constantDiamondValueForEndless = 3;
  engine::Vec3 lastSpawnedPos{0};
  int lastGeneratedHexValueX = 0, lastGeneratedHexValueY = 0, lastGeneratedHexValueZ = 0;
  int enemyLevel = 0;

  void GenerateRoads();
  void ClearGeneratedRoads();
  engine::SceneObject* SpawnNewRoadPart();
  void SetLevelEndHexGroupConfig(LevelEndHexGroup& levelEndHexGroup, const LevelEndRoadPartConfig& config,
                                 bool spawnEnemy, int level, int levelEndRowIndex);
  void EndlessEnableHandleCheck();
  void SpawnNewPartToEndless();
  void SetHexGroupConfigForEndless(engine::SceneObject& endlessRoadPart);

  void OnEnable() override;
};

}  // namespace TarnwickPackages::HighScoreLevelEnding

using TarnwickPackages::HighScoreLevelEnding::LevelEndHexGroup;
using TarnwickPackages::HighScoreLevelEnding::LevelEndRoadGenerator;
using TarnwickPackages::HighScoreLevelEnding::LevelEndRoadPartConfig;
