// The arena hero's damage rule: power-up, critical roll, life steal, the hit, its number and
// combo count on the combat layer's report, in that order and with integer rounding.
#include <gtest/gtest.h>

#include <random>

#include "SkillsFixture.h"
#include "engine/core/World.h"
#include "game/combat/ComboTexts.h"
#include "game/combat/HitReport.h"

using namespace skills_test;

namespace {

// Collects each hit report fired on the bus. The base SetUp must run first, since bus is null
// until then.
class DamagePipelineTest : public SkillsWorld {
 protected:
  std::vector<combat::HitReport> reports;
  // Declared after reports, so it is destroyed before the vector its handler writes to.
  engine::Connection listening;
  void SetUp() override {
    SkillsWorld::SetUp();
    listening = bus->Connect<combat::HitReport>([this](const combat::HitReport& r) { reports.push_back(r); });
  }
  // The next draw of the shared generator in [0, 100), leaving the generator as it was.
  static int NextDraw() {
    // The whole generator state is copied and put back, so the next roll draws the number returned
    // here. This holds only if nothing else draws in between.
    const std::mt19937 saved = engine::Random::Generator();
    const int r = engine::Random::Range(0, 100);
    engine::Random::Generator() = saved;
    return r;
  }
};

// The power-up is cut to an integer before doubling: 15 plus 10 % is 16.5, cut to 16, and a
// critical gives 32, not 33. Likewise 7 less 50 % is 3.5, dealt as 3, and 1 plus 10 % stays 1.
TEST_F(DamagePipelineTest, PowerUpTruncatesAndACriticalDoublesTheTruncatedValue) {
  struct Case {
    int damage, powerUp;
    bool critical;
    int dealt;
  };
  for (const Case c : {Case{15, 10, false, 16}, Case{15, 10, true, 32}, Case{9, 0, false, 9}, Case{7, -50, false, 3},
                       Case{1, 10, false, 1}}) {
    SCOPED_TRACE(testing::Message() << c.damage << " +" << c.powerUp << "% critical " << c.critical);
    auto* target = Target();
    damage->currentPowerUpPercentage = c.powerUp;
    // Raising the maximum to 100 lets a chance of 100 survive the clamp, and draws from 0 to 99
    // are all below it. A chance of 0 has no draw below it, so both outcomes are certain.
    crit->maximumCritChance = 100;
    crit->currentPowerUpPercentage = c.critical ? 100 : 0;
    SwordHit(target, c.damage);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].damage, c.dealt);
    EXPECT_EQ(reports.back().amount, c.dealt);
    EXPECT_EQ(reports.back().critical, c.critical);
  }
  // The last case left the power-up at 10 %, so the calculation alone gives 16 for 15.
  EXPECT_EQ(damage->ReturnCalculatedDamage(15), 16);
}

TEST_F(DamagePipelineTest, TheChanceIsClampedAtTheRollAndDrawsBelowItAreCritical) {
  auto* target = Target();
  crit->currentPowerUpPercentage = 100;  // default maximum 70
  for (int i = 0; i < 40; ++i) {
    // Peeked right before each hit, because the number shown after a hit may draw from the same
    // generator.
    const int r = NextDraw();
    SwordHit(target, 10);
    // The clamp is written back to the field: the first hit turns 100 into 70 for good.
    EXPECT_EQ(crit->currentPowerUpPercentage, 70);
    EXPECT_EQ(target->hits.back().damage, r < 70 ? 20 : 10) << "draw " << r;
  }
  // The lower end is clamped too: -5 becomes 0, and no draw lies below 0.
  crit->currentPowerUpPercentage = -5;
  SwordHit(target, 10);
  EXPECT_EQ(crit->currentPowerUpPercentage, 0);
  EXPECT_EQ(target->hits.back().damage, 10);
}

