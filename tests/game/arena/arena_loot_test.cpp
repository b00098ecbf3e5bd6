/*
 * Runs the arena's loot in a stepped test world: a piece is taken from the LootController, wired
 * by hand to a fake hero and a CurrencyManager, dropped, and stepped until it is collected. The
 * first tests follow single pieces; the last two run a BossLootChest, which gets its pieces
 * through the same controller and ends on the result panel. What a piece paid is read as the
 * difference between the balance before and after.
 */
#include "game/arena/ArenaLoot.h"

#include <gtest/gtest.h>

#include "ArenaFakes.h"
#include "CurrencyFixture.h"
#include "engine/core/Random.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/foundation/GamePart.h"

namespace {

class ArenaLootTest : public testing_support::CurrencyTest {
 protected:
  engine::di::Container container;
  arena_fakes::FakeHero hero;
  CurrencySystem::CurrencyManager* currencies = nullptr;
  LootController* loot = nullptr;

  void SetUp() override {
    CurrencyTest::SetUp();
    currencies = MakeManager();
    hero.t = &world.CreateObject("Hero")->transform();
    // The hero stands ten units from the origin, while the pieces are dropped near it, so a
    // diamond is collected only by being pulled and never by lying where it fell.
    hero.t->SetPosition({0, 0, 10});
    GamePart scene{world, container};
    world.Build([&] { loot = &InstallArenaLoot(scene); });
    Step();
  }
  // A piece wired as injection would wire it.
  template <class L>
  L* Wire(LootBase* piece) {
    // The piece is used before the cast, so it must not be null. The hero goes to the base class
    // and is set for every kind; only the currency manager needs the exact type.
    piece->arenaCharacterController = &hero;
    auto* l = dynamic_cast<L*>(piece);
    // A piece of another kind gives null and is left without a manager, which lets a caller try
    // several kinds on the same piece.
    if (l) l->currencyManager = currencies;
    return l;
  }
};

TEST_F(ArenaLootTest, ARowDropsWhenTheRollIsAtMostItsChance) {
  // A fixed seed keeps the counts the same at each run.
  engine::Random::Seed(7);
  struct Case {
    // The bounds fit a whole roll from 0 to 99 that drops when it is at most the chance: chance 0
    // still drops about 100 times in 10000, 50 about 5100 times, and 99 already drops every time.
    int chance, least, most;
  } cases[] = {{0, 50, 160}, {50, 4700, 5500}, {99, 10000, 10000}, {100, 10000, 10000}};
  for (const Case& c : cases) {
    int drops = 0;
    for (int i = 0; i < 10000; ++i) drops += LootController::RollDrops({&DiamondLootConfig(), 1, c.chance}) ? 1 : 0;
    EXPECT_GE(drops, c.least) << c.chance;
    EXPECT_LE(drops, c.most) << c.chance;
  }
  EXPECT_EQ(loot->Take({nullptr, 1, 100}, {0, 0, 0}), nullptr) << "a row without a kind is skipped";
}

TEST_F(ArenaLootTest, ADiamondIsPulledToTheHeroAndPaysItsTruncatedValueOnce) {
  const float before = currencies->GetCurrentDiamondAmount();
  auto* piece = Wire<DiamondLoot>(loot->Take({&DiamondLootConfig(), 2.7f, 100}, {0, 0, 0}));
  ASSERT_NE(piece, nullptr);
  piece->Drop({&DiamondLootConfig(), 2.7f, 100}, {1, 0, 0});
  StepSeconds(0.4f);
  EXPECT_FALSE(piece->isMoveToTarget) << "the pull starts after its delay";
  StepSeconds(3);
  EXPECT_TRUE(piece->IsCollected());
  // The value 2.7 is cut to 2, not rounded to 3.
  EXPECT_FLOAT_EQ(currencies->GetCurrentDiamondAmount(), before + 2);
  EXPECT_FLOAT_EQ(currencies->GetDiamondInLevel(), 2) << "counted for the visit";
  // The hero's trigger relay reports it again on the steps it stays: nothing more is paid.
  piece->CollectOnce();
  piece->CollectOnce();
  EXPECT_FLOAT_EQ(currencies->GetCurrentDiamondAmount(), before + 2);
  EXPECT_EQ(loot->ActiveCount(), 0);
  // The pool hands the same object out again, fresh.
  auto* again = loot->Take({&DiamondLootConfig(), 1, 100}, {0, 0, 0});
  EXPECT_EQ(again, piece);
  EXPECT_FALSE(again->IsCollected());
  // Take was given a row, yet the piece holds none: a reused piece must not keep the row of its
  // last drop.
  EXPECT_FALSE(again->loot.has_value());
}

TEST_F(ArenaLootTest, SpoilsFromAnEnemyArePaidWhereTheyLieAfterTheDelay) {
  const float before = currencies->GetCurrentSpoilsOfWarAmount();
  auto* piece = Wire<SpoilsOfWarLoot>(loot->Take({&SpoilsOfWarLootConfig(), 3, 100}, {4, 0, 0}));
  ASSERT_NE(piece, nullptr);
  piece->Drop({&SpoilsOfWarLootConfig(), 3, 100}, {5, 0, 0});
  // The wait is the piece's own delay and a few frames more, too short to hide a flight to the
  // hero.
  StepSeconds(piece->moveToTargetDelay + 0.05f);
  EXPECT_TRUE(piece->IsCollected());
  EXPECT_FLOAT_EQ(currencies->GetCurrentSpoilsOfWarAmount(), before + 3);
  EXPECT_FALSE(piece->isMoveToTarget) << "no flight to the hero";
}

TEST_F(ArenaLootTest, AnEmptyChestStillOpensMovesTheCameraBackAndShowsTheCompletePanel) {
  ArenaResultPanels panels;
  BossLootChest* chest = nullptr;
  world.Build([&] {
    GamePart scene{world, container};
    panels = InstallArenaResultPanels(scene);
    auto* field = world.CreateObject("Battlefield");
    chest = &BuildBossLootChest(scene, *field, {0, 0, 20});
  });
  chest->lootController = loot;
  chest->arenaCompletePanelView = panels.complete;
  chest->chestLootList.clear();
  Step();
  chest->StartChestLootSpawnRoutine(0.5f);
  chest->StartChestLootSpawnRoutine(0.5f);  // a second start while it runs does nothing
  StepSeconds(0.6f);
  EXPECT_TRUE(chest->chestCamera->gameObject().activeSelf());
  // The two stretches of time bracket the end of the routine: here the camera has gone back but
  // the panel is still hidden, and about three seconds later it is shown.
  StepSeconds(chest->chestCameraZoomInTransitionTime + chest->chestOpenTime + 0.9f);
  EXPECT_TRUE(chest->Opened());
  EXPECT_FALSE(chest->chestCamera->gameObject().activeSelf());
  EXPECT_FALSE(panels.complete->gameObject().activeSelf());
  StepSeconds(3.1f);
  EXPECT_TRUE(panels.complete->gameObject().activeSelf());
}

TEST_F(ArenaLootTest, TheChestsLootFliesToTheHeroPieceByPieceAndIsPaidOnce) {
  BossLootChest* chest = nullptr;
  world.Build([&] {
    GamePart scene{world, container};
    auto* field = world.CreateObject("Battlefield");
    chest = &BuildBossLootChest(scene, *field, {0, 0, 20});
  });
  chest->lootController = loot;
  chest->arenaCharacterController = &hero;
  chest->chestLootList = {{&DiamondLootConfig(), 5, 100}, {&SpoilsOfWarLootConfig(), 4, 100}, {nullptr, 9, 100}};
  Step();
  const float diamonds = currencies->GetCurrentDiamondAmount(), spoils = currencies->GetCurrentSpoilsOfWarAmount();
  chest->StartChestLootSpawnRoutine(0);
  StepSeconds(chest->chestCameraZoomInTransitionTime + 0.05f);
  ASSERT_EQ(chest->spawnedLootList.size(), 2u) << "the row without a kind is skipped";
  // Each piece is offered as both kinds; the wrong cast does nothing and the right one sets the
  // manager. This has to come before the pieces reach the hero, since that is when they pay.
  for (auto& piece : chest->spawnedLootList) Wire<DiamondLoot>(piece.get()), Wire<SpoilsOfWarLoot>(piece.get());
  chest->SpawnLoot();  // the open clip's event again: nothing more spills
  EXPECT_EQ(chest->spawnedLootList.size(), 2u);
  // Long enough for both pieces to leave one after the other and arrive.
  StepSeconds(6);
  EXPECT_FLOAT_EQ(currencies->GetCurrentDiamondAmount(), diamonds + 5);
  EXPECT_FLOAT_EQ(currencies->GetCurrentSpoilsOfWarAmount(), spoils + 4) << "the chest's spoils fly like the rest";
  EXPECT_EQ(loot->ActiveCount(), 0);
}

}  // namespace
