// The shared level rule of every skill: opening loads the asset's values, each upgrade applies
// one table entry against the base values, reset returns to not owned.
#include <gtest/gtest.h>

#include "SceneManagers.h"
#include "WorldFixture.h"
#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "game/foundation/Tracker.h"
#include "game/skills/SkillScriptBase.h"

using namespace SkillSystem;

namespace {

// Adds nothing to SkillSoBase: the cases set values that the base already holds, and this type
// fills SkillScript's asset parameter.
struct TestSkillSo : SkillSoBase {};

class TestSkill : public SkillScript<TestSkillSo> {
 public:
  int opened = 0;
  // Runs the shared opening first, then counts it, so a ResetSkill() that goes through
  // Initialize() again shows up as a second opening.
  void Initialize() override {
    SkillScript::Initialize();
    opened += 1;
  }
  void Execute() override {}
};

UpgradeConfig Entry(SkillUpgradeProperty p, UpgradeEffectType t, float v) { return {p, t, v}; }

class SkillScriptTest : public testing_support::WorldTest {
 protected:
  TestSkillSo so;
  // Each call makes a new object with its own skill, all pointing at the one asset `so`.
  // Initialize() is left to the test, so the state before opening (level -1, not enabled) can be
  // checked too.
  TestSkill* Skill() {
    auto* s = world.CreateObject("Skill")->AddComponent<TestSkill>();
    s->dedicatedSkillSo = &so;
    return s;
  }
  // Appends `count` levels holding the same entries and leaves earlier levels in place. Two calls
  // therefore build a table whose levels differ, and a test that wants a fresh table has to clear
  // it first.
  void Levels(std::initializer_list<UpgradeConfig> each, int count) {
    for (int i = 0; i < count; ++i) so.skillUpgradePropertyConfigs.push_back({std::vector<UpgradeConfig>(each)});
  }
};

TEST_F(SkillScriptTest, OpeningLoadsTheAssetAndTheDataIsReadableBefore) {
  so.damage = 15;
  so.cooldown = 3;
  so.powerUpPercentage = 20;
  so.damageRadius = 2.5f;
  auto* s = Skill();
  EXPECT_EQ(s->GetSkillSoBase(), &so);
  EXPECT_EQ(s->GetSkillLevel(), -1);
  EXPECT_FALSE(s->isEnable);
  s->Initialize();
  EXPECT_EQ(s->skillSo, &so);
  EXPECT_TRUE(s->isEnable);
  EXPECT_EQ(s->GetSkillLevel(), 0);
  EXPECT_EQ(s->baseDamage, 15);
  EXPECT_EQ(s->currentDamage, 15);
  EXPECT_FLOAT_EQ(s->currentCooldown, 3);
  EXPECT_EQ(s->currentPowerUpPercentage, 20);
  EXPECT_FLOAT_EQ(s->currentDamageRadius, 2.5f);
}

TEST_F(SkillScriptTest, UpgradesAddEqualStepsOfTheBaseTruncatedWhereTheStatIsWhole) {
  struct Case {
    UpgradeConfig entry;
    float afterOne, afterTwo;
  };
  using P = SkillUpgradeProperty;
  using T = UpgradeEffectType;
  // Each step is taken from the base value, not from the current one. Damage 15 with 50 percent
  // gives a step of 7.5, cut to 7, so 15 becomes 22 and then 29; half of the current 22 would have
  // led to 33 instead. Cooldown and radius are fractional stats, so 3 s with -10 percent keeps its
  // 0.3 s step.
  const Case cases[] = {
      {Entry(P::Damage, T::PercentageValue, 50), 22, 29},        // base 15: 7.5 counts 7
      {Entry(P::PierceAmount, T::RawValue, 1.9f), 3, 4},         // base 2: 1.9 counts 1
      {Entry(P::Cooldown, T::PercentageValue, -10), 2.7f, 2.4f},  // base 3 s
      {Entry(P::Radius, T::PercentageValue, 25.9f), 2.5f, 3},    // base 2: 25.9 counts 25
      {Entry(P::EntityAmount, T::RawValue, -1.5f), 0, -1},       // base 1: toward zero
      {Entry(P::PowerUpPercentage, T::RawValue, 10), 30, 40},    // base 20
  };
  so.damage = 15;
  so.pierceAmount = 2;
  so.cooldown = 3;
  so.damageRadius = 2;
  so.entityAmountMultiplier = 1;
  so.powerUpPercentage = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.entry.skillUpgradeProperty)));
    // All cases share one asset. Without this the first case's damage entries would stay at the
    // front of the table and be the ones applied to the skills of the later cases.
    so.skillUpgradePropertyConfigs.clear();
    Levels({c.entry}, 2);
    auto* s = Skill();
    s->Initialize();
    // Reads the one stat that the case's entry changes. Whole stats are widened to float so that a
    // single comparison serves every case; the default branch stands for PowerUpPercentage, the
    // remaining property in the table.
    auto stat = [&]() -> float {
      switch (c.entry.skillUpgradeProperty) {
        case P::Damage: return static_cast<float>(s->currentDamage);
        case P::PierceAmount: return static_cast<float>(s->currentPierceAmount);
        case P::Cooldown: return s->currentCooldown;
        case P::Radius: return s->currentDamageRadius;
        case P::EntityAmount: return static_cast<float>(s->currentEntityAmountMultiplier);
        default: return static_cast<float>(s->currentPowerUpPercentage);
      }
    };
    s->UpgradeSkill();
    EXPECT_FLOAT_EQ(stat(), c.afterOne);
    EXPECT_EQ(s->GetSkillLevel(), 1);
    s->UpgradeSkill();
    EXPECT_FLOAT_EQ(stat(), c.afterTwo);
    EXPECT_EQ(s->GetSkillLevel(), 2);
  }
}