TEST_F(DamagePipelineTest, WithoutTheCriticalFlagNothingIsDrawnAndTheChanceStays) {
  auto* target = Target({0, 0, 0}, false);  // no number, whose drift would draw too
  crit->currentPowerUpPercentage = 150;
  // Comparing the full generator state catches even a single draw, whatever its value. The chance
  // of 150 stays above the maximum because the clamp belongs to the roll, which this call skips.
  const std::mt19937 before = engine::Random::Generator();
  SkillHit(target, 10);
  EXPECT_EQ(crit->currentPowerUpPercentage, 150);
  EXPECT_TRUE(engine::Random::Generator() == before);
  EXPECT_EQ(target->hits.back().damage, 10);
  EXPECT_FALSE(reports.back().critical);
}

// The target records the hero's health as it is hit, so 51 there proves that the heal came first.
// The steal is taken from the doubled damage: 5 % of 32 is 1.6, cut to 1, while 5 % of 16 would
// have given 0.
TEST_F(DamagePipelineTest, LifeStealHealsTheHeroBeforeTheHitLands) {
  heroHealth->currentHealth = 50;
  lifeSteal->currentPowerUpPercentage = 5;
  crit->maximumCritChance = 100;
  auto* target = Target();
  int barRefreshes = 0;
  heroHealth->onUpdateHealthBar.Add([&] { barRefreshes += 1; });

  crit->currentPowerUpPercentage = 100;  // 16 x 2 = 32, 5 % of it is 1
  SwordHit(target, 16);
  EXPECT_EQ(target->hits.back().damage, 32);
  EXPECT_FLOAT_EQ(target->hits.back().heroHealthAtHit, 51);

  crit->currentPowerUpPercentage = 0;  // 5 % of 19 is 0, and the bar still refreshes
  const int refreshes = barRefreshes;
  SwordHit(target, 19);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 51);
  EXPECT_EQ(barRefreshes, refreshes + 1);

  // With life steal this hit would heal 5, so an unchanged 51 shows that none was taken.
  SkillHit(target, 100);  // skills steal nothing
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 51);
}

