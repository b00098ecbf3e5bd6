/*
 * Builds the rows past the finish line and puts the numbers on their blocks. Enabling the
 * generator clears the old road, then creates one row per config, places it and hands the config
 * to the row's group, which reads the multipliers and fills its blocks or swaps them for enemies.
 * The endless trigger runs the other way: the group finds the generator among its parents and asks
 * for one more row. The last position and the last hex triple are kept between these calls, so
 * endless rows go on from where the configured ones stopped.
 */
#include "game/runner/levelend/LevelEndRoad.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/levelend/LevelEndMath.h"
#include "game/runner/levelend/LevelEndPieces.h"

namespace TarnwickPackages::HighScoreLevelEnding {

using engine::Vec3;

// Each amount has its own global and local pair, so hexes, money and diamonds scale independently.
// For example, a hex value of 15 with a global multiplier of 1.5 and a local one of 1 gives 22.5,
// which rounds to the even 22.
RowValues ValuesAt(const LevelEndRoadPartConfig& config, const RowMultipliers& m, int position) {
  RowValues v;
  v.diamondAmount = level_end::RowAmount(m.levelEndGlobalDiamondMultiplier, m.levelEndLocalDiamondMultiplier,
                                         config.diamondValues.At(position));
  v.obstacleValue = level_end::RowAmount(m.levelEndGlobalHexMultiplier, m.levelEndLocalHexMultiplier,
                                         config.hexObsValues.At(position));
  v.moneyAmount = level_end::RowAmount(m.levelEndGlobalMoneyMultiplier, m.levelEndLocalMoneyMultiplier,
                                       config.moneyValues.At(position));
  return v;
}

// --- row ---

int LevelEndHexGroup::ArgumentOutOfControl(int value, int count) { return level_end::ArgumentOutOfControl(value, count); }

void LevelEndHexGroup::Start() {
  // Serves rows that no generator configures: they fill themselves from defaultConfig as row 0,
  // without enemies.
  if (useDefaultConfigValues) SetHexGroupValue(defaultConfig, false, 0, 0);
}

// Reads only the hex and money pairs; the diamond pair keeps what its fields hold, 1 by default.
// The local ones are looked up by spawnIndex, so that must be set before this runs.
void LevelEndHexGroup::GetDifficultyMultipliersFromRemote() {
  const LevelEndDifficultyConfig& remote = RemoteConfigData::I()->levelEndDifficultyConfig.value;
  const int swordIndex = SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0);
  levelEndGlobalHexMultiplier = remote.GetGlobalHexMultiplierWithIndex(swordIndex);
  levelEndGlobalMoneyMultiplier = remote.GetGlobalMoneyMultiplierWithIndex(swordIndex);
  levelEndLocalHexMultiplier = remote.GetLocalHexMultiplierWithIndex(spawnIndex);
  levelEndLocalMoneyMultiplier = remote.GetLocalMoneyMultiplierWithIndex(spawnIndex);
}

void LevelEndHexGroup::SetHexGroupValue(const LevelEndRoadPartConfig& config, bool spawnEnemy, int enemyLevel,
                                        int rowIndex) {
  levelEndRowIndex = rowIndex;
  GetDifficultyMultipliersFromRemote();
  if (!spawnEnemy) {
    for (auto& handle : allHexObstacles) {
      HexObstacle* hex = handle.get();
      if (!hex) continue;
      hex->levelEndRowIndex = rowIndex;
      const int value = SetObstacleValuesByOrder(*hex, config);
      hex->SetObstacleValText(value);
      // obstacleValue was already written inside SetObstacleValuesByOrder; the cached copy starts
      // out equal to it.
      hex->cachedObstacleValue = value;
    }
    return;
  }
  // The blocks are destroyed before the list is cleared, because its handles are how the group
  // reaches them. From here on an enemy row has no blocks, even if no enemy template can be
  // spawned.
  for (auto& handle : allHexObstacles)
    if (HexObstacle* hex = handle.get()) world().Destroy(&hex->gameObject());
  allHexObstacles.clear();
  if (enemyGroup.empty()) return;
  // The empty check above keeps a count of zero away from this lookup. The max with 0 matters
  // because a negative level cast to size_t would become a huge index.
  const int level = ArgumentOutOfControl(enemyLevel, static_cast<int>(enemyGroup.size()));
  engine::SceneObject* obj =
      engine::Templates::Instantiate(world(), enemyGroup[static_cast<std::size_t>(std::max(0, level))], &gameObject());
  if (!obj) return;
  obj->transform().SetLocalPosition(Vec3(0));
  obj->transform().SetRotation(engine::Identity());
  if (auto* group = obj->GetComponentInChildren<LevelEndEnemyGroup>(true)) {
    group->levelEndRowIndex = rowIndex;
    group->SetEnemy(config, rowIndex);
  }
}

