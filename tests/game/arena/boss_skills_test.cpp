// Boss skills: the fan and the ring, the launch push on every quality tier, the arc's burst,
// the damage area's tick, the trail's shared cooldown and the filling warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BossFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/BossSkills.h"
#include "game/flow/QualityTier.h"

namespace {

using namespace boss_test;
namespace sb = SkillSystemBoss;

// Gives the heading in degrees, 0 along +z and 90 along +x, because atan2 takes x before z.
// Negative headings wrap into 0 to 360, so -45 reads as 315. The slack of 0.01 keeps a heading of
// zero with a little rounding noise from reading as almost 360, which would sort it last in the
// ring test.
float Yaw(const engine::SceneObject& o) {
  engine::Vec3 f = o.transform().forward();
  float y = std::atan2(f.x, f.z) * 180.f / 3.14159265f;
  return y < -0.01f ? y + 360.f : y;
}

// Counts by object name, so it relies on pooled objects carrying their template's name. The
// activeInHierarchy test leaves out projectiles that are switched off, as those back in the pool
// are. A template without a pool gives an empty list.
std::vector<engine::SceneObject*> Active(engine::World& world, const char* templateName) {
  std::vector<engine::SceneObject*> out;
  engine::ObjectPool* pool = world.Service<sb::BossSkillPools>().Pool(templateName);
  if (!pool) return out;
  for (auto* c : world.FindObjectsOfType<sb::SkillProjectileBase>())
    if (c->gameObject().name() == templateName && c->gameObject().activeInHierarchy()) out.push_back(&c->gameObject());
  return out;
}

TEST(BossArcFan, SpreadsNinetyDegreesOnTheFacingAndOneFliesStraight) {
  struct Case {
    int n;
    std::vector<float> yaws;  // from a facing of 30
  };
  // With n projectiles the 90 degrees split into n - 1 gaps: five give 90 / 4 = 22.5, starting at
  // 30 - 45 = -15. Two take just the edges. One has no gap to divide by and gets the facing
  // itself.
  for (const Case& c : {Case{5, {-15, 7.5f, 30, 52.5f, 75}}, Case{2, {-15, 75}}, Case{1, {30}}, Case{3, {-15, 30, 75}}}) {
    for (int i = 0; i < c.n; ++i)
      EXPECT_NEAR(sb::ArcSkill::FanYaw(30, i, c.n), c.yaws[static_cast<std::size_t>(i)], 1e-4f) << c.n << " " << i;
  }
}

TEST(BossSkillTime, CountsWhatTheBossWaitsFor) {
  sb::ArcSkill arc;
  arc.intervalBetweenPulses = 0.5f;
  arc.sequencePulseAmount = 3;
  EXPECT_FLOAT_EQ(arc.GetSkillTime(), 1.5f);
  sb::BombardingSkill bombs;
  bombs.intervalBetweenProjectileLaunch = 0.1f;
  bombs.projectileAmountPerPulse = 5;
  // Nine pulses 4 s apart must not enter the result, which stays 0.1 * 5 = 0.5; the arc above does
  // count its pulses, 0.5 * 3 = 1.5.
  bombs.sequencePulseAmount = 9;      // one pulse's launches only
  bombs.intervalBetweenPulses = 4;
  EXPECT_FLOAT_EQ(bombs.GetSkillTime(), 0.5f);
  sb::TrailSkill trail;
  EXPECT_FLOAT_EQ(trail.GetSkillTime(), 0);
}

// Ties the push constant to the tier table: changing the normal tier's fixed step without the
// constant fails here, as the launch speeds expected below are built on that step.
TEST(BossLaunchPush, IsOneStepOfTheNormalTier) {
  // The normal tier is the one that is neither short of memory nor of processor.
  EXPECT_FLOAT_EQ(sb::kLaunchPushStep, Managers::PickQualityTier(8000, 3000, 3072, 2200).fixedDeltaTime);
}

class BossSkillWorld : public BossTest {
 protected:
  engine::SceneObject* caster = nullptr;
  template <class S>
  S* Caster(float yaw, engine::Vec3 at = {0, 0, 0}) {
    // The caster is placed and turned before the skill is added, so the skill never sees it at a
    // default pose. Tests set the skill's fields after the step that follows, and before
    // Execute().
    world.Build([&] {
      caster = world.CreateObject("Caster");
      caster->transform().SetPosition(at);
      caster->transform().SetEulerAngles({0, yaw, 0});
      return 0;
    });
    auto* s = caster->AddComponent<S>();
    Step();
    return s;
  }
};

TEST_F(BossSkillWorld, ArcPulseFansOutOnTheFacingAndFliesAsFastOnEveryTier) {
  for (float step : {0.02f, 0.04f}) {
    engine::Time::SetFixedDeltaTime(step);
    Build();
    auto* arc = Caster<sb::ArcSkill>(90, {0, 0, 100});
    arc->projectileAmountPerPulse = 5;
    arc->sequencePulseAmount = 1;
    arc->projectileSpeed = 500;
    arc->projectileSpawnHeight = 1.5f;
    arc->Execute();
    Step(3);
    std::vector<engine::SceneObject*> shots;
    for (auto& p : arc->projectileList)
      if (p && p->gameObject().activeInHierarchy()) shots.push_back(&p->gameObject());
    ASSERT_EQ(shots.size(), 5u) << step;
    std::vector<float> yaws;
    for (auto* s : shots) {
      yaws.push_back(Yaw(*s));
      EXPECT_NEAR(s->transform().position().y, 1.5f, 1e-3f);
      // The speed is the push times the normal tier's step, 500 * 0.02 = 10, on both rounds.
      // Scaled by the current step it would be 20 on the 0.04 round.
      EXPECT_NEAR(glm::length(s->GetComponent<engine::Rigidbody>()->velocity()), 500 * 0.02f, 1e-3f) << step;
    }
    // Sorted because the order of the projectiles in the list is not part of what is checked.
    std::sort(yaws.begin(), yaws.end());
    std::vector<float> expected{45, 67.5f, 90, 112.5f, 135};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(yaws[i], expected[i], 0.05f);
    world.Destroy(battlefield);
    Step();
  }
  // The fixed step is global, so it is put back for the tests that run after this one.
  engine::Time::SetFixedDeltaTime(0.02f);
}

TEST_F(BossSkillWorld, ArcWithOneProjectileFliesStraightAhead) {
  Build();
  auto* arc = Caster<sb::ArcSkill>(40, {0, 0, 100});
  arc->projectileAmountPerPulse = 1;
  arc->Execute();
  Step(2);
  auto shots = Active(world, sb::kArcMajorProjectile);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(Yaw(*shots[0]), 40, 0.05f);
}

TEST_F(BossSkillWorld, CircleRingIgnoresTheFacing) {
  Build();
  auto* circle = Caster<sb::CircleSkill>(33, {0, 0, 100});
  circle->projectileAmountPerPulse = 4;
  circle->Execute();
  Step(2);
  auto shots = Active(world, sb::kCircleProjectile);
  ASSERT_EQ(shots.size(), 4u);
  std::vector<float> yaws;
  for (auto* s : shots) yaws.push_back(Yaw(*s));
  std::sort(yaws.begin(), yaws.end());
  // Four projectiles stand 360 / 4 = 90 apart, counted from world zero. If the caster's 33 were
  // added, the ring would read 33, 123, 213, 303.
  std::vector<float> expected{0, 90, 180, 270};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(yaws[i], expected[i], 0.05f);
}

TEST_F(BossSkillWorld, ArcProjectileBurstsIntoItsRingAtItsLifesEndOrWhereItHits) {
  Build("BarbarianBoss", ForestArea(), {0, 1, 103});
  auto* arc = Caster<sb::ArcSkill>(0, {0, 0, 100});
  arc->projectileAmountPerPulse = 3;
  arc->projectileLifeTime = 0.5f;
  arc->projectileSpeed = 250;  // 5 m/s: the middle one reaches the hero 2 m off in 0.4 s
  arc->projectileDamage = 7;
  arc->burstProjectileAmount = 6;
  // Far longer than the test runs, so ring projectiles leave the count below only by hitting, not
  // by age.
  arc->burstProjectileLifeTime = 5;
  arc->Execute();
  // Long enough for both the hit at about 0.4 s and the bursts at the 0.5 s life end.
  StepSeconds(0.7f);
  // The middle one hits the hero; the side ones fly past and burst at their life's end.
  ASSERT_GE(hero->hits.size(), 1u);
  for (const Hit& h : hero->hits) {
    EXPECT_EQ(h.damage, 7);  // the ring carries the projectile's damage
    EXPECT_FALSE(h.pushBack);
    EXPECT_FLOAT_EQ(h.force, 1);
    EXPECT_FALSE(h.punch);
  }
  // All three have burst by now. In the sum below, one hit is taken off because it belongs to the
  // middle projectile and not to a ring: with 3 hits, 16 ring projectiles are still active, and 16
  // + 3 - 1 = 18.
  EXPECT_TRUE(Active(world, sb::kArcMajorProjectile).empty());
  // Three rings of six; a ring projectile that hit the hero went back to the pool.
  EXPECT_EQ(Active(world, sb::kArcMinorProjectile).size() + hero->hits.size() - 1, 18u);
}

TEST_F(BossSkillWorld, DamageAreaHurtsOncePerTickNotOncePerStep) {
  Build("BarbarianBoss", ForestArea(), {0, 0.5f, 100});
  engine::SceneObject* areaObj =
      world.Service<sb::BossSkillPools>().Take(sb::kBombardingArea, {0, 0, 100}, engine::Quat(1, 0, 0, 0));
  auto* damageArea = areaObj->GetComponent<sb::BombardingAreaController>();
  damageArea->Initialize(1, 0.1f, 5);
  StepSeconds(1.05f);
  const auto hits = hero->hits.size();
  // One second of life at a tick of 0.1 s gives about ten hits; the bounds leave room for ticks
  // falling on whole steps. A hit on each 0.02 s step would give about fifty.
  EXPECT_GE(hits, 7u);
  EXPECT_LE(hits, 11u);
  EXPECT_FALSE(areaObj->activeSelf());  // back in the pool after its life
}

TEST_F(BossSkillWorld, TrailProjectilesShareOneCooldown) {
  Build("BarbarianBoss", ForestArea(), {0, 0.5f, 100});
  auto* trail = Caster<sb::TrailSkill>(0, {0, 0, 100});
  trail->projectileSpawnHeight = 0.5f;
  trail->cooldownBetweenDamage = 0.5f;
  trail->intervalBetweenProjectileSpawn = 0.05f;  // several projectiles overlap the hero at once
  trail->projectileDamage = 4;
  trail->Execute();
  // About twenty projectiles spawn in this time, so a cooldown kept by each one would give more
  // than two hits. The run ends well before a third would be due at 1.5 s.
  StepSeconds(1.1f);
  // Armed at 0.5 s and 1.0 s: two hits in 1.1 s however many projectiles touch.
  EXPECT_EQ(hero->hits.size(), 2u);
  trail->Stop();
  EXPECT_FALSE(trail->isStarted);
}

TEST_F(BossSkillWorld, FillableIndicatorFillsOverItsTimeThenHides) {
  Build();
  auto* indicator = dynamic_cast<FillableIndicator*>(boss->bossSkills.at(0).skillIndicator.get());
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(indicator->gameObject().activeSelf());  // hidden from its first frame
  indicator->Play(1);
  // The background's scale is the full size that the fill grows towards. Halfway through, the
  // bounds of 0.3 and 0.7 accept roughly half without depending on the exact frame.
  const engine::Vec3 full = indicator->backgroundTr->transform().localScale();
  EXPECT_TRUE(indicator->gameObject().activeSelf());
  StepSeconds(0.5f);
  const float half = indicator->fillableSprite->transform().localScale().x;
  EXPECT_GT(half, 0.3f * full.x);
  EXPECT_LT(half, 0.7f * full.x);
  StepSeconds(0.6f);
  EXPECT_FALSE(indicator->gameObject().activeSelf());
  // A second Play() after the first ran out shows that the indicator can be used again, and Stop()
  // must hide it at once, long before its second is over.
  indicator->Play(1);
  Step();
  indicator->Stop();
  EXPECT_FALSE(indicator->gameObject().activeSelf());
}

}  // namespace
