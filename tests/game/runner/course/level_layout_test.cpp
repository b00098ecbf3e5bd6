// Runner level layouts: course objects read from the level file, faults named, and the
// shipped levels built from templates that exist.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "StoreFixture.h"
#include "engine/core/Templates.h"
#include "game/runner/LevelTemplates.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CourseObjectTemplates.h"
#include "game/runner/course/CourseTemplates.h"
#include "game/runner/levelend/LevelEndTemplates.h"

namespace {

// Checks the level layout loader in two ways: small JSON texts written to a temporary directory
// test how objects are read and how faults are reported, while the shipped level file is checked
// as content. The content tests collect template names and field values over all levels and
// compare them with what the game must show. The last test ties the remote level order and the
// level list to that same file, so a level added, removed or renamed in one place has to be
// changed in the others too.
std::string Write(const testing_support::TempDir& dir, const std::string& text) {
  const std::string path = (dir.path() / "levels.json").string();
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the loader opens the file.
  std::ofstream(path) << text;
  return path;
}

TEST(LevelLayoutTest, CourseObjectsAreReadWithTheirTemplatePlaceAndFields) {
  testing_support::TempDir dir;
  std::string error;
  auto levels = LoadRunnerLevelLayouts(
      Write(dir, R"([{"name": "L", "objects": [{"template": "CollectableSword", "position": [1, 0, 12],
                     "fields": {"damage": 4}}, {"template": "LevelEndGoal"}]}])"),
      error);
  ASSERT_EQ(levels.size(), 1u) << error;
  ASSERT_EQ(levels[0].objects.size(), 2u);
  EXPECT_EQ(levels[0].objects[0].templateName, "CollectableSword");
  EXPECT_EQ(levels[0].objects[0].position, engine::Vec3(1, 0, 12));
  EXPECT_EQ(levels[0].objects[0].fields["damage"], 4);
  // The second object gives no fields, yet gets a JSON object rather than null; code that reads
  // fields with value() relies on this, as value() throws on anything but an object.
  EXPECT_TRUE(levels[0].objects[1].fields.is_object());
}

TEST(LevelLayoutTest, AMalformedObjectIsAnErrorNamingIt) {
  testing_support::TempDir dir;
  // Each text has one fault, paired with the part of the message that must point to it by level
  // index, object index and key.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"name": "L", "objects": {}}])", "[0].objects must be a list"},
      {R"([{"name": "L", "objects": [{"position": [0, 0, 0]}]}])", "[0].objects[0].template is missing"},
      {R"([{"name": "L", "objects": [{"template": "X", "position": [0, 0]}]}])", "[0].objects[0].position"},
      {R"([{"name": "L", "objects": [{"template": "X", "fields": 3}]}])", "[0].objects[0].fields"},
  };
  for (auto [text, where] : cases) {
    std::string error;
    // One bad object empties the whole result; the levels are not loaded in part.
    EXPECT_TRUE(LoadRunnerLevelLayouts(Write(dir, text), error).empty()) << text;
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}

TEST(LevelLayoutTest, TheFirstTwoLevelsArePlayableAndEveryTemplateTheyNameExists) {
  // Has can only find templates that are registered, so this must come before the check of the
  // names.
  runner_templates::Register();
  std::string error;
  auto levels = LoadRunnerLevelLayouts(std::string(TARNWICK_ASSETS_DIR) + "/levels/levels.json", error);
  // Stops the test here if the file did not load, because levels[0] and levels[1] are indexed
  // below.
  ASSERT_GE(levels.size(), 2u) << error;
  for (const auto& level : levels)
    for (const auto& o : level.objects) EXPECT_TRUE(engine::Templates::Has(o.templateName)) << o.templateName;
  auto count = [](const RunnerLevelLayout& l, const char* name) {
    int n = 0;
    // The comparison gives a bool, which adds 1 for each match.
    for (const auto& o : l.objects) n += o.templateName == name;
    return n;
  };
  for (int i : {0, 1}) {
    EXPECT_GE(count(levels[i], runner_templates::kCollectableSword), 3) << i;
    EXPECT_GE(count(levels[i], runner_templates::kCountObstacle), 3) << i;
  }
  // Every level ends in its level-end road; the second one's road leads to the level-end sword.
  for (std::size_t i = 0; i < levels.size(); ++i)
    EXPECT_EQ(count(levels[i], level_end_templates::kLevelEndRoad), 1) << i;
  for (const auto& o : levels[1].objects) {
    if (o.templateName == level_end_templates::kLevelEndRoad) {
      // A road without an end field reads as an empty string and so fails here instead of being
      // passed over.
      EXPECT_EQ(o.fields.value("end", std::string()), level_end_templates::kLevelEndSwordArea);
    }
  }
}

// Falls back both when the key is absent and when its value is not a string; value() would throw
// in the second case.
std::string Text(const nlohmann::json& fields, const char* key, const char* fallback) {
  return fields.contains(key) && fields[key].is_string() ? fields[key].get<std::string>() : fallback;
}

