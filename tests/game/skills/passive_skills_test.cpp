// The passive skills hand their percentages to the central managers, and take them back on
// reset; regeneration heals on its scaled-time timer; paid speed boosts outlive the
// movement skill's changes.
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/GameSignals.h"
#include "game/hub/HubUpgradeManager.h"
#include "game/skills/PassiveSkills.h"

using namespace skills_test;
using namespace SkillSystem;

namespace {

// Each test runs one or more skills through Initialize, UpgradeSkill and ResetSkill, then reads
// the result off the shared object the skill writes to: the hero's health, its speed, or a central
// manager. Make prepares the settings asset, attaches the skill and steps the world once, so
// injection is done before a test calls Initialize. The asset is a local of the test and the skill
// keeps only its address, so it has to stay alive while the skill is in use.
class PassiveSkillsTest : public SkillsWorld {
 protected:
  template <class Skill, class So>
  Skill* Make(So& so, int powerUp, int step = 10, int levels = 3) {
    so.powerUpPercentage = powerUp;
    // One config per level, each adding the same raw step: base 20 with step 10 gives 20, 30, 40,
    // 50. Zero levels leaves the list empty.
    for (int i = 0; i < levels; ++i)
      so.skillUpgradePropertyConfigs.push_back(
          {{{SkillUpgradeProperty::PowerUpPercentage, UpgradeEffectType::RawValue, static_cast<float>(step)}}});
    auto* skill = world.CreateObject("Skill")->AddComponent<Skill>();
    skill->dedicatedSkillSo = &so;
    Step();  // injected
    return skill;
  }
};

// Each change multiplies the maximum as it stands, not the original: 100 becomes 120, then 156
// (not 130), then 187.2.
TEST_F(PassiveSkillsTest, HealthGrowsByTheTotalPercentageAtOpeningAndAtEachUpgrade) {
  HpUpgradeSkillSo so;
  auto* skill = Make<HpUpgradeSkill>(so, 20);
  skill->Initialize();
  EXPECT_FLOAT_EQ(heroHealth->maxHealth, 120);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 120);
  skill->UpgradeSkill();  // 30 % in all, on top of 120
  EXPECT_FLOAT_EQ(heroHealth->maxHealth, 156);
  // Lowered so that the refill on reset shows.
  heroHealth->currentHealth = 10;
  skill->ResetSkill();  // the reopening multiplies once more by the base 20 %, then health is full
  EXPECT_FLOAT_EQ(heroHealth->maxHealth, 156 * 1.2f);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, heroHealth->maxHealth);
}

TEST_F(PassiveSkillsTest, ManagerSkillsSetTheirPercentageAndResetToZero) {
  DamageUpgradeSkillSo dso;
  SkillSpeedUpgradeSkillSo sso;
  SkillAreaUpgradeSkillSo aso;
  HpLifeStealUpgradeSkillSo lso;
  auto* dmg = Make<DamageUpgradeSkill>(dso, 10);
  auto* spd = Make<SkillSpeedUpgradeSkill>(sso, 20);
  auto* area = Make<SkillAreaUpgradeSkill>(aso, 50);
  auto* steal = Make<HpLifeStealUpgradeSkill>(lso, 5, 5);
  auto* speedManager = context->container().TryResolve<CentralSkillSpeedManager>();
  auto* areaManager = context->container().TryResolve<CentralSkillAreaManager>();
  // The list's type is spelled out because pointers to four different classes give no common type
  // to deduce.
  for (SkillScriptBase* s : std::initializer_list<SkillScriptBase*>{dmg, spd, area, steal}) s->Initialize();
  EXPECT_EQ(damage->currentPowerUpPercentage, 10);
  // 10 raised by 20 % is 12; below, a radius of 2 raised by 50 % is 3.
  EXPECT_FLOAT_EQ(speedManager->CalculateSpeed(10), 12);
  EXPECT_FLOAT_EQ(areaManager->CalculateRadius(2), 3);
  EXPECT_EQ(lifeSteal->currentPowerUpPercentage, 5);
  EXPECT_EQ(lifeSteal->hpLifeStealUpgradeSkill.get(), steal);

  for (SkillScriptBase* s : std::initializer_list<SkillScriptBase*>{dmg, spd, area, steal}) s->UpgradeSkill();
  // Steps add to the base here rather than compounding: 10 + 10, 20 + 10, 50 + 10, 5 + 5.
  EXPECT_EQ(damage->currentPowerUpPercentage, 20);
  EXPECT_EQ(speedManager->currentPowerUpPercentage, 30);
  EXPECT_EQ(areaManager->currentPowerUpPercentage, 60);
  EXPECT_EQ(lifeSteal->currentPowerUpPercentage, 10);

  for (SkillScriptBase* s : std::initializer_list<SkillScriptBase*>{dmg, spd, area, steal}) s->ResetSkill();
  EXPECT_EQ(damage->currentPowerUpPercentage, 0);
  EXPECT_EQ(speedManager->currentPowerUpPercentage, 0);
  EXPECT_EQ(areaManager->currentPowerUpPercentage, 0);
  EXPECT_EQ(lifeSteal->currentPowerUpPercentage, 0);
  EXPECT_EQ(lifeSteal->hpLifeStealUpgradeSkill.get(), steal);  // stays the effect's source

  // The damage skill's percentage reaches step 1 of the pipeline.
  dmg->Initialize();
  auto* target = Target();
  SkillHit(target, 15);
  // 15 plus 10 % is 16.5, which arrives as the whole number 16. The upgraded 20 % would have given
  // 18, so reopening starts from the base again.
  EXPECT_EQ(target->hits.back().damage, 16);
}

