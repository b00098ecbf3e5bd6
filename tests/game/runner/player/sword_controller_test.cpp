// The player's swords: holders filled in the merge ring's order, the weakest replaced only by a
// stronger sword, the capacity text and feedback, and the per-level clearing report.
#include "RunnerFixture.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/SwordArea.h"
#include "game/runner/player/SwordHolder.h"

namespace {

using testing_support::RunnerTest;

// Swords are offered through CollectSingleSword, without moving the player into them, so each test
// controls the exact order of arrival.
class SwordControllerTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    MinDamages() = {1, 5, 10, 20, 35, 55, 80, 110, 150, 200, 260, 330, 400, 500, 600};
  }
  SwordHolder* Holder(int i) { return swords().swordHolderList[static_cast<std::size_t>(i)].get(); }
  // The result is null for a free holder, and also when the holder has something other than a
  // collectable sword.
  CollectableSword* HeldAt(int i) { return dynamic_cast<CollectableSword*>(Holder(i)->sword.get()); }
  CollectableSword* Collect(int damage) {
    CollectableSword* s = LaySword(damage);
    swords().CollectSingleSword(*s);
    return s;
  }
  // Feedback already marked for destruction is not counted, so the number is what still floats on
  // screen.
  int FeedbackCount() {
    int n = 0;
    for (auto* f : world.FindObjectsOfType<SwordCapacityFeedback>()) n += f->IsBeingDestroyed() ? 0 : 1;
    return n;
  }
};

// The first sword goes to the holder named first in the order, 2, and the next to holder 0, not to
// the lowest free index.
TEST_F(SwordControllerTest, HoldersFillInTheMergeRingsOrder) {
  board->unlocked = 3;
  swords().swordOrderIndex = {2, 0, 1, 3, 4, 5, 6, 7};
  CollectableSword* first = Collect(5);
  CollectableSword* second = Collect(6);
  EXPECT_EQ(HeldAt(2), first);
  EXPECT_EQ(HeldAt(0), second);
  EXPECT_EQ(swords().HeldCount(), 2);
}

// The holders contain 5, 3, 3 when the 4 arrives, and it takes the place of the first 3, at holder
// 1. HeldDamages still reads 5, 3, 4, because it follows the order of collecting and the newcomer
// goes to the end.
TEST_F(SwordControllerTest, AtCapacityOnlyAStrongerSwordReplacesTheFirstWeakest) {
  board->unlocked = 3;
  Collect(5);
  CollectableSword* firstThree = Collect(3);
  CollectableSword* secondThree = Collect(3);
  CollectableSword* four = Collect(4);
  EXPECT_EQ(HeldAt(1), four);
  EXPECT_EQ(HeldAt(2), secondThree);
  EXPECT_FALSE(firstThree->canDamage);  // dropped
  EXPECT_EQ(swords().HeldDamages(), (std::vector<int>{5, 3, 4}));
  StepSeconds(5.1f);
  EXPECT_EQ(world.FindObjectsOfType<CollectableSword>().size(), 3u);  // the replaced one is gone

  // A 3 only equals the weakest held sword, and a tie is refused: the sword stays uncollected and
  // the capacity feedback appears.
  CollectableSword* refused = Collect(3);
  EXPECT_EQ(swords().HeldDamages(), (std::vector<int>{5, 3, 4}));
  EXPECT_FALSE(refused->isCollected);
  EXPECT_EQ(FeedbackCount(), 1);
  Collect(2);  // refused again while the feedback still floats: no second one
  EXPECT_EQ(FeedbackCount(), 1);
  StepSeconds(3.6f);
  EXPECT_EQ(FeedbackCount(), 0);
}

// Two collected swords plus the two in the hands give 4, and four unlocked places plus the same
// two give the limit of 6. At 6/6 the text turns from white to red.
TEST_F(SwordControllerTest, TheCapacityTextCountsTheHandSwordsOnBothSides) {
  board->unlocked = 4;
  Collect(5);
  Collect(6);
  swords().EnableDoubleSword();
  EXPECT_EQ(swords().swordCapacityText->text(), "4/6");
  EXPECT_EQ(swords().swordCapacityText->color(), (engine::Color{1, 1, 1, 1}));
  Collect(7);
  Collect(8);
  EXPECT_EQ(swords().swordCapacityText->text(), "6/6");
  EXPECT_EQ(swords().swordCapacityText->color(), (engine::Color{1, 0, 0, 1}));
}

// Of 350, 400 and 500 the minimum is 350, which is reported as 300, while the maximum goes out
// unchanged.
TEST_F(SwordControllerTest, ClearingReportsTheMinimumCappedAtThreeHundredAndTheMaximum) {
  board->unlocked = 3;
  Collect(350);
  Collect(400);
  Collect(500);
  swords().ClearCollectedSwords();
  auto events = Events("sword_data");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(Param(events[0], "data_type"), "min_sword_damage");
  EXPECT_EQ(Param(events[0], "damage"), "300");
  EXPECT_EQ(Param(events[1], "data_type"), "max_sword_damage");
  EXPECT_EQ(Param(events[1], "damage"), "500");
  EXPECT_EQ(Param(events[0], "play_scene_type"), "Runner");
  EXPECT_EQ(swords().HeldCount(), 0);

  swords().ClearCollectedSwords();  // nothing held: nothing sent
  EXPECT_EQ(Events("sword_data").size(), 2u);
  // The holders are checked one step after the clearing.
  Step();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Holder(i)->IsFree()) << i;
}

// An empty order and one with only unknown indices leave the sword on the ground, although places
// are free. The last order names holder 7, which is valid even with just three places unlocked,
// because the unlocked number limits how many swords are held and not which holder they use.
TEST_F(SwordControllerTest, AFillOrderThatNamesNoHolderIsSkippedNeverRead) {
  board->unlocked = 3;
  const std::vector<std::vector<int>> orders = {{}, {9, -1, 40}, {7}};
  for (const auto& order : orders) {
    swords().swordOrderIndex = order;
    CollectableSword* sword = Collect(5);
    const bool taken = sword->isCollected || sword->canDamage;
    EXPECT_EQ(taken, order == std::vector<int>{7});
  }
  EXPECT_EQ(HeldAt(7)->GetDamage(), 5);
}

// The 4 and the 9 fill both places, then the 6 beats the weaker 4 and is appended after the 9.
TEST_F(SwordControllerTest, TakingARackOffersEverySwordInOrder) {
  board->unlocked = 2;
  std::vector<CollectableSword*> rack = {LaySword(4), LaySword(9), LaySword(6)};
  swords().TakeCollectableSwords(rack);
  EXPECT_EQ(swords().HeldDamages(), (std::vector<int>{9, 6}));  // 6 replaced the weakest, 4
}

}  // namespace
