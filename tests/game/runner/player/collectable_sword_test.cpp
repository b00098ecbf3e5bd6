// Collectable swords on a stepped world: levels from the remote minimum damages, the cap,
// the damage display, hits on a lying sword, merged and dropped swords.
#include "RunnerFixture.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/RunnerNames.h"

namespace {

using testing_support::RunnerTest;

// Four thresholds make index 3 the top level, with 60 as the highest minimum damage. Tests that
// need other thresholds assign a new list before they lay a sword.
class CollectableSwordTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    MinDamages() = {1, 10, 30, 60};
  }
};

// Damage 45 lies between entry 2 (30) and entry 3 (60), so the level is 2 and the label shows one
// more. The bar gives the share of the way to the next minimum: (45 - 30) / (60 - 30) = 0.5. Four
// hits of 5 would reach 65, but the damage is held at 60.
TEST_F(CollectableSwordTest, LevelLabelAndBarFollowTheDamageUpToTheCap) {
  CollectableSword* sword = LaySword(45, 5);
  EXPECT_EQ(sword->maxLevel, 3);
  EXPECT_EQ(sword->maxDamage, 60);
  EXPECT_EQ(sword->level, 2);
  EXPECT_EQ(sword->levelText->text(), "LVL 3");
  EXPECT_FLOAT_EQ(sword->swordDamageFillBar->fillAmount(), 0.5f);
  for (int i = 0; i < 4; ++i) sword->TakeDamage(1);
  StepSeconds(0.5f);
  EXPECT_EQ(sword->GetDamage(), 60);  // capped at the cap's minimum damage
  EXPECT_EQ(sword->level, 3);
  EXPECT_EQ(sword->levelText->text(), "MAX");
  EXPECT_FLOAT_EQ(sword->swordDamageFillBar->fillAmount(), 1.0f);
}

// The cap has to be stored before the sword is laid. One hit would take 25 to 35, but entry 2
// allows only 30.
TEST_F(CollectableSwordTest, AStoredCapOfTwoStopsAtThirtyWithAFullBar) {
  SaveManager::SaveValue<int>(Keys::COLLECTABLE_SWORD_LEVEL, 2);
  CollectableSword* sword = LaySword(25, 10);
  EXPECT_EQ(sword->maxDamage, 30);
  sword->TakeDamage(1);
  StepSeconds(0.5f);
  EXPECT_EQ(sword->GetDamage(), 30);
  EXPECT_EQ(sword->level, 2);
  EXPECT_EQ(sword->levelText->text(), "MAX");
  EXPECT_FLOAT_EQ(sword->swordDamageFillBar->fillAmount(), 1.0f);
}

// The second argument of LaySword is the increase per hit, so 7 + 5 = 12 whatever number the hit
// passes. The high thresholds keep 12 well below the next level.
TEST_F(CollectableSwordTest, AHitAddsTheIncreaseNotTheHitsDamage) {
  MinDamages() = {1, 500, 1000, 2000};
  CollectableSword* sword = LaySword(7, 5);
  sword->TakeDamage(500);
  EXPECT_EQ(sword->GetDamage(), 12);
}

// The fallback of -1 tells a missing entry apart from a stored cap.
TEST_F(CollectableSwordTest, TheFirstRunStoresTheTemplatesCapAndLaterSwordsReadTheStoredOne) {
  LaySword(1);
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::COLLECTABLE_SWORD_LEVEL, -1), 3);
  SaveManager::SaveValue<int>(Keys::COLLECTABLE_SWORD_LEVEL, 1);
  EXPECT_EQ(LaySword(1)->maxLevel, 1);
}

// The argument counts from one: 1 reads entry 0, whose minimum of 0 is raised to 1, and 3 reads
// entry 2, which gives damage 30 and level 2.
TEST_F(CollectableSwordTest, MergedSwordsTakeTheirLevelsMinimumButAtLeastOne) {
  MinDamages() = {0, 10, 30, 60};
  CollectableSword* sword = LaySword(1);
  sword->isMergedSword = true;
  sword->GenerateCollectableSwordWithLevel(1);
  EXPECT_EQ(sword->GetDamage(), 1);
  sword->GenerateCollectableSwordWithLevel(3);
  EXPECT_EQ(sword->GetDamage(), 30);
  EXPECT_EQ(sword->level, 2);
  // Values below one or past the four entries leave the sword as the last valid call made it.
  for (int outside : {0, -4, 13, 99}) {
    sword->GenerateCollectableSwordWithLevel(outside);
    EXPECT_EQ(sword->GetDamage(), 30) << outside;
  }
}

TEST_F(CollectableSwordTest, ShortOrEmptyMinimumDamageListsGiveNoLevelAndNoRead) {
  MinDamages() = {};
  CollectableSword* none = LaySword(40);
  EXPECT_EQ(none->maxDamage, 300);  // untouched: no entry for the cap
  EXPECT_EQ(none->currentCollectableSwordData, nullptr);
  none->TakeDamage(1);
  none->GenerateCollectableSwordWithLevel(2);
  EXPECT_EQ(none->GetDamage(), 41);

  // With a single entry, 40 stays on level 0 and there is no next minimum to fill towards, so the
  // bar is full.
  MinDamages() = {1};  // shorter than the cap of 3
  CollectableSword* shortList = LaySword(40);
  EXPECT_EQ(shortList->level, 0);
  EXPECT_EQ(shortList->levelText->text(), "LVL 1");
  EXPECT_FLOAT_EQ(shortList->swordDamageFillBar->fillAmount(), 1.0f);
}

// Damage 25 falls between 10 and 30, hence level 1, and the hit changes neither value.
TEST_F(CollectableSwordTest, DroppedEnemySwordsIgnoreHits) {
  CollectableSword* sword = LaySword(1);
  sword->GenerateSwordByCustomValue(25);
  EXPECT_TRUE(sword->isCollected);
  sword->TakeDamage(100);
  EXPECT_EQ(sword->GetDamage(), 25);
  EXPECT_EQ(sword->level, 1);
}

// Three places are unlocked, so a second pick-up would not be hidden by a full ring: it would show
// as a count of 2.
TEST_F(CollectableSwordTest, AHeldSwordTouchingThePlayerIsNotTakenAgainAndDoesNotHit) {
  board->unlocked = 3;
  CollectableSword* sword = LaySword(5);
  sword->OnTriggerEnter(*player().playerCollider);
  ASSERT_EQ(swords().HeldCount(), 1);
  EXPECT_EQ(sword->gameObject().layer(), RunnerLayers::CollectedSword());
  sword->OnTriggerEnter(*player().playerCollider);
  EXPECT_EQ(swords().HeldCount(), 1);
}

// Twenty percent of 7 is 1.4, which truncates to 1 and gives 8. If the second call counted, 20
// percent of 8 would add another 1 and give 9.
TEST_F(CollectableSwordTest, ADamageAuraAddsItsTruncatedShareOnce) {
  AuraConfig aura;
  aura.bonusValuePercent = 20;
  player().auraController->damageAuraConfig = &aura;
  CollectableSword* sword = LaySword(7);
  sword->AddAuraDamage();
  sword->AddAuraDamage();
  EXPECT_EQ(sword->GetDamage(), 8);
}

}  // namespace
