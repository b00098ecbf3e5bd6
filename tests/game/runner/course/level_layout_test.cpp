// Runner level layouts: course objects read from the level file, faults named, and the
// shipped levels built from templates that exist.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreFixture.h"
#include "engine/core/Templates.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CourseObjectTemplates.h"
#include "game/runner/levelend/LevelEndTemplates.h"
#include "game/runner/course/LevelTemplates.h"

namespace {

std::string Write(const testing_support::TempDir& dir, const std::string& text) {
  const std::string path = (dir.path() / "levels.json").string();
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
  EXPECT_TRUE(levels[0].objects[1].fields.is_object());
}

TEST(LevelLayoutTest, AMalformedObjectIsAnErrorNamingIt) {
  testing_support::TempDir dir;
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"name": "L", "objects": {}}])", "[0].objects must be a list"},
      {R"([{"name": "L", "objects": [{"position": [0, 0, 0]}]}])", "[0].objects[0].template is missing"},
      {R"([{"name": "L", "objects": [{"template": "X", "position": [0, 0]}]}])", "[0].objects[0].position"},
      {R"([{"name": "L", "objects": [{"template": "X", "fields": 3}]}])", "[0].objects[0].fields"},
  };
  for (auto [text, where] : cases) {
    std::string error;
    EXPECT_TRUE(LoadRunnerLevelLayouts(Write(dir, text), error).empty()) << text;
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}

TEST(LevelLayoutTest, TheFirstTwoLevelsArePlayableAndEveryTemplateTheyNameExists) {
  runner_templates::Register();
  std::string error;
  auto levels = LoadRunnerLevelLayouts(std::string(TARNWICK_ASSETS_DIR) + "/levels/levels.json", error);
  ASSERT_GE(levels.size(), 2u) << error;
  for (const auto& level : levels)
    for (const auto& o : level.objects) EXPECT_TRUE(engine::Templates::Has(o.templateName)) << o.templateName;
  auto count = [](const RunnerLevelLayout& l, const char* name) {
    int n = 0;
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
      EXPECT_EQ(o.fields.value("end", std::string()), level_end_templates::kLevelEndSwordArea);
    }
  }
}

}  // namespace
