// Hordes wake when the player enters their trigger and walk along their own forward axes; a
// sword or the player's body slices an enemy once, into two halves that fall and go back to
// the pool, paying its money. A hammer stand strikes its sword once per turnstile turn.
#include "RunnerFixture.h"
#include "game/flow/CurrencyManager.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CourseObjectTemplates.h"
#include "game/runner/course/CoursePartPool.h"
#include "game/runner/course/EnemyHorde.h"

namespace {

using testing_support::RunnerTest;

class HordeTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    runner_templates::Register();
    totalOnly = ListenHits([this](const combat::HitReport& r) {
      if (!r.number) hits.push_back(r.amount);
    });
  }
  engine::SceneObject* Place(const char* name, nlohmann::json fields, engine::Vec3 at) {
    auto* obj = engine::Templates::Instantiate(world, name, nullptr, fields);
    obj->transform().SetPosition(at);
    return obj;
  }
  static float Money() { return CurrencySystem::CurrencyManager::I()->GetMoneyInLevel(); }
  static int Halves() {
    return CoursePartPool::I()->CountActive("MovingEnemyUpperHalf") +
           CoursePartPool::I()->CountActive("MovingEnemyLowerHalf");
  }
  std::vector<int> hits;
  engine::Connection totalOnly;
};

TEST_F(HordeTest, ThePlayersBodySlicesAnEnemyExactlyAsACutWouldWithDamageOne) {
  const float before = Money();
  engine::Handle<engine::SceneObject> enemy = Place(course_templates::kMovingEnemy, {{"moneyAmount", 3}}, {0, 0, 0});
  Step(2);  // the pair begins with the body standing in it
  EXPECT_FALSE(enemy) << "a sliced enemy is destroyed";
  EXPECT_EQ(hits, (std::vector<int>{1}));
  EXPECT_EQ(Money() - before, 3);
  EXPECT_EQ(Halves(), 2);
  StepSeconds(3.5f);  // they fall, shrink after 3 s and go back
  EXPECT_EQ(Halves(), 0);
}

TEST_F(HordeTest, ASlicedEnemyIgnoresEveryFurtherHitOfTheSameStep) {
  auto* enemy = Place(course_templates::kMovingEnemy, {}, {0, 0, 40})->GetComponent<MovingEnemy>();
  Step();
  const float before = Money();
  enemy->TakeDamage(40);
  enemy->TakeDamage(40);
  EXPECT_EQ(hits, (std::vector<int>{40}));
  EXPECT_EQ(Money() - before, 1);
  EXPECT_EQ(Halves(), 2);
}

TEST_F(HordeTest, AHordeWaitsForThePlayerThenEachEnemyWalksAlongItsOwnForward) {
  // The trigger lies 14 before the horde: put it on the player.
  auto* obj = Place(course_templates::kEnemyHorde, {{"count", 4}, {"columns", 2}, {"moveSpeed", 2.0f}}, {0, 0, -50});
  auto* horde = obj->GetComponent<EnemyHord>();
  Step();
  ASSERT_EQ(horde->enemies.size(), 4u);
  const float z0 = horde->enemies[0]->transform().position().z;
  StepSeconds(0.5f);
  EXPECT_FALSE(horde->enemies[0]->canMove);
  EXPECT_EQ(horde->enemies[0]->transform().position().z, z0);
  obj->transform().SetPosition({0, 0, 14});
  Step(2);
  for (auto& e : horde->enemies) EXPECT_TRUE(e->canMove);
  const float z1 = horde->enemies[0]->transform().position().z;
  StepSeconds(1);
  EXPECT_NEAR(horde->enemies[0]->transform().position().z, z1 - 2, 0.1f) << "facing the player, 2 a second";
}

TEST_F(HordeTest, TwoTargetsTouchedInOneStepGiveOneStrikeAndTheNextWaitsForTheTurn) {
  auto* stand = Place(course_templates::kHammerStand, {{"swordDamage", 5}, {"increase", 2}}, {0, 0, 60})
                    ->GetComponent<HammerStand>();
  Step(2);
  CollectableSword* sword = stand->collectableSword.get();
  ASSERT_NE(sword, nullptr);
  ASSERT_GE(stand->targets.size(), 2u);
  stand->targets[0]->TakeDamage(3);
  stand->targets[1]->TakeDamage(3);
  EXPECT_EQ(stand->rotateCounter, 1);
  StepSeconds(0.1f);
  stand->targets[2]->TakeDamage(3);  // still turning
  EXPECT_EQ(stand->rotateCounter, 1);
  StepSeconds(0.3f);  // raised and struck
  EXPECT_EQ(sword->swordDamage, 7);
  stand->targets[0]->TakeDamage(3);
  EXPECT_EQ(stand->rotateCounter, 2);
}

TEST_F(HordeTest, AfterFourStrikesTheTurnstileStandsAtMinus240AndAMaxedSwordKeepsItsDamage) {
  auto* stand = Place(course_templates::kHammerStand, {{"swordDamage", 5}}, {0, 0, 60})->GetComponent<HammerStand>();
  Step(2);
  CollectableSword* sword = stand->collectableSword.get();
  sword->maxDamage = 6;
  for (int i = 0; i < 4; ++i) {
    stand->targets[0]->TakeDamage(1);
    StepSeconds(0.4f);
  }
  EXPECT_EQ(stand->rotateCounter, 4);
  const engine::Quat q = stand->targetsParent->transform().localRotation();
  EXPECT_NEAR(std::abs(glm::dot(q, engine::Euler(0, -240, 0))), 1.0f, 1e-4f);
  EXPECT_EQ(sword->swordDamage, 6);
}

}  // namespace
