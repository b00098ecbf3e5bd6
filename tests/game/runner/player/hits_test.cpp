// Runner hits on the real physics world: one trigger entry of one sword is one hit, with no
// repeat while it stays inside; a spinning sword hits again on each new pass. The main
// sword's damage comes from its level, the outfit, its skill and the damage aura.
#include "RunnerFixture.h"
#include "engine/physics/Collider.h"
#include "game/runner/player/MainSword.h"
#include "game/runner/player/PlayerSword.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/SwordHolder.h"

namespace {

using testing_support::RunnerTest;

class Target : public engine::Component, public IDamageable, public ISwordSkillDamageable {
 public:
  std::vector<int> hits;
  int skillCalls = 0;
  void TakeDamage(int d) override { hits.push_back(d); }
  engine::Vec3 GetDamageFeedbackPos() override { return transform().position(); }
  void SetSwordSkillDamageEffect(const SwordSkillConfig*) override { ++skillCalls; }
};

class HitsTest : public RunnerTest {
 protected:
  Target* MakeTarget(engine::Vec3 at, engine::Vec3 size) {
    auto* obj = world.CreateObject("Target");
    obj->transform().SetPosition(at);
    auto* box = obj->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return obj->AddComponent<Target>();
  }
  MainSword* Main() { return swords().GetPlayerSword()->mainSword.get(); }
  void StartSpinningInPlace() {
    runner.swerve->PointerDown(nullptr);
    runner.mover->isMovementEnabled = false;
  }
};

TEST_F(HitsTest, ASwordRestingInsideATargetHitsOnce) {
  board->unlocked = 1;
  CollectableSword* sword = LaySword(7);
  swords().CollectSingleSword(*sword);
  StepSeconds(0.6f);  // its jump onto the holder ends
  Target* target = MakeTarget(sword->transform().TransformPoint({0, 0.9f, 0}), engine::Vec3(0.3f));
  StepSeconds(2);
  EXPECT_EQ(target->hits, std::vector<int>{7});
}

TEST_F(HitsTest, TheSpinningMainSwordHitsOncePerPassAndHandsOverItsSkillFirst) {
  StartSpinningInPlace();
  player().playerUpgradeController->swordmanRotateSpeed = 6;  // 12 degrees a 0.02 s step
  const float revolution = 360.0f / (6 * world.clock().fixedDeltaTime * 100) * world.clock().fixedDeltaTime;
  Target* target = MakeTarget({0, 1.2f, 2.2f}, engine::Vec3(0.9f));
  StepSeconds(revolution * 5);
  ASSERT_GE(target->hits.size(), 4u);
  EXPECT_LE(target->hits.size(), 6u);
  for (int d : target->hits) EXPECT_EQ(d, Main()->GetDamage());
  EXPECT_EQ(target->skillCalls, static_cast<int>(target->hits.size()));
}

TEST_F(HitsTest, TwoHeldSwordsPassingThroughOneTargetHitItTwice) {
  board->unlocked = 2;
  swords().CollectSingleSword(*LaySword(3));
  swords().CollectSingleSword(*LaySword(4));
  StepSeconds(0.6f);
  // A wide slab over the holder ring: each held sword crosses it on its own.
  StartSpinningInPlace();  // the first touch recomputes the spin speed: set it afterwards
  player().playerUpgradeController->swordmanRotateSpeed = 3;
  Main()->gameObject().SetActive(false);
  // To the left: the swords at 0 and 45 degrees reach it within nine tenths of a turn.
  Target* target = MakeTarget({-2.1f, 1.8f, 0}, {0.8f, 0.6f, 0.8f});
  const float revolution = 360.0f / (3 * world.clock().fixedDeltaTime * 100) * world.clock().fixedDeltaTime;
  StepSeconds(revolution * 0.9f);
  std::vector<int> sorted = target->hits;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{3, 4}));
}

TEST_F(HitsTest, MainSwordDamageAddsOutfitSkillAndAura) {
  MainSwordData data;
  data.initialDamage = 10;
  data.auraDamage = 3;
  ClothesConfig cloth;
  cloth.initialDamage = 5;
  cloth.auraDamage = 2;
  SwordSkillConfig skill;
  skill.skillDamage = 7;
  MainSword* main = Main();
  main->mainSwordData = &data;
  player().clothesController->includedInProgressCloth = &cloth;
  main->swordSkillConfig = &skill;
  main->SetSwordDamage();
  EXPECT_EQ(main->GetDamage(), 22);
  AuraConfig aura;
  player().auraController->damageAuraConfig = &aura;
  main->SetSwordDamage();
  EXPECT_EQ(main->GetDamage(), 27);
  EXPECT_EQ(swords().totalDamage, 27);  // handed to the orbs
  main->mainSwordData = nullptr;
  player().clothesController->includedInProgressCloth = nullptr;
  main->swordSkillConfig = nullptr;
}

TEST_F(HitsTest, ClaimedLevelEndSwordLookupsPastTheListLoadNothing) {
  PlayerSword* hand = swords().GetPlayerSword();
  SaveManager::SaveValue<int>(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, 0);
  for (int index : {0, 99}) {  // stored index - 1: -1, 98
    SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, index);
    swords().LoadCurrentSword();
    Step();
    EXPECT_EQ(hand->levelEndSwordObject.get(), nullptr) << index;
    EXPECT_EQ(Main()->GetSwordSkillConfig(), nullptr) << index;
  }
  SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, 1);
  swords().LoadCurrentSword();
  Step();
  EXPECT_NE(hand->levelEndSwordObject.get(), nullptr);
  ASSERT_NE(Main()->GetSwordSkillConfig(), nullptr);
  EXPECT_EQ(Main()->GetSwordSkillConfig()->skillName, "Frost");
  EXPECT_FALSE(Main()->mainSwordObject->activeSelf());

  // A stored sword level past the templates keeps the sword in hand instead of reading past the list.
  SaveManager::SaveValue<int>(Keys::SWORD_LEVEL, 40);
  swords().LoadCurrentSword();
  Step();
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->GetSwordData()->swordLevel, 0);
}

TEST_F(HitsTest, TheNextSwordDataAtTheLastLevelIsTheCurrentOne) {
  PlayerSword* hand = swords().GetPlayerSword();
  const int last = static_cast<int>(hand->swordList.size()) - 1;
  SaveManager::SaveValue<int>(Keys::SWORD_LEVEL, last);
  swords().LoadCurrentSword();
  Step();
  EXPECT_EQ(hand->GetNextSwordData(), hand->GetMainSwordData());
  SaveManager::SaveValue<int>(Keys::SWORD_LEVEL, 0);
  swords().LoadCurrentSword();
  Step();
  EXPECT_EQ(hand->GetNextSwordData()->swordLevel, 1);
}

TEST_F(HitsTest, TheDoubleSwordTurnsOnOnceAndLeavesItsTrailOffWhileIdle) {
  swords().EnableDoubleSword();
  swords().EnableDoubleSword();
  EXPECT_TRUE(swords().DoubleSword());
  EXPECT_FALSE(swords().doubledSwordCustomTrail->activeSelf());
  EXPECT_TRUE(player().playerAC->GetBool("doubleHand"));
  Step();
  EXPECT_NE(swords().GetSecondSword()->mainSword.get(), nullptr);
}

}  // namespace
