// The skill effects' pool: effects go back after their life time, and the pool survives users
// that destroy an effect or hand it back early.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/skills/VfxManager.h"

using namespace SkillSystem;

namespace {

class VfxPoolTest : public testing_support::WorldTest {
 protected:
  VfxContainer container{{{SkillVfxType::BombExplosion, "TestBombVfx", 1.0f}}};
  VfxManager* vfx = nullptr;
  void SetUp() override {
    engine::Templates::Register("TestBombVfx", [](engine::World& w, engine::SceneObject* parent, const nlohmann::json&) {
      return w.CreateObject("Boom", parent);
    });
    vfx = world.CreateObject("Vfx")->AddComponent<VfxManager>();
    vfx->vfxContainer = &container;
    Step();
  }
  engine::SceneObject* Boom(engine::Transform* parent = nullptr) {
    return vfx->CreateVfx(SkillVfxType::BombExplosion, {1, 2, 3}, engine::Identity(), parent);
  }
};

TEST_F(VfxPoolTest, AnEffectGoesBackAfterItsLifeTimeAndIsReused) {
  engine::SceneObject* first = Boom();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->transform().position().y, 2);
  StepSeconds(0.9f);
  EXPECT_TRUE(first->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(Boom(), first);
  EXPECT_EQ(vfx->PoolOf(SkillVfxType::BombExplosion)->countAll(), 1);
  EXPECT_EQ(vfx->CreateVfx(SkillVfxType::OrbExplosion, {}, engine::Identity(), nullptr), nullptr);
}

TEST_F(VfxPoolTest, AnEffectDestroyedByItsUserIsForgottenAndItsTimerIsHarmless) {
  auto* parent = world.CreateObject("Projectile");
  engine::SceneObject* a = Boom(&parent->transform());
  engine::SceneObject* b = Boom();
  world.Destroy(parent);  // takes the effect with it
  world.Destroy(b);
  Step();
  StepSeconds(1.5f);  // both timers run out over dead effects
  engine::ObjectPool* pool = vfx->PoolOf(SkillVfxType::BombExplosion);
  EXPECT_EQ(pool->countInactive(), 0);
  engine::SceneObject* c = Boom();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->activeSelf());
  EXPECT_EQ(pool->countAll(), 1);
  (void)a;
}

TEST_F(VfxPoolTest, AnOldTimerNeverTakesAnEffectFromItsNextUser) {
  engine::SceneObject* first = Boom();
  StepSeconds(0.5f);
  vfx->PoolOf(SkillVfxType::BombExplosion)->Release(first);  // handed back early
  engine::SceneObject* again = Boom();
  ASSERT_EQ(again, first);
  StepSeconds(0.7f);  // the first lease's timer ends here
  EXPECT_TRUE(again->activeSelf());
  StepSeconds(0.5f);  // the second's
  EXPECT_FALSE(again->activeSelf());
}

}  // namespace
