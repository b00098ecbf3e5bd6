// Counted obstacles: health never below 0, one death, and the bounces of the swordman's body.
#include "RunnerFixture.h"
#include "engine/tween/Tweens.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CountObstacleBase.h"
#include "game/runner/course/Enemy.h"

namespace {

using testing_support::RunnerTest;

// Builds obstacles from their templates and drives them by calling TakeDamage and OnTriggerPlayer
// directly, so no collision has to be staged. Make writes health and bounce count into the
// template's fields, places the object, steps the world once and returns the wanted component. The
// tests then compare that component's own state with the shared runner state: the mover's tween,
// the combo count and the combo total.
class CountObstacleTest : public RunnerTest {
 protected:
  template <class T = CountObstacleBase>
  T* Make(const char* templateName, int health, int bounceCount) {
    nlohmann::json fields = nlohmann::json::object();
    fields["health"] = health;
    fields["bounceCount"] = bounceCount;
    auto* obj = engine::Templates::Instantiate(world, templateName, nullptr, fields);
    obj->transform().SetPosition({30, 0, 30});
    Step();
    return obj->GetComponentInChildren<T>(true);
  }
};

TEST_F(CountObstacleTest, AnOverkillShowsZeroAndDiesOnce) {
  auto* wall = Make(runner_templates::kCountObstacle, 5, 1);
  wall->TakeDamage(7);
  EXPECT_EQ(wall->health, 0);
  EXPECT_EQ(wall->healthText->text(), "0");
  EXPECT_TRUE(wall->isDead);
  EXPECT_FALSE(wall->obstacleCollider->enabled());
  wall->TakeDamage(3);
  EXPECT_EQ(wall->health, 0);
}

TEST_F(CountObstacleTest, TheFirstContactsBounceUntilTheCountIsReached) {
  auto* wall = Make(runner_templates::kCountObstacle, 50, 3);
  MovementController& mover = *runner.mover;
  wall->OnTriggerPlayer();
  EXPECT_TRUE(engine::tween::IsTweening(&mover.transform()));
  wall->OnTriggerPlayer();  // during the bounce: not counted
  EXPECT_EQ(wall->currentBounceCount, 1);
  // Lets the bounce tween end; a contact made while it still runs would be ignored like the one
  // above.
  StepSeconds(0.7f);
  wall->OnTriggerPlayer();
  EXPECT_EQ(wall->currentBounceCount, 2);
  StepSeconds(0.7f);
  wall->OnTriggerPlayer();  // the third passes
  EXPECT_EQ(wall->currentBounceCount, 3);
  EXPECT_FALSE(engine::tween::IsTweening(&mover.transform()));
}

TEST_F(CountObstacleTest, AnEnemyReportsTheHitsItSurvivesAsComboHitsButNotTheKillingOne) {
  auto* enemy = Make<Enemy>(runner_templates::kRoadEnemy, 10, 1);
  enemy->TakeDamage(4);
  enemy->TakeDamage(4);
  EXPECT_EQ(runner.comboTexts->hitCount, 2);
  EXPECT_EQ(runner.combo->totalDamage, 8);
  // 10 - 4 - 4 leaves 2, so this hit kills, and the total stays at 8 instead of rising to 10 or
  // 12.
  enemy->TakeDamage(4);
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(runner.combo->totalDamage, 8);
}

}  // namespace
