/*
 * Checks the life cycle of a particle system: Make builds one from the given settings, and the
 * tests read its emitting, playing and particle-count state, stepping the world where time has to
 * pass. Emitting ends with the duration or a Stop, while playing lasts until no particle is left.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "support/WorldFixture.h"

namespace {

class ParticleSystemTest : public testing_support::WorldTest {
 protected:
  engine::ParticleSystem* Make(engine::ParticleSettings s, bool playOnAwake = true) {
    return world.Build([&] {
      auto* ps = world.CreateObject("fx")->AddComponent<engine::ParticleSystem>();
      // Assigned inside the Build callback, because the first test expects the burst of 5 as soon
      // as Make returns, before any step.
      ps->settings = s;
      ps->playOnAwake = playOnAwake;
      return ps;
    });
  }
};

TEST_F(ParticleSystemTest, EmitsForDurationThenEndsWhenTheLastParticleDies) {
  engine::ParticleSettings s;
  s.duration = 0.5f;
  s.startLifetime = 0.25f;
  s.emission.rateOverTime = 60;
  s.emission.burstCount = 5;
  auto* ps = Make(s);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  StepSeconds(0.5f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // the last ones are still alive
  EXPECT_GT(ps->particleCount(), 0);
  // 0.3 s outlasts the 0.25 s lifetime even of a particle emitted at the very end of the duration.
  StepSeconds(0.3f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingKeepsPlayingAndStopLetsParticlesRunOut) {
  engine::ParticleSettings s;
  s.duration = 0.2f;
  s.loop = true;
  s.startLifetime = 0.1f;
  s.emission.rateOverTime = 100;
  auto* ps = Make(s);
  StepSeconds(2);
  EXPECT_TRUE(ps->isEmitting());
  ps->Stop();
  EXPECT_TRUE(ps->isPlaying());
  StepSeconds(0.2f);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  // Passing true drops the live particles too, so playing ends with no step in between.
  ps->Stop(true);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesCarryStartValuesAndRespectTheCap) {
  engine::ParticleSettings s;
  s.startColor = engine::Color::Red();
  s.startSize = 0.7f;
  s.maxParticles = 3;
  s.emission.burstCount = 10;
  auto* ps = Make(s, false);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  // The burst of 10 is cut to the cap of 3.
  ASSERT_EQ(ps->particleCount(), 3);
  EXPECT_EQ(ps->particles()[0].color, engine::Color::Red());
  EXPECT_FLOAT_EQ(ps->particles()[0].size, 0.7f);
}

TEST_F(ParticleSystemTest, EmissionOffEmitsNothingButTheCycleStillEnds) {
  engine::ParticleSettings s;
  s.duration = 0.1f;
  s.emission.enabled = false;
  s.emission.burstCount = 4;
  auto* ps = Make(s);
  EXPECT_EQ(ps->particleCount(), 0);
  StepSeconds(0.15f);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
