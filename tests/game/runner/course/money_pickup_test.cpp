// The money pickups of the road in the real game: a counted obstacle throws its pickup at its
// death and a breakable bursts its coins; each pays the level's money once the swordman has
// run up to it, and is gone.
#include <gtest/gtest.h>

#include "GameSessionFixture.h"
#include "engine/core/Templates.h"
#include "game/flow/CurrencyManager.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CountObstacleBase.h"
#include "game/runner/course/CourseTemplates.h"
#include "game/runner/course/PatrolBreakables.h"
#include "game/runner/levelend/LevelEndPieces.h"
#include "game/runner/player/MovementController.h"

namespace {

class MoneyPickupTest : public testing_support::GameSessionTest {
 protected:
  void SetUp() override { Launch(); }
  static float Dollars() { return CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount(); }
  template <class T>
  T* Make(const char* name, const nlohmann::json& fields, float z) {
    auto* obj = engine::Templates::Instantiate(*world, name, nullptr, fields);
    obj->transform().SetPosition({0, 0, z});
    Step();
    return obj->GetComponentInChildren<T>(true);
  }
  // The swordman's run, without the rest of a run.
  static void RunTo(float z) { MovementController::I()->transform().SetPosition({0, 0, z}); }
};

TEST_F(MoneyPickupTest, ACountedObstacleThrowsItsPickupAtItsDeathWhichPaysOnceReached) {
  auto* wall = Make<CountObstacleBase>(runner_templates::kCountObstacle, {{"health", 5}, {"money", 7}}, 200);
  ASSERT_TRUE(wall->collectableMoney);
  engine::Handle<engine::SceneObject> pickup = wall->collectableMoney;
  EXPECT_FALSE(pickup->activeSelf());  // hidden until the death
  const float before = Dollars();
  RunTo(205);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Dollars(), before);  // nothing to pick up yet
  RunTo(190);
  wall->TakeDamage(9);
  StepSeconds(0.4f);
  ASSERT_TRUE(pickup);
  EXPECT_TRUE(pickup->activeSelf());
  EXPECT_NEAR(pickup->transform().position().z, 203, 0.01f);  // landed 3 on along the road
  EXPECT_FLOAT_EQ(Dollars(), before);
  const float levelMoney = CurrencySystem::CurrencyManager::I()->GetMoneyInLevel();
  RunTo(203.5f);
  Step();
  EXPECT_FLOAT_EQ(Dollars(), before + 7);
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetMoneyInLevel(), levelMoney + 7);  // earned in this level
  StepSeconds(0.1f);
  EXPECT_FALSE(pickup);
  RunTo(260);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Dollars(), before + 7);  // once
}

TEST_F(MoneyPickupTest, ABreakablesCoinsEachPayTheirValue) {
  auto* barrel =
      Make<PatrolBarrel>(course_templates::kPatrolBarrel, {{"health", 4}, {"money", 5}, {"coinValue", 2}}, 300);
  std::vector<engine::Handle<engine::SceneObject>> coins;
  for (const auto& child : barrel->moneyParent->children()) {
    auto* money = child->GetComponent<CollectableMoney>();
    ASSERT_TRUE(money);
    EXPECT_FALSE(money->isLevelEnd);
    coins.emplace_back(child.get());
  }
  ASSERT_EQ(coins.size(), 5u);
  const float before = Dollars();
  RunTo(290);
  barrel->TakeDamage(4);
  StepSeconds(0.8f);  // the burst has landed
  EXPECT_FLOAT_EQ(Dollars(), before);
  RunTo(330);
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(Dollars(), before + 10);
  for (auto& c : coins) EXPECT_FALSE(c);
}

}  // namespace