TEST_F(DamagePipelineTest, TheHitIsReportedAboveTheFeedbackTransformAndCountsTowardTheCombo) {
  auto* target = Target({3, 0, 5});
  crit->maximumCritChance = 100;
  crit->currentPowerUpPercentage = 100;
  SwordHit(target, 10);
  ASSERT_EQ(reports.size(), 1u);
  // This refers into reports, so it is read only before the next hit, whose push_back may move the
  // elements.
  const combat::HitReport& r = reports[0];
  EXPECT_TRUE(r.combo);
  EXPECT_TRUE(r.number);
  EXPECT_TRUE(r.critical);
  EXPECT_EQ(r.color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(r.position.x, 3);
  EXPECT_FLOAT_EQ(r.position.y, 5);  // feedback at 1, plus 4
  EXPECT_FLOAT_EQ(r.position.z, 5);
  EXPECT_EQ(r.source.get(), target->feedback.get());

  auto* combo = world.FindObjectOfType<combat::ComboTexts>();
  ASSERT_NE(combo, nullptr);
  SkillHit(target, 1);
  // The sword's hit and the skill's hit both count.
  EXPECT_EQ(combo->hitCount, 2);
  EXPECT_EQ(reports.back().color, engine::Color::White());
}

TEST_F(DamagePipelineTest, ATargetWithoutFeedbackTransformShowsNoNumberAndNoTargetIsNoHit) {
  auto* target = Target({0, 0, 0}, false);
  SkillHit(target, 5);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_FALSE(reports.back().number);
  EXPECT_TRUE(reports.back().combo);
  const auto count = reports.size();
  // A null target ends the call before any report, so the number of reports must not grow.
  damage->DamageToTarget(5, nullptr, SoundType::ArenaEnemyHitBySword, 0, true, true, true, 1, true);
  EXPECT_EQ(reports.size(), count);
}

TEST_F(DamagePipelineTest, NumbersAreTakenFromThePoolAndGoBackWhenTheirMoveEnds) {
  auto* numbers = world.FindObjectOfType<SkillSystem::ArenaDamageNumbers>();
  ASSERT_NE(numbers, nullptr);
  auto* target = Target({0, 0, 10});
  crit->maximumCritChance = 100;
  crit->currentPowerUpPercentage = 100;
  SwordHit(target, 10);  // critical: larger
  crit->currentPowerUpPercentage = 0;
  SwordHit(target, 10);
  ASSERT_NE(numbers->Pool(), nullptr);
  // Both numbers are still moving, so neither could be reused and the pool had to make two.
  EXPECT_EQ(numbers->Pool()->countActive(), 2);
  std::vector<float> scales;
  for (auto* n : world.FindObjectsOfType<DamageFeedback>()) scales.push_back(n->initScale.x);
  EXPECT_EQ(scales.size(), 2u);
  // The critical number starts at 1.25 and the other at 1; the search does not rely on the order
  // in which they are found.
  EXPECT_NE(std::find(scales.begin(), scales.end(), 1.25f), scales.end());

  StepSeconds(1.5f);
  EXPECT_EQ(numbers->Pool()->countActive(), 0);
  // The total stays at 2 with none active, so the numbers went back to the pool instead of being
  // destroyed.
  EXPECT_EQ(numbers->Pool()->countAll(), 2);

  // Reused numbers start from the scale they were made with, critical or not before.
  for (int i = 0; i < 2; ++i) SwordHit(target, 10);
  EXPECT_EQ(numbers->Pool()->countAll(), 2);
  for (auto* n : world.FindObjectsOfType<DamageFeedback>()) EXPECT_FLOAT_EQ(n->initScale.x, 1.0f);
}

TEST_F(DamagePipelineTest, ANumberWhoseTargetIsDestroyedKeepsItsMoveAndReturns) {
  auto* numbers = world.FindObjectOfType<SkillSystem::ArenaDamageNumbers>();
  auto* target = Target();
  SkillHit(target, 4);
  // The number must not depend on its target once shown. A total of 1 afterwards shows that it
  // returned rather than vanishing with the target.
  world.Destroy(&target->gameObject());
  StepSeconds(1.5f);
  EXPECT_EQ(numbers->Pool()->countActive(), 0);
  EXPECT_EQ(numbers->Pool()->countAll(), 1);
}

TEST_F(DamagePipelineTest, TheArenasNumbersAndTextsListenOnlyWhileThePlayerIsInTheArena) {
  auto* numbers = world.FindObjectOfType<SkillSystem::ArenaDamageNumbers>();
  auto* combo = world.FindObjectOfType<combat::ComboTexts>();
  ASSERT_NE(numbers, nullptr);
  ASSERT_NE(combo, nullptr);
  auto* target = Target();
  // A runner hit reports on the same bus, with its target as the source.
  auto runnerHit = [&] {
    // Fired straight on the bus, past the damage manager, so only the listeners' own state can
    // keep it out of the arena's count.
    combat::HitReport r;
    r.amount = 3;
    r.combo = true;
    r.source = &target->gameObject();
    bus->Fire(r);
  };
  // The plus sign turns each captureless lambda into a plain function pointer, giving both the one
  // type the list needs. The bus is therefore passed as an argument.
  for (auto leave : {+[](engine::di::SignalBus* b) { b->Fire(sword::events::EnteredHubEvent{}); },
                     +[](engine::di::SignalBus* b) { b->Fire(sword::events::EnteredRunnerEvent{}); }}) {
    leave(bus);
    // Read after leaving, so the test asks only that later hits add nothing.
    const int count = combo->hitCount;
    runnerHit();
    SkillHit(target, 5);
    EXPECT_EQ(combo->hitCount, count);
    // In the first round no number has been taken yet and the pool may not exist; in the second it
    // exists and must be idle.
    EXPECT_TRUE(numbers->Pool() == nullptr || numbers->Pool()->countActive() == 0);
    bus->Fire(sword::events::EnteredArenaEvent{});
    SkillHit(target, 5);
    EXPECT_EQ(numbers->Pool()->countActive(), 1);
    // Lets the number finish, so the next round starts with none active.
    StepSeconds(1.5f);
  }
}

}  // namespace