// The set as a whole shows the player every course object, every gate kind with its
// mysterious, breakable and bamboo forms, and every road enemy kind.
TEST(LevelLayoutTest, TheShippedSetPlacesEveryCourseObjectInEveryKind) {
  std::string error;
  const auto levels = LoadRunnerLevelLayouts(std::string(TARNWICK_ASSETS_DIR) + "/levels/levels.json", error);
  ASSERT_GE(levels.size(), 10u) << error;
  std::set<std::string> placed, gates, enemies, chests, breakables, strips;
  // The two flags start opposite because one needs a single level with bamboo to become true,
  // while the other must hold for every level with a conveyor and turns false at the first that
  // breaks it.
  bool bamboo = false, conveyorWithRoad = true;
  for (const auto& level : levels) {
    // Kept per level, since a conveyor needs a road generator in its own level; one placed in some
    // other level does not help.
    std::set<std::string> here;
    for (const auto& o : level.objects) {
      here.insert(o.templateName);
      const auto& f = o.fields;
      if (o.templateName == course_templates::kIncrementalGate) {
        // A gate that leaves out its kind counts as Range. Mysterious gates add a second entry
        // such as "hiding Range", so the set holds hidden kinds apart from open ones.
        gates.insert(Text(f, "gateType", "Range"));
        if (Text(f, "gateType", "") == "Mysterious") gates.insert("hiding " + Text(f, "mysteriousGateType", "Range"));
        if (f.value("breakable", false)) breakables.insert(Text(f, "breakableType", "Stone"));
        bamboo = bamboo || f.contains("bamboo");
      }
      if (o.templateName == course_templates::kRoadEnemy) enemies.insert(Text(f, "enemyType", "SwordAndShield"));
      if (o.templateName == course_templates::kPatrolChest) chests.insert(Text(f, "chestType", "ChainedChest"));
      // A strip without an amount counts as 3, so it is entered as speeding up.
      if (o.templateName == course_templates::kSpeedStrip) strips.insert(f.value("addSpeedAmount", 3) < 0 ? "-" : "+");
    }
    if (here.count(course_templates::kSwordConveyor)) conveyorWithRoad &= here.count(course_templates::kRoadGenerator) > 0;
    placed.insert(here.begin(), here.end());
  }
  for (const char* name :
       {runner_templates::kCollectableSword, runner_templates::kCountObstacle, course_templates::kIncrementalGate, course_templates::kRoadEnemy, course_templates::kPatrolBarrel,
        course_templates::kPatrolChest, course_templates::kPatrolGoblin, course_templates::kEmptyArmorStand,
        course_templates::kBlockTower, course_templates::kEnemyHorde, course_templates::kMovingEnemy,
        course_templates::kHammerStand, course_templates::kRoadGenerator, course_templates::kSpeedStrip,
        course_templates::kSwordConveyor, course_templates::kConveyorSword, course_templates::kSwordCollector})
    EXPECT_TRUE(placed.count(name)) << name << " is in no level";
  for (const char* kind :
       {"Range", "Damage", "FireRate", "Time", "Mysterious", "DoubleSword", "Aura", "OrbitalOrb"})
    EXPECT_TRUE(gates.count(kind)) << kind << " gate";
  // The eight kinds checked above make 8, so two different hidden kinds bring the set to 10.
  EXPECT_GE(gates.size(), 10u) << "mysterious gates hide more than one kind";
  // Compared as whole sets, so a misspelt or new kind in the level file fails here as well as a
  // missing one.
  EXPECT_EQ(breakables, (std::set<std::string>{"Stone", "Wood"}));
  EXPECT_TRUE(bamboo);
  EXPECT_EQ(enemies, (std::set<std::string>{"SwordAndShield", "Spear", "Spinning"}));
  EXPECT_EQ(chests, (std::set<std::string>{"ChainedChest", "LootBox"}));
  EXPECT_EQ(strips, (std::set<std::string>{"+", "-"}));
  EXPECT_TRUE(conveyorWithRoad) << "a conveyor's belt is laid by the level's road builder";
}

// The remote default level order plays the shipped levels, each switched on.
TEST(LevelLayoutTest, TheDefaultLevelOrderPointsAtTheShippedLevels) {
  std::string error;
  const auto levels = LoadRunnerLevelLayouts(std::string(TARNWICK_ASSETS_DIR) + "/levels/levels.json", error);
  std::ifstream in(std::string(TARNWICK_ASSETS_DIR) + "/remote/levelConfig.json");
  // With exceptions off, a missing or malformed file gives a discarded value, which the is_object
  // check then catches.
  const auto order = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(order.is_object());
  const int count = static_cast<int>(levels.size());
  EXPECT_EQ(order["levelConfigs"].size(), levels.size());
  for (const auto& entry : order["levelConfigs"]) {
    EXPECT_TRUE(entry["isEnabled"].get<bool>()) << entry.dump();
    // Level numbers count from 1, so the highest valid number equals the count of levels.
    EXPECT_GE(entry["levelNumber"].get<int>(), 1);
    EXPECT_LE(entry["levelNumber"].get<int>(), count);
  }
  EXPECT_GE(order["levelToLoopFrom"].get<int>(), 1);
  EXPECT_LE(order["levelToLoopFrom"].get<int>(), count);
  std::ifstream assets(std::string(TARNWICK_ASSETS_DIR) + "/data/GameLevels.json");
  const auto listed = nlohmann::json::parse(assets, nullptr, false);
  // Must stop the test on a mismatch, because the loop below indexes both lists together and
  // expects the names in the same order.
  ASSERT_EQ(listed.size(), levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(listed[i]["levelPrefab"], levels[i].name);
}

}  // namespace
