// Shared pieces of the course targets: the sword skill's effect with its damage over time,
// and patrolling targets with their one-shot trigger.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include <nlohmann/json.hpp>

#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/course/ExplosiveObj.h"
#include "game/runner/course/PatrolObject.h"
#include "game/runner/course/SwordSkillDamageEffect.h"

namespace {

// A damage target that only records what it is dealt, so a test can check both the number of ticks
// and the size of each.
class Dummy : public engine::Component, public IDamageable {
 public:
  std::vector<int> hits;
  void TakeDamage(int d) override { hits.push_back(d); }
  engine::Vec3 GetDamageFeedbackPos() override { return engine::Vec3(0); }
};

// Builds the targets by hand in a bare world, without the runner, so each piece is exercised alone
// and time moves only through the steps the test takes.
class TargetPiecesTest : public testing_support::WorldTest {
 protected:
  // A window of 3 seconds with a tick of 4 damage each second. Both skill types get the same
  // numbers, so a difference in damage can come only from the type.
  SwordSkillConfig Skill(SwordSkillType type) {
    SwordSkillConfig c;
    c.swordSkillType = type;
    c.damageEffectTime = 3;
    c.damagePeriod = 1;
    c.damageOverTimeValue = 4;
    return c;
  }
  SwordSkillDamageEffect* Effect(Dummy** dummy) {
    engine::Templates::Register("TestIceBlock", [](engine::World& w, engine::SceneObject* p, const nlohmann::json&) {
      return w.CreateObject("IceBlock", p);
    });
    engine::Templates::Register("TestFire", [](engine::World& w, engine::SceneObject* p, const nlohmann::json&) {
      auto* o = w.CreateObject("Fire", p);
      o->AddComponent<engine::ParticleSystem>();
      return o;
    });
    auto* obj = world.CreateObject("Target");
    *dummy = obj->AddComponent<Dummy>();
    auto* e = obj->AddComponent<SwordSkillDamageEffect>();
    // Both effects are enabled, which leaves the skill's type as the only thing that selects one.
    e->isFreezingSkillDamageEffectEnabled = e->isFiringSkillDamageEffectEnabled = true;
    e->iceBlock = "TestIceBlock";
    e->firingSkillParticlePrefab = "TestFire";
    Step();
    return e;
  }
};

// The second hit lands 1.5 seconds into the 3 second window and must neither restart nor stack it.
// At 3.5 seconds the effect is over; a restarted window would still be active until 4.5.
TEST_F(TargetPiecesTest, AFireWindowTicksAboutThreeTimesAndHitsMeanwhileAddNothing) {
  Dummy* dummy = nullptr;
  SwordSkillDamageEffect* effect = Effect(&dummy);
  const SwordSkillConfig fire = Skill(SwordSkillType::Firing);
  effect->SwordSkillDamageEffectEnabled(&fire, dummy);
  // Kept only to compare addresses with the later particle; it is not dereferenced after the
  // window ends.
  engine::ParticleSystem* first = effect->generatedFiringSkillParticle.get();
  ASSERT_NE(first, nullptr);
  StepSeconds(1.5f);
  effect->SwordSkillDamageEffectEnabled(&fire, dummy);  // within the window
  StepSeconds(2);
  // About three: the window's end and the third tick fall on the same frame, give or take
  // the sum of the frame times.
  ASSERT_GE(dummy->hits.size(), 2u);
  ASSERT_LE(dummy->hits.size(), 3u);
  for (int d : dummy->hits) EXPECT_EQ(d, 4);
  EXPECT_FALSE(effect->isFiringActive);
  const std::size_t firstWindow = dummy->hits.size();
  effect->SwordSkillDamageEffectEnabled(&fire, dummy);  // after it: a new window, a new particle
  EXPECT_NE(effect->generatedFiringSkillParticle.get(), first);
  // Long enough for one tick of the new window, at 1 second, and too short for the second.
  StepSeconds(1.1f);
  EXPECT_EQ(dummy->hits.size(), firstWindow + 1);
}

// The ice skill also carries a damage over time of 4, so the empty hit list shows that freezing
// ignores it. The wait of 4 seconds outlasts the 3 second window.
TEST_F(TargetPiecesTest, FreezingShowsTheIceBlockOnceAndDealsNoDamageOverTime) {
  Dummy* dummy = nullptr;
  SwordSkillDamageEffect* effect = Effect(&dummy);
  const SwordSkillConfig ice = Skill(SwordSkillType::Freezing);
  effect->SwordSkillDamageEffectEnabled(&ice, dummy);
  engine::SceneObject* block = effect->generatedIceBlock.get();
  ASSERT_NE(block, nullptr);
  effect->SwordSkillDamageEffectEnabled(&ice, dummy);
  EXPECT_EQ(effect->generatedIceBlock.get(), block);
  // A null skill must be accepted and leave the target without damage.
  effect->SwordSkillDamageEffectEnabled(nullptr, dummy);  // a main sword without a skill
  StepSeconds(4);
  EXPECT_TRUE(dummy->hits.empty());
}

// The mover starts midway, 3 m from either marker. At 6 m/s the first leg takes half a second and
// each later one a full second, so legs complete at about 0.5 and 1.5 seconds.
TEST_F(TargetPiecesTest, ALoopingPatrolHeadsForTheBeginMarkerFirstThenAlternates) {
  auto* root = world.CreateObject("Patrol");
  auto* p = root->AddComponent<PatrolObject>();
  p->patrolObj = world.CreateObject("Mover", root);
  p->patrolBeginTr = world.CreateObject("Begin", root);
  p->patrolBeginTr->transform().SetLocalPosition({-3, 0, 0});
  p->patrolEndTr = world.CreateObject("End", root);
  p->patrolEndTr->transform().SetLocalPosition({3, 0, 0});
  int legs = 0;
  p->onMoveLoopStepCompleted.AddListener([&] { ++legs; });
  StepSeconds(0.25f);  // half of 3 m at 6 m/s, toward the begin marker
  EXPECT_NEAR(p->patrolObj->transform().localPosition().x, -1.5f, 0.15f);
  StepSeconds(0.3f);
  EXPECT_EQ(legs, 1);
  // The clock now stands at 1.55 seconds: 0.05 past the second leg, or 0.3 m back from the end
  // marker, at 2.7.
  StepSeconds(1.0f);  // 6 m to the end marker
  EXPECT_EQ(legs, 2);
  EXPECT_NEAR(p->patrolObj->transform().localPosition().x, 3 - 6 * 0.05f, 0.15f);  // on its way back
}

// The begin marker stays at the origin with the mover, and the end marker is 3 m ahead in z.
// OnTriggerEnter is called directly, so the test doesn't depend on physics finding an overlap.
TEST_F(TargetPiecesTest, AOneShotPatrolWaitsForItsTriggerWhichFiresOnceForItsLayersOnly) {
  auto* root = world.CreateObject("Patrol");
  auto* p = root->AddComponent<PatrolObject>();
  p->isPatrolLoopEnabled = false;
  p->patrolObj = world.CreateObject("Mover", root);
  p->patrolBeginTr = world.CreateObject("Begin", root);
  p->patrolEndTr = world.CreateObject("End", root);
  p->patrolEndTr->transform().SetLocalPosition({0, 0, 3});
  auto* triggerObj = world.CreateObject("Trigger", root);
  triggerObj->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* trigger = triggerObj->AddComponent<PatrolTrigger>();
  // The mask holds only bit 8, the layer the player object is given below.
  trigger->triggerLayers = 1 << 8;
  p->patrolTrigger = triggerObj;
  // The trigger doesn't start the patrol by itself here; this listener links the two.
  trigger->onPatrolColliderTrigger.AddListener([p] { p->StartMovement(); });
  int stopped = 0;
  p->onMoveStopped.AddListener([&] { ++stopped; });
  // A whole second is ample for the 3 m, so a mover still at the origin has not started.
  StepSeconds(1);
  EXPECT_EQ(p->patrolObj->transform().localPosition(), engine::Vec3(0));
  auto* stranger = world.CreateObject("Stranger");
  // An object outside the mask must not use up the trigger: its collider stays enabled for the
  // player.
  trigger->OnTriggerEnter(*stranger->AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(triggerObj->GetComponent<engine::Collider>()->enabled());
  auto* player = world.CreateObject("Player");
  player->SetLayer(8);
  auto* body = player->AddComponent<engine::BoxCollider>();
  trigger->OnTriggerEnter(*body);
  // The second entry must have no effect, which the single stop counted below confirms.
  trigger->OnTriggerEnter(*body);
  StepSeconds(1);
  EXPECT_NEAR(p->patrolObj->transform().localPosition().z, 3, 1e-3f);
  EXPECT_EQ(stopped, 1);
  // Layer 40 is tested as 40 - 32 = 8, the bit that is set.
  EXPECT_TRUE(PatrolTrigger::IsLayerMaskContainsLayer(1 << 8, 40));  // layers wrap at 32
}

}  // namespace

namespace {

TEST_F(TargetPiecesTest, AnExplosionThrowsEveryPartAndShrinksItAwayAfterItsFlight) {
  auto* target = world.CreateObject("Barrel");
  auto* whole = world.CreateObject("Whole", target);
  auto* broken = world.CreateObject("Broken", target);
  // The broken model starts hidden; the explosion swaps it with the whole one.
  broken->SetActive(false);
  auto* boom = target->AddComponent<ExplosiveObj>();
  boom->originalModel = whole;
  boom->brokenModel = broken;
  for (int i = 0; i < 3; ++i) {
    auto* part = world.CreateObject("Part", broken);
    // The parts sit at x -1, 0 and 1, so one is central and two lie on opposite sides.
    part->transform().SetLocalPosition({static_cast<float>(i) - 1, 0.5f, 0});
    part->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(0.3f));
    boom->explosives.push_back(part);
  }
  Step();
  boom->Explode();
  EXPECT_FALSE(whole->activeSelf());
  EXPECT_TRUE(broken->activeSelf());
  StepSeconds(0.5f);
  for (auto& p : boom->explosives) {
    ASSERT_TRUE(p);
    // The test gave the parts colliders but no bodies, so a body found here was added by the
    // explosion.
    EXPECT_NE(p->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_GT(engine::Magnitude(p->GetComponent<engine::Rigidbody>()->velocity()), 0.1f);
  }
  // By 2.6 seconds after the blast the handles remain in the list but point at nothing.
  StepSeconds(2.1f);
  for (auto& p : boom->explosives) EXPECT_FALSE(p) << "destroyed once shrunk";
}

}  // namespace
