// Battlefields as data: every shipped layout reads and serves the battlefield configs, and a
// broken one is refused at load with the file and the field named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/arena/BattlefieldLayout.h"
#include "game/data/AssetLibrary.h"
#include "game/data/BattlefieldConfigSO.h"

namespace {

// The smallest layout the tests share, without a boss and without an endless floor, as both are
// optional. Each call parses a new object, so a test may damage its copy freely. The numbers keep
// the order the parser asks for: the finish at z 100 lies ahead of the gate at -4, and each min
// clamp lies below its max.
nlohmann::json Valid() {
  return nlohmann::json::parse(R"({
    "templates": ["TestField"], "arenaType": "Mountain", "startGate": [0, 0, -4],
    "mapPoints": [{"type": "sideRoad", "position": [5, 0, 20]}, {"type": "skill", "position": [-5, 0, 40], "skillPointID": 3},
                  {"type": "finish", "position": [0, 0, 100]}],
    "finishPoint": [0, 0, 100],
    "bossArea": {"minClampPointX": [-10, 0, 110], "maxClampPointX": [10, 0, 110], "minClampPointZ": [0, 0, 100],
                 "maxClampPointZ": [0, 0, 120], "triggerPosition": [0, 1, 102], "doorPosition": [0, 0, 99]},
    "enemyRoot": {"enemies": [{"enemyAsset": "viking_Lv1", "position": [0, 0, 30]}]},
    "props": [{"kind": "pine", "position": [12, 0, 10]}]
  })");
}

// Ties the two data sets together: a config names its layout through battlefieldPrefab, and both
// must state the same arena type. A name without a layout gives null and not an error.
TEST(BattlefieldLayoutTest, EveryShippedBattlefieldConfigHasALayoutOfItsArenaType) {
  for (const auto& config : AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields)) {
    const BattlefieldLayout* layout = FindShippedBattlefieldLayout(config.battlefieldPrefab);
    ASSERT_TRUE(layout) << config.battlefieldPrefab;
    EXPECT_EQ(layout->arenaType, config.arenaType) << config.battlefieldPrefab;
    EXPECT_FALSE(layout->enemies.empty());
    EXPECT_GT(layout->finishPoint.z, 0);
  }
  EXPECT_EQ(FindShippedBattlefieldLayout("NoSuchField"), nullptr);
}

// The layout goes through text, as a file's content would. It also pins what absence means: no
// boss entry and no endless floor entry leave both flags false.
TEST(BattlefieldLayoutTest, AValidLayoutReadsItsPointsBossAreaAndEnemies) {
  const BattlefieldLayout l = ParseBattlefieldLayout(Valid().dump(), "test.json");
  EXPECT_EQ(l.arenaType, ArenaType::Mountain);
  ASSERT_EQ(l.mapPoints.size(), 3u);
  EXPECT_EQ(l.mapPoints[1].mapPointType, MapPointType::skill);
  EXPECT_EQ(l.mapPoints[1].skillPointID, 3);
  // The clamp markers are whole points, of which the Z pair counts along z, so the z component is
  // the one to look at.
  EXPECT_FLOAT_EQ(l.bossArea.maxClampPointZ.z, 120);
  ASSERT_EQ(l.enemies.size(), 1u);
  EXPECT_EQ(l.enemies[0].enemyAsset, "viking_Lv1");
  EXPECT_FALSE(l.hasBoss);
  EXPECT_FALSE(l.hasEndlessFloor);
  // Only the Island of the shipped fields has an endless floor.
  for (const auto& shipped : ShippedBattlefieldLayouts())
    EXPECT_EQ(shipped.hasEndlessFloor, shipped.arenaType == ArenaType::Island) << shipped.file;
  const BattlefieldLayout* island = FindShippedBattlefieldLayout("IslandBattlefield");
  ASSERT_TRUE(island);
  // The three numbers are pinned because they decide how the floor follows the hero; a change to
  // the shipped Island data must be made here too.
  EXPECT_FLOAT_EQ(island->endlessFloor.arenaAreaDistance, 60);
  EXPECT_FLOAT_EQ(island->endlessFloor.distanceToMove, 30);
  EXPECT_FLOAT_EQ(island->endlessFloor.checkPeriod, 0.5f);
}

// Each case makes one change to a valid layout and expects the error to carry the path of that
// very field.
TEST(BattlefieldLayoutTest, ABrokenLayoutIsRefusedNamingTheField) {
  struct Case {
    const char* what;
    // Edits the parsed layout in place before it is turned back into text.
    std::function<void(nlohmann::json&)> breakIt;
    const char* field;
  };
  // Paths count list entries from 0, so mapPoints[1] is the skill point. An enemy without its
  // asset is reported as the enemy and not as the missing key. The crossed markers put the min at
  // x 20 against a max of 10, and the finish at -5 falls behind the gate at -4.
  const Case cases[] = {
      {"no enemy root", [](nlohmann::json& j) { j.erase("enemyRoot"); }, "enemyRoot"},
      {"enemy root without its list", [](nlohmann::json& j) { j["enemyRoot"] = nlohmann::json::object(); },
       "enemyRoot.enemies"},
      {"an enemy without its asset", [](nlohmann::json& j) { j["enemyRoot"]["enemies"][0].erase("enemyAsset"); },
       "enemyRoot.enemies[0]"},
      {"an unknown point type", [](nlohmann::json& j) { j["mapPoints"][1]["type"] = "shop"; }, "mapPoints[1].type"},
      {"a finish behind the start", [](nlohmann::json& j) { j["finishPoint"] = {0, 0, -5}; }, "finishPoint"},
      {"no boss area", [](nlohmann::json& j) { j.erase("bossArea"); }, "bossArea"},
      {"crossed clamp markers", [](nlohmann::json& j) { j["bossArea"]["minClampPointX"] = {20, 0, 110}; },
       "bossArea.minClampPointX"},
      {"an unknown prop", [](nlohmann::json& j) { j["props"][0]["kind"] = "castle"; }, "props[0].kind"},
      {"an unknown arena type", [](nlohmann::json& j) { j["arenaType"] = "Desert"; }, "arenaType"},
      {"a short vector", [](nlohmann::json& j) { j["startGate"] = {0, 0}; }, "startGate"},
      {"an endless floor of no tile size", [](nlohmann::json& j) { j["endlessFloor"] = {{"arenaAreaDistance", 0}}; },
       "endlessFloor.arenaAreaDistance"},
      {"an endless floor that never checks",
       [](nlohmann::json& j) { j["endlessFloor"] = {{"checkPeriod", -1}}; }, "endlessFloor.checkPeriod"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that one case's damage cannot hide the next one's.
    nlohmann::json j = Valid();
    c.breakIt(j);
    try {
      ParseBattlefieldLayout(j.dump(), "broken.json");
      // Reached when the parser let the broken layout through; the loop then goes on to the
      // remaining cases.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), "broken.json") << c.what;
      EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
    }
  }
  // Text that is no JSON at all must surface as the same AssetError and not as the JSON library's
  // own exception.
  EXPECT_THROW(ParseBattlefieldLayout("{not json", "broken.json"), AssetError);
}

}  // namespace