TEST_F(SkillScriptTest, AtTheTopOfTheTableOrNotOwnedAnUpgradeChangesNothing) {
  so.damage = 10;
  auto* s = Skill();
  s->UpgradeSkill();  // not owned yet: no entry -1
  EXPECT_EQ(s->GetSkillLevel(), -1);
  s->Initialize();
  s->UpgradeSkill();  // empty table: at its maximum at once
  EXPECT_EQ(s->GetSkillLevel(), 0);
  EXPECT_EQ(s->currentDamage, 10);

  // The table grows after the skill was opened, and the next upgrade sees the new level, so the
  // asset has to be read at upgrade time rather than copied by Initialize().
  Levels({Entry(SkillUpgradeProperty::Damage, UpgradeEffectType::RawValue, 5)}, 1);
  s->UpgradeSkill();
  // Level 1 has no entry 1 in a table of one level, so this second call leaves both the level and
  // the damage of 10 + 5 = 15 alone.
  s->UpgradeSkill();
  EXPECT_EQ(s->GetSkillLevel(), 1);
  EXPECT_EQ(s->currentDamage, 15);
}

// A failed upgrade is not rolled back: the damage entry in front of the bad one has already made
// 10 into 15, while the level, which advances after the entries, stays at 0.
TEST_F(SkillScriptTest, AnEntryOutsideTheEnumerationsStopsTheLevelAfterTheEntriesBeforeIt) {
  so.damage = 10;
  Levels({Entry(SkillUpgradeProperty::Damage, UpgradeEffectType::RawValue, 5),
          Entry(static_cast<SkillUpgradeProperty>(42), UpgradeEffectType::RawValue, 1)},
         1);
  auto* s = Skill();
  s->Initialize();
  EXPECT_THROW(s->UpgradeSkill(), SkillUpgradeError);
  EXPECT_EQ(s->currentDamage, 15);
  EXPECT_EQ(s->GetSkillLevel(), 0);

  // The skill is still at level 0, so the replaced entry 0 is applied next. Here the property is
  // valid and the effect type is the value outside its enumeration.
  so.skillUpgradePropertyConfigs = {
      {{Entry(SkillUpgradeProperty::Damage, static_cast<UpgradeEffectType>(9), 5)}}};
  EXPECT_THROW(s->UpgradeSkill(), SkillUpgradeError);
}

TEST_F(SkillScriptTest, ResetReloadsTheAssetRunsTheOpeningAgainAndLeavesItNotOwned) {
  so.damage = 15;
  so.cooldown = 3;
  Levels({Entry(SkillUpgradeProperty::Damage, UpgradeEffectType::PercentageValue, 50),
          Entry(SkillUpgradeProperty::Cooldown, UpgradeEffectType::RawValue, -1)},
         2);
  auto* s = Skill();
  s->Initialize();
  s->UpgradeSkill();
  s->UpgradeSkill();
  // Two upgrades have brought damage to 15 + 7 + 7 = 29 and cooldown to 3 - 1 - 1 = 1. The reset
  // runs Initialize() again for the asset's values, yet must end at level -1 and disabled,
  // although opening alone leaves level 0 and enabled.
  s->ResetSkill();
  EXPECT_EQ(s->opened, 2);
  EXPECT_EQ(s->GetSkillLevel(), -1);
  EXPECT_FALSE(s->isEnable);
  EXPECT_EQ(s->currentDamage, 15);
  EXPECT_FLOAT_EQ(s->currentCooldown, 3);
}

TEST_F(SkillScriptTest, TheFirstUpgradeAppliesEntryZeroAndReportsLevelOne) {
  // The default log does not belong to this fixture, so it is emptied before and after; events
  // left by other tests would upset the count of one below.
  engine::services::EventLog::Default().ClearMemory();
  testing_support::MakeManager<Tracker>(world, "Tracker");
  so.skillType = SkillType::BombSkill;
  so.damage = 10;
  Levels({Entry(SkillUpgradeProperty::Damage, UpgradeEffectType::RawValue, 3)}, 1);
  // The two levels differ widely to show which entry was used: entry 0 gives 10 + 3 = 13, entry 1
  // would give 110.
  Levels({Entry(SkillUpgradeProperty::Damage, UpgradeEffectType::RawValue, 100)}, 1);
  auto* s = Skill();
  s->Initialize();
  s->UpgradeSkill();
  EXPECT_EQ(s->currentDamage, 13);
  const auto events = engine::services::EventLog::Default().Events("publisher", "skill_select_on_arena");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].level, 1);
  // Keyed by name so that the order of the parameters does not matter.
  std::map<std::string, engine::services::ParamValue> params;
  for (auto& p : events[0].params) params[p.key] = p.value;
  EXPECT_EQ(params["skill_type"], engine::services::ParamValue(std::string("BombSkill")));
  EXPECT_EQ(params["skill_level"], engine::services::ParamValue(1LL));
  engine::services::EventLog::Default().ClearMemory();
}

TEST_F(SkillScriptTest, AComponentWithoutAssetOpensAtZeroAndNeverUpgrades) {
  auto* s = world.CreateObject("Bare")->AddComponent<TestSkill>();
  s->Initialize();
  EXPECT_EQ(s->currentDamage, 0);
  s->UpgradeSkill();
  EXPECT_EQ(s->GetSkillLevel(), 0);
}

}  // namespace
