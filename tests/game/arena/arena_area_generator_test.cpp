#include "game/arena/ArenaAreaGenerator.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/Transform.h"

namespace {

// A 3 x 3 floor of 40 m tiles around the origin, a hero, and a generator checking every 0.5 s.
class EndlessFloorTest : public testing_support::WorldTest {
 protected:
  engine::SceneObject* hero = nullptr;
  ArenaAreaGenerator* floor = nullptr;
  std::vector<engine::Vec3> initial;
  std::vector<engine::SceneObject*> tiles;

  void SetUp() override {
    hero = world.CreateObject("Hero");
    auto* root = world.CreateObject("EndlessFloor");
    root->SetActive(false);
    floor = root->AddComponent<ArenaAreaGenerator>();
    floor->arenaAreaDistance = 40;
    floor->distanceToMove = 20;
    floor->checkPeriod = 0.5f;
    floor->arenaCharacterTr = hero;
    for (float z : {40.f, 0.f, -40.f}) {
      ArenaAreaList row;
      for (float x : {-40.f, 0.f, 40.f}) {
        auto* tile = world.CreateObject("Tile");
        tile->transform().SetPosition({x, 0, z});
        row.arenaAreas.push_back(tile);
        tiles.push_back(tile);
        initial.push_back({x, 0, z});
      }
      floor->arenaAreaContainer.push_back(row);
    }
    root->SetActive(true);
    Step();
  }
  void HeroAt(engine::Vec3 p) { hero->transform().SetPosition(p); }
  engine::Vec3 Mid() const { return floor->midField->transform().position(); }
  void ExpectInitialLayout() {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      EXPECT_FLOAT_EQ(tiles[i]->transform().position().x, initial[i].x) << "tile " << i;
      EXPECT_FLOAT_EQ(tiles[i]->transform().position().z, initial[i].z) << "tile " << i;
    }
  }
};

TEST_F(EndlessFloorTest, AHeroExactlyAtTheLimitMovesNothingAndOnePastItMovesOneColumnPerCheck) {
  floor->StartEndlessMapRoutine();
  HeroAt({20, 0, -20});
  StepSeconds(1.1f);
  EXPECT_EQ(floor->rightMoveCount, 0);
  EXPECT_EQ(floor->upMoveCount, 0);
  ExpectInitialLayout();

  // Running straight along +X, three tile widths away: one column a check, never more.
  HeroAt({120, 0, 0});
  StepSeconds(0.55f);
  EXPECT_EQ(floor->rightMoveCount, 1);
  EXPECT_FLOAT_EQ(Mid().x, 40);
  StepSeconds(0.5f);
  EXPECT_EQ(floor->rightMoveCount, 2);
  EXPECT_FLOAT_EQ(Mid().x, 80);
  // The column left behind went to the far side: every row still spans three tiles in order.
  const auto& row = floor->arenaAreaContainer[0].arenaAreas;
  EXPECT_FLOAT_EQ(row[0]->transform().position().x, 40);
  EXPECT_FLOAT_EQ(row[2]->transform().position().x, 120);
}

TEST_F(EndlessFloorTest, ADiagonalStrayIsFollowedXFirstOneMoveACheck) {
  floor->StartEndlessMapRoutine();
  HeroAt({30, 0, -30});
  StepSeconds(0.55f);
  EXPECT_EQ(floor->rightMoveCount, 1);
  EXPECT_EQ(floor->upMoveCount, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(floor->upMoveCount, -1);
  EXPECT_FLOAT_EQ(Mid().z, -40);
  // The row moved down is now the last row, 120 m below where it stood.
  EXPECT_FLOAT_EQ(floor->arenaAreaContainer[2].arenaAreas[0]->transform().position().z, -80);
}

TEST_F(EndlessFloorTest, EnablingAgainUndoesEveryMoveAndZeroesTheCounters) {
  for (int i = 0; i < 3; ++i) floor->MoveFieldToHorizontally(true);
  for (int i = 0; i < 2; ++i) floor->MoveFieldToVertically(true);
  floor->StartEndlessMapRoutine();
  floor->ArenaAreaGeneratorEnabled(false);
  EXPECT_EQ(floor->rightMoveCount, 3) << "the counters survive a disable";
  floor->ArenaAreaGeneratorEnabled(true);
  EXPECT_EQ(floor->rightMoveCount, 0);
  EXPECT_EQ(floor->upMoveCount, 0);
  ExpectInitialLayout();
  EXPECT_FLOAT_EQ(Mid().x, 0);
  EXPECT_FLOAT_EQ(Mid().z, 0);
  // The reset stopped the checks: a stray hero moves nothing until they are started again.
  HeroAt({100, 0, 0});
  StepSeconds(1.1f);
  EXPECT_EQ(floor->rightMoveCount, 0);
}

TEST_F(EndlessFloorTest, DisablingDestroysTheSpawnedBossArea) {
  auto* boss = world.CreateObject("SpawnedBossArea");
  floor->spawnedBossArea = boss;
  floor->ArenaAreaGeneratorEnabled(false);
  Step();
  EXPECT_FALSE(floor->spawnedBossArea);
}

}  // namespace