TEST_F(PassiveSkillsTest, CriticalChanceIsTheSkillsPercentagePlusTheHubBoosts) {
  CriticalChanceUpgradeSkillSo so;
  auto* skill = Make<CriticalChanceUpgradeSkill>(so, 10, 5);
  auto* hub = world.CreateObject("Hub")->AddComponent<HubUpgradeManager>();
  hub->characterBaseCriticalChance = 0.05f;
  hub->incrementalUpgrades.resize(1);
  hub->incrementalUpgrades[0].hubUpgradeID = HubUpgradeIds::ARENA_CRITICAL_CHANCE;
  hub->incrementalUpgrades[0].currentUpgBoost = 0;
  crit->hubUpgradeManager = hub;
  crit->GetCurrentHubCritBoostValue();  // the hero switched on
  EXPECT_EQ(crit->currentPowerUpPercentage, 5);
  // Changed after the first read, so GetBoosts has to pick up the new value: the fractions 0.05 +
  // 0.03 come back as 8 whole percent.
  hub->incrementalUpgrades[0].currentUpgBoost = 0.03f;
  EXPECT_EQ(crit->GetBoosts(), 8);

  skill->Initialize();
  // 10 from the skill plus 8 from the hub; the upgrade makes it 15 + 8, and the reset leaves the
  // hub's 8 instead of zero.
  EXPECT_EQ(crit->currentPowerUpPercentage, 18);
  skill->UpgradeSkill();
  EXPECT_EQ(crit->currentPowerUpPercentage, 23);
  skill->ResetSkill();
  EXPECT_EQ(crit->currentPowerUpPercentage, 8);
}

TEST_F(PassiveSkillsTest, PaidSpeedBoostsStayThroughTheMovementSkillsChanges) {
  MovementUpgradeSkillSo so;
  auto* skill = Make<MovementUpgradeSkill>(so, 20, 10);
  ArenaHeroSpeed& speed = movement->speed;
  speed.Reset(10);
  movement->IncreaseMovementSpeedWithValue(3);  // a boost paid before the skill
  EXPECT_FLOAT_EQ(speed.Speed(), 13);
  skill->Initialize();
  // The percentage scales only the initial 10, and paid units are added afterwards: 12 + 3 = 15,
  // where scaling the sum would give 15.6.
  EXPECT_FLOAT_EQ(speed.Speed(), 10 * 1.2f + 3);
  movement->IncreaseMovementSpeedWithValue(2);
  skill->UpgradeSkill();
  EXPECT_FLOAT_EQ(speed.Speed(), 10 * 1.3f + 5);
  skill->ResetSkill();
  // The percentage is gone but both paid boosts remain: 10 + 3 + 2.
  EXPECT_FLOAT_EQ(speed.Speed(), 15);
  EXPECT_EQ(moveSpeed->currentPowerUpPercentage, 0);

  // Two percentages never stack: each replaces the last.
  moveSpeed->SetPowerUpPercentage(20);
  moveSpeed->SetPowerUpPercentage(30);
  // 13 + 5 = 18; adding the two percentages would give 20.
  EXPECT_FLOAT_EQ(speed.Speed(), 10 * 1.3f + 5);
  // The next visit starts from its own initial speed, without the last one's terms.
  speed.Reset(8);
  EXPECT_FLOAT_EQ(speed.Speed(), 8);
}