// Writes the two numbers straight onto every live block, with no config or multipliers. Currency
// type and diamond amount stay as they were.
void LevelEndHexGroup::SetHexGroupValue(int obsValue, int moneyAmount) {
  for (auto& handle : allHexObstacles) {
    HexObstacle* hex = handle.get();
    if (!hex) continue;
    hex->obstacleValue = obsValue;
    hex->SetObstacleValText(obsValue);
    hex->cachedObstacleValue = obsValue;
    hex->SetCollectableMoneyAmount(moneyAmount);
  }
}

int LevelEndHexGroup::SetObstacleValuesByOrder(HexObstacle& hex, const LevelEndRoadPartConfig& config) {
  // The block's place among its siblings picks the config column, so the order of the children
  // carries meaning. With hexObsValues 10, 20, 30 the first block gets 10, the second 20 and the
  // third 30, before the multipliers. Another object put in front of them would shift every value.
  const int position = hex.gameObject().siblingIndex();
  hex.SetCurrencyType(config.giveDiamond.At(position));
  const RowValues v = ValuesAt(config, *this, position);
  hex.SetCollectableDiamondAmount(v.diamondAmount);
  hex.obstacleValue = v.obstacleValue;
  hex.SetCollectableMoneyAmount(v.moneyAmount);
  return v.obstacleValue;
}

// Works only for a row parented under a generator; any other row ignores the trigger.
void LevelEndHexGroup::OnGroupAreaTriggerEnter(EndlessRoadSpawnerTrigger&) {
  if (auto* generator = GetComponentInParent<LevelEndRoadGenerator>()) generator->SpawnNewPartToEndless();
}

// --- generator ---

void LevelEndRoadGenerator::OnEnable() { GenerateRoads(); }

void LevelEndRoadGenerator::ClearGeneratedRoads() {
  lastSpawnedPos = Vec3(0);
  if (auto* end = levelEndTargetInstance.get()) world().Destroy(end);
  levelEndTargetInstance = nullptr;
  for (auto& road : generatedRoads)
    if (auto* obj = road.get()) world().Destroy(obj);
  // Emptying the list also restarts row numbering, since SpawnNewRoadPart uses its size as the
  // next row's number.
  generatedRoads.clear();
  lastGeneratedHexValueX = lastGeneratedHexValueY = lastGeneratedHexValueZ = 0;
}

// Creates and lists a row but leaves its position to the caller. The row number is the list size
// before the row is added, so the first is 0 and endless rows keep counting. The length passed
// equals the spacing, which lets neighbouring floors meet.
engine::SceneObject* LevelEndRoadGenerator::SpawnNewRoadPart() {
  engine::SceneObject* row =
      engine::Templates::Instantiate(world(), roadPrefab, &gameObject(), nlohmann::json{{"length", dstBetweenRoadParts}, {"row", static_cast<int>(generatedRoads.size())}});
  if (!row) return nullptr;
  if (auto* start = roadStartPointTr.get()) row->transform().SetLocalScale(start->transform().localScale());
  engine::Handle<engine::SceneObject> handle(row);
  if (std::find(generatedRoads.begin(), generatedRoads.end(), handle) == generatedRoads.end())
    generatedRoads.push_back(handle);
  return row;
}

void LevelEndRoadGenerator::SetLevelEndHexGroupConfig(LevelEndHexGroup& group, const LevelEndRoadPartConfig& config,
                                                      bool spawnEnemy, int level, int levelEndRowIndex) {
  group.SetHexGroupValue(config, spawnEnemy, level, levelEndRowIndex);
}

