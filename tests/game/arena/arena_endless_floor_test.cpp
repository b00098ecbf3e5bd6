// The Island battlefield's endless floor in the real game scene: switched on with the visit,
// its checks started with the battle, its rows following the hero walked up the path by the
// stick into the boss area, and the floor off again when the visit ends.
#include <gtest/gtest.h>

#include <cmath>

#include "ArenaVisitFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/arena/ArenaAreaGenerator.h"

namespace {

using arena_visit::ArenaVisitTest;

class EndlessFloorVisitTest : public ArenaVisitTest {
 protected:
  ArenaAreaGenerator* Floor() {
    Battlefield* field = arena->GetCurrentBattleField();
    return field ? field->arenaAreaGenerator.get() : nullptr;
  }
  engine::Vec3 Mid() { return Floor()->midField->transform().position(); }
  // Every tile sits on the 3 x 3 grid around the middle one, rows of largest Z first.
  void ExpectGridAroundMid() {
    const float s = Floor()->arenaAreaDistance;
    const engine::Vec3 mid = Mid();
    ASSERT_EQ(Floor()->arenaAreaContainer.size(), 3u);
    for (int row = 0; row < 3; ++row) {
      const auto& tiles = Floor()->arenaAreaContainer[static_cast<std::size_t>(row)].arenaAreas;
      ASSERT_EQ(tiles.size(), 3u);
      for (int col = 0; col < 3; ++col) {
        const engine::Vec3 p = tiles[static_cast<std::size_t>(col)]->transform().position();
        EXPECT_NEAR(p.x, mid.x + static_cast<float>(col - 1) * s, 1e-3f) << row << "," << col;
        EXPECT_NEAR(p.z, mid.z + static_cast<float>(1 - row) * s, 1e-3f) << row << "," << col;
      }
    }
  }
  void ReleaseStick() {
    world->Service<engine::ui::EventSystem>().PointerUp(engine::Screen::FromNormalizedTopLeft({0.5f, 0.45f}));
    Step();
  }
  void HoldStickUp() {
    auto& events = world->Service<engine::ui::EventSystem>();
    events.PointerDown(engine::Screen::FromNormalizedTopLeft({0.5f, 0.6f}));
    Step();
    events.PointerMove(engine::Screen::FromNormalizedTopLeft({0.5f, 0.45f}));
    Step();
  }
};

TEST_F(EndlessFloorVisitTest, TheIslandsFloorFollowsTheHeroUpThePathRowByRow) {
  Open();
  EnterArena("Coral Isle");
  ArenaAreaGenerator* floor = Floor();
  ASSERT_TRUE(floor) << "the Island asks for an endless floor";
  EXPECT_TRUE(floor->gameObject().activeInHierarchy()) << "switched on with the visit";
  EXPECT_EQ(floor->arenaCharacterTr.get(), &hero->gameObject());
  for (const auto& child : arena->GetCurrentBattleField()->gameObject().children())
    EXPECT_NE(child->name(), "Surroundings") << "the tiles are the sea beyond the field";
  EXPECT_NEAR(Mid().x, 0, 1e-3f);
  EXPECT_NEAR(Mid().z, 0, 1e-3f);
  ExpectGridAroundMid();
  // Before the tap nothing is checked: the hero set far off moves no tile.
  const engine::Vec3 start = hero->transform().position();
  Teleport({0, 0, 45});
  StepSeconds(1.2f);
  EXPECT_EQ(floor->upMoveCount, 0);
  Teleport(start);

  StartBattle();
  hero->SetTirelessStatus(true);
  hero->SetImmortalStatus(true);
  HoldStickUp();
  // Up the path: a row jumps ahead at each tile the hero leaves behind, the hero never
  // further than distanceToMove (and a check period's walk) from the middle tile.
  const float slack = floor->checkPeriod * arena->arenaCharacterMovementController->cachedSpeed + 0.5f;
  for (int i = 0; i < 40 * 10 && hero->transform().position().z < 140; ++i) {
    StepSeconds(0.1f);
    ASSERT_FALSE(arena->IsBattlePaused());
    const engine::Vec3 d = floor->CalculateDistance();
    EXPECT_LE(std::abs(d.z), floor->distanceToMove + slack) << "at z " << hero->transform().position().z;
  }
  const float z = hero->transform().position().z;
  ASSERT_GE(z, 140) << "the walk got stuck";
  EXPECT_EQ(floor->upMoveCount, 2) << "rows moved ahead at z 30 and 90";
  EXPECT_EQ(floor->rightMoveCount, 0) << "the field is narrower than a tile";
  EXPECT_NEAR(Mid().z, 120, 1e-3f);
  ExpectGridAroundMid();
  // The field under it still plays: on up the path into the boss area, which starts the fight.
  for (int i = 0; i < 10 * 10 && !arena->BossFightStarted(); ++i) StepSeconds(0.1f);
  ASSERT_TRUE(arena->BossFightStarted());
  StepSeconds(6);  // the boss's intro holds the controls
  ReleaseStick();
  HoldStickUp();
  StepSeconds(2);
  EXPECT_GT(hero->transform().position().z, 150);
  EXPECT_EQ(floor->upMoveCount, 3) << "a third row once past z 150, inside the boss area";
  ExpectGridAroundMid();

  // The end of the visit switches the floor off with its battlefield.
  arena->FinishBattle();
  EXPECT_FALSE(floor->gameObject().activeSelf());
  StepSeconds(1.3f);
  EXPECT_FALSE(Floor());
}

}  // namespace
