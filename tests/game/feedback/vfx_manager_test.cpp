/*
 * Plays effects through VFXManager from a two-entry config and steps the world past their 0.5 s
 * duration to see what becomes of them. A pooled effect is switched off, detached from its parent
 * and handed out again, while the other kind is destroyed. Timing belongs to the manager's object,
 * so deactivating it leaves running effects where they are.
 */
#include "game/feedback/VFXManager.h"

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "game/foundation/ParticleSystemExt.h"
#include "support/WorldFixture.h"

namespace {

// Breaks the build, not a test run, if the engine's particle system stops meeting what the
// extension methods require.
static_assert(TarnwickExtensionMethods::ParticleSystemLike<engine::ParticleSystem>);

class VFXManagerTest : public testing_support::WorldTest {
 protected:
  ParticlesConfig config;
  VFXManager* vfx = nullptr;

  void SetUp() override {
    Particle pooled;
    pooled.usePooling = true;
    pooled.particleType = ParticleType::SwordHit;
    pooled.prefab.name = "SwordHitEffect";
    pooled.prefab.settings.startColor = engine::Color::Yellow();
    pooled.prefab.settings.emission.burstCount = 5;
    pooled.duration = 0.5f;
    // Copied from the pooled entry, so both last 0.5 s and differ only in pooling, type and prefab
    // name.
    Particle once = pooled;
    once.usePooling = false;
    once.particleType = ParticleType::OrbExplosion;
    once.prefab.name = "OrbExplosionEffect";
    config.particles = {pooled, once};
    vfx = world.Build([&] {
      auto* m = world.CreateObject("VFXManager")->AddComponent<VFXManager>();
      m->particlesConfig = &config;
      return m;
    });
  }
};

TEST_F(VFXManagerTest, PooledEffectPlaysAtThePoseAndReturnsAfterItsDuration) {
  engine::SceneObject* enemy = world.CreateObject("enemy");
  engine::SceneObject* fx =
      vfx->PlayParticle(ParticleType::SwordHit, {1, 2, 3}, engine::Identity(), &enemy->transform());
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->name(), "SwordHitEffect");
  EXPECT_EQ(fx->parent(), enemy);
  EXPECT_FLOAT_EQ(fx->transform().position().z, 3);
  auto* ps = fx->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_TRUE(ps->isPlaying());
  ASSERT_EQ(ps->particleCount(), 5);
  EXPECT_EQ(ps->particles()[0].color, engine::Color::Yellow());
  // The effect has to be moved to its pose before it emits; otherwise the particles would start
  // somewhere else.
  EXPECT_FLOAT_EQ(ps->particles()[0].position.z, 3);  // emitted where it was placed

  StepSeconds(0.4f);
  EXPECT_TRUE(fx->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(fx->parent(), nullptr);
  // Getting the same pointer back shows the object was reused, not created anew.
  EXPECT_EQ(vfx->PlayParticle(ParticleType::SwordHit, {}, engine::Identity(), nullptr), fx);
}

TEST_F(VFXManagerTest, PooledEffectDeactivatedMeanwhileStaysOutOfThePool) {
  engine::SceneObject* fx = vfx->PlayParticle(ParticleType::SwordHit, {}, engine::Identity(), nullptr);
  StepSeconds(0.2f);
  // Switched off at 0.2 s, before its time is up. When the 0.5 s have passed the manager must not
  // pool it, so the next request gets a different object.
  fx->SetActive(false);
  StepSeconds(0.5f);
  engine::SceneObject* next = vfx->PlayParticle(ParticleType::SwordHit, {}, engine::Identity(), nullptr);
  EXPECT_NE(next, fx);
  EXPECT_FALSE(fx->activeSelf());
}

TEST_F(VFXManagerTest, OtherEffectsAreDestroyedAfterTheirDurationEvenWithTheirParentGone) {
  // A handle turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Handle<engine::SceneObject> fx =
      vfx->PlayParticle(ParticleType::OrbExplosion, {}, engine::Identity(), nullptr);
  ASSERT_TRUE(fx);
  StepSeconds(0.6f);
  EXPECT_FALSE(fx);

  engine::SceneObject* enemy = world.CreateObject("enemy");
  engine::Handle<engine::SceneObject> child =
      vfx->PlayParticle(ParticleType::OrbExplosion, {}, engine::Identity(), &enemy->transform());
  world.Destroy(enemy);
  StepSeconds(0.6f);  // the routine finds nothing left to destroy
  EXPECT_FALSE(child);
}

TEST_F(VFXManagerTest, UnknownTypeGivesNothingAndStoppedManagerLeavesEffectsAlone) {
  EXPECT_EQ(vfx->PlayParticle(ParticleType::Gold, {}, engine::Identity(), nullptr), nullptr);
  engine::Handle<engine::SceneObject> fx =
      vfx->PlayParticle(ParticleType::OrbExplosion, {}, engine::Identity(), nullptr);
  // Stops the pending cleanup, so the effect is still alive after 1 s, twice its duration.
  vfx->gameObject().SetActive(false);
  StepSeconds(1);
  EXPECT_TRUE(fx);
}

}  // namespace