TEST_F(PassiveSkillsTest, RegenerationHealsOnItsScaledTimerAndHaltsAtTimeScaleZero) {
  HpRegenUpgradeSkillSo so;
  so.damage = 5;
  so.cooldown = 1;
  auto* effect = world.CreateObject("RegenEffect");
  // No percentage and no levels: the amount healed comes from the asset's damage field, 5 per
  // cooldown.
  auto* skill = Make<HpRegenUpgradeSkill>(so, 0, 0, 0);
  skill->effect = effect;
  heroHealth->currentHealth = 50;
  StepSeconds(3);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 50);  // not owned: no healing
  skill->Initialize();
  // 59 frames are 0.983 s, just short of the cooldown. The next two reach 1.017 s, leaving a
  // frame's margin for rounding in the summed time.
  Step(59, 1.0f / 60);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 50);
  Step(2, 1.0f / 60);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 55);
  EXPECT_TRUE(effect->activeSelf());

  engine::Time::SetTimeScale(0);
  StepSeconds(5);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 55);
  // The scale is global, so it must go back to 1 for the timer to run again.
  engine::Time::SetTimeScale(1);
  // Only 2 below the maximum, so a heal of 5 would overshoot to 103.
  heroHealth->currentHealth = 98;
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 100);  // capped at the maximum

  skill->ResetSkill();
  EXPECT_FALSE(effect->activeSelf());
  heroHealth->currentHealth = 50;
  StepSeconds(2);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 50);
}

TEST_F(PassiveSkillsTest, TheLifeStealEffectShowsAtMostOncePerCooldownAndNotBeforeTheFirst) {
  HpLifeStealUpgradeSkillSo so;
  auto* skill = Make<HpLifeStealUpgradeSkill>(so, 5, 5);
  int shown = 0;
  auto* effect = world.CreateObject("StealEffect");
  // Counts activations of the effect object, which is how a test can tell one showing from two.
  struct Counter : engine::Component {
    int* n = nullptr;
    void OnEnable() override {
      // The pointer is still null while AddComponent runs, so an enabling at that moment is not
      // counted.
      if (n) *n += 1;
    }
  };
  effect->AddComponent<Counter>()->n = &shown;
  Step();
  // Drops whatever was counted during setup, before the skill gets the effect.
  shown = 0;
  skill->effect = effect;
  skill->vfxCooldown = 1;
  skill->Initialize();
  auto* target = Target();
  SwordHit(target, 100);
  EXPECT_EQ(shown, 0);  // too soon after opening
  StepSeconds(1.05f);
  SwordHit(target, 100);
  // A second hit with no time in between: the cooldown has just restarted, so the count stays at
  // 1.
  SwordHit(target, 100);
  EXPECT_EQ(shown, 1);
  StepSeconds(1.05f);
  SwordHit(target, 100);
  EXPECT_EQ(shown, 2);
  // The heal happens with or without the effect: 5 each.
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 100);
  // Reopened (next battle) after a wait: again not before the cooldown.
  StepSeconds(1.05f);
  // The wait comes before the reopening on purpose: if Initialize did not restart the cooldown,
  // the next hit would show the effect a third time.
  skill->ResetSkill();
  skill->Initialize();
  SwordHit(target, 100);
  EXPECT_EQ(shown, 2);
}

TEST_F(PassiveSkillsTest, AStealWithoutSkillHealsWithoutEffect) {
  // The percentage is set directly on the manager and no skill is created, so there is no effect
  // to show; 10 % of a 30 hit heals 3.
  lifeSteal->currentPowerUpPercentage = 10;
  heroHealth->currentHealth = 50;
  SwordHit(Target(), 30);
  EXPECT_FLOAT_EQ(heroHealth->currentHealth, 53);
}

}  // namespace