// Both checks come before the clearing, so a generator without a start point or row template
// leaves the standing road alone.
void LevelEndRoadGenerator::GenerateRoads() {
  if (!roadStartPointTr) {
    LogHelper::Warning("'roadStartPointTr' is not assigned !", engine::Color::Yellow());
    return;
  }
  if (roadPrefab.empty() || !engine::Templates::Has(roadPrefab)) {
    LogHelper::Warning("'roadPrefab' is not assigned !", engine::Color::Yellow());
    return;
  }
  ClearGeneratedRoads();
  const bool popUpShown = SaveManager::LoadValue<bool>(Keys::IS_ARENA_POPUP_SHOWED_FROM_HEX, false);
  engine::SceneObject* last = nullptr;
  for (std::size_t i = 0; i < levelEndRoadPartConfigs.size(); ++i) {
    const int index = static_cast<int>(i);
    engine::SceneObject* row = SpawnNewRoadPart();
    if (!row) return;
    // Parented to the row, so it moves along when the row is positioned below.
    if (index == arenaPopUpDetectorHexGroupIndex && !popUpShown && !arenaPopUpDetector.empty())
      engine::Templates::Instantiate(world(), arenaPopUpDetector, row);
    auto* group = row->GetComponent<LevelEndHexGroup>();
    // Must come before the config is applied, as the local multipliers are looked up by this
    // index.
    if (group) group->spawnIndex = index;
    if (index == 0) {
      lastSpawnedPos = roadStartPointTr->transform().localPosition();
    } else {
      lastSpawnedPos.z += dstBetweenRoadParts;
    }
    row->transform().SetLocalPosition(lastSpawnedPos);
    const LevelEndRoadPartConfig& config = levelEndRoadPartConfigs[i];
    // Counting from 0, rows 2, 5 and 8 are enemy rows, and they get enemy levels 0, 1 and 2.
    const bool enemyRow = enemyEnabled && (index + 1) % 3 == 0;
    if (group) SetLevelEndHexGroupConfig(*group, config, enemyRow, enemyLevel, index);
    if (enemyRow) enemyLevel += 1;
    // These are the raw config values, before multipliers. Endless rows add to them and are
    // multiplied once in their own group; storing the multiplied values would apply the
    // multipliers twice.
    lastGeneratedHexValueX = config.hexObsValues.x;
    lastGeneratedHexValueY = config.hexObsValues.y;
    lastGeneratedHexValueZ = config.hexObsValues.z;
    last = row;
  }
  if (last && !levelEndTarget.empty()) {
    const Vec3 at = last->transform().position() + engine::vec::forward * dstBetweenRoadParts;
    if (engine::SceneObject* end = engine::Templates::Instantiate(world(), levelEndTarget, &gameObject())) {
      end->transform().SetPosition(at);
      end->transform().SetRotation(engine::Identity());
      levelEndTargetInstance = end;
    }
  }
  LogHelper::Warning("ROADS GENERATED!", engine::Color::Yellow());
  EndlessEnableHandleCheck();
  // The level climbs while the rows are built, so it goes back to 0 for the next build.
  enemyLevel = 0;
}

void LevelEndRoadGenerator::EndlessEnableHandleCheck() {
  if (endlessLevelEndEnabled) return;
  // Needs the rows to exist already, as it finds the triggers among the generator's children.
  for (auto* trigger : GetComponentsInChildren<EndlessRoadSpawnerTrigger>())
    trigger->gameObject().SetActive(false);
}

void LevelEndRoadGenerator::SpawnNewPartToEndless() {
  engine::SceneObject* row = SpawnNewRoadPart();
  if (!row) return;
  // The position advances only once a row exists, so a failed spawn leaves no gap in the road.
  lastSpawnedPos.z += dstBetweenRoadParts;
  row->transform().SetLocalPosition(lastSpawnedPos);
  SetHexGroupConfigForEndless(*row);
}

// Raises the stored triple on every call, so the increase adds up: after a last row of 100, 120,
// 140 and a step of 50, the next rows get 150, 170, 190 and then 200, 220, 240. Money and diamonds
// stay constant, and giveDiamond keeps its default of false.
void LevelEndRoadGenerator::SetHexGroupConfigForEndless(engine::SceneObject& endlessRoadPart) {
  lastGeneratedHexValueX += addObsValueForEndless;
  lastGeneratedHexValueY += addObsValueForEndless;
  lastGeneratedHexValueZ += addObsValueForEndless;
  LevelEndRoadPartConfig config;
  config.moneyValues = {constantMoneyValueForEndless, constantMoneyValueForEndless, constantMoneyValueForEndless};
  config.diamondValues = {constantDiamondValueForEndless, constantDiamondValueForEndless,
                          constantDiamondValueForEndless};
  config.hexObsValues = {lastGeneratedHexValueX, lastGeneratedHexValueY, lastGeneratedHexValueZ};
  if (auto* group = endlessRoadPart.GetComponent<LevelEndHexGroup>())
    SetLevelEndHexGroupConfig(*group, config, false, 0, 0);
}

}  // namespace TarnwickPackages::HighScoreLevelEnding
