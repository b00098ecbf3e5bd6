// The boss's pattern choice, its random move point, its charge point and the clip timings.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "engine/core/Log.h"

namespace {

using namespace boss_test;

class PatternChoice : public testing_support::WorldTest {
 protected:
  BossMovementController* c = nullptr;
  void SetUp() override {
    engine::Random::Seed(3);
    c = world.CreateObject("Boss")->AddComponent<BossMovementController>();
    c->isPatternSystemActive = false;
  }
  void List(std::initializer_list<float> possibilities) {
    c->movementPatternsOfBossFight = std::vector<MovementPattern>(possibilities.size());
    int i = 0;
    for (float p : possibilities) {
      c->movementPatternsOfBossFight[static_cast<std::size_t>(i)].posibility = p;
      c->movementPatternsOfBossFight[static_cast<std::size_t>(i)].skillIndex = i;  // names the entry
      ++i;
    }
  }
  int Pick(bool withRoll) { return c->GetMovementPattern(withRoll).skillIndex; }
};

TEST_F(PatternChoice, BeforeTheFightOnlyTheIdlePattern) {
  List({100, 100});
  c->movementPatternOfIdle.skillIndex = -1;
  EXPECT_EQ(Pick(true), -1);
  EXPECT_EQ(Pick(false), -1);
  EXPECT_EQ(c->movementPatternIndex, 0);
}

TEST_F(PatternChoice, TheRollFiltersAndTheTurnGoesOnAfterTheChosenEntry) {
  c->isBossFightStarted = true;
  List({100, 0});
  int b = 0;
  for (int i = 0; i < 400; ++i) {
    const int before = c->movementPatternIndex;
    const int got = Pick(true);
    if (before == 0) {
      EXPECT_EQ(got, 0);  // A passes on every turn of A
    }
    b += got == 1;
    EXPECT_EQ(c->movementPatternIndex, (got + 1) % 2);
  }
  EXPECT_LT(b, 20);  // B only on a roll of 0 (1 in 100 of its turns)
  // Without the roll the next entry is taken whatever its possibility.
  List({100, -5, 0});
  c->movementPatternIndex = 0;
  for (int expected : {0, 1, 2, 0, 1}) EXPECT_EQ(Pick(false), expected);
}

TEST_F(PatternChoice, NoPatternThatCanPassGivesTheIdlePattern) {
  c->isBossFightStarted = true;
  c->movementPatternOfIdle.skillIndex = -1;
  List({-1, -50});
  EXPECT_EQ(Pick(true), -1);  // searched before without end
  EXPECT_EQ(Pick(false), 0);  // without the roll the entry is taken as it is
  List({});
  EXPECT_EQ(Pick(true), -1);
  EXPECT_EQ(Pick(false), -1);
}

TEST_F(BossTest, RandomMovePointStaysInsideTheAreaAndFallsBackToStandingStill) {
  Build();
  const BossConfigSO& cfg = *boss->bossConfig();
  for (int i = 0; i < 50; ++i) {
    engine::Vec3 p = Movement().GetRandomMovePosition();
    EXPECT_GE(p.x, -14);
    EXPECT_LE(p.x, 14);
    EXPECT_GE(p.z, 150);
    EXPECT_LE(p.z, 176);
    EXPECT_GE(glm::length(p - boss->transform().position()), cfg.minMoveDistanceForRandomTarget);
  }
  struct Case {
    const char* what;
    float minX, maxX, minZ, maxZ;
  };
  // An area left of the origin fails the |x| test for every point; one smaller than the least
  // move distance has no point far enough.
  for (const Case& c : {Case{"left of the origin", -30, -20, 150, 176}, Case{"too small", -0.5f, 0.5f, 165.5f, 166.5f}}) {
    area->minClampPointX->transform().SetPosition({c.minX, 0, 0});
    area->maxClampPointX->transform().SetPosition({c.maxX, 0, 0});
    area->minClampPointZ->transform().SetPosition({0, 0, c.minZ});
    area->maxClampPointZ->transform().SetPosition({0, 0, c.maxZ});
    const engine::Vec3 here = boss->transform().position();
    const engine::Vec3 p = Movement().GetRandomMovePosition();
    EXPECT_FLOAT_EQ(p.x, here.x) << c.what;
    EXPECT_FLOAT_EQ(p.z, here.z) << c.what;
  }
}

TEST_F(BossTest, ChargePointAimsShortOfTheHeroInsideTheArea) {
  Build();
  MoveHero({0, 0, 156});
  engine::Vec3 p = Movement().GetChargePosition();
  EXPECT_NEAR(p.z, 156 + boss->bossConfig()->chargePointDistanceToPlayer, 1e-3f);
  MoveHero({0, 0, 120});  // outside: clamped to the area's edge
  p = Movement().GetChargePosition();
  EXPECT_FLOAT_EQ(p.z, 150);
}

TEST_F(BossTest, ClipLengthsComeFromTheAnimatorsClipList) {
  Build();
  const BossConfigSO& c = *boss->bossConfig();
  EXPECT_FLOAT_EQ(boss->GetMeleeAttackAnimDuration(), c.meleeAttackClip.length / c.attackSpeed);
  EXPECT_FLOAT_EQ(boss->GetComboAttackAnimDuration(), c.comboAttackClip.length / c.comboAttackSpeed);
  EXPECT_FLOAT_EQ(boss->GetReadyForChargeAnimDuration(),
                  c.readyForChargeClip.length / c.readyForChargeSpeedMultiplier);
  EXPECT_FLOAT_EQ(boss->GetSkillAnimTime(0), c.readyForSkillAnimClip[0].length / c.readyForSkillAnimSpeedMultiplier[0] +
                                                 c.skillAnimClips[0].length / c.skillAnimMultiplier[0]);
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(boss->GetClipDuration("NoSuchClip", 1), 0);
  EXPECT_TRUE(log.Contains("Boss: Not Found Ready For Charging Anim Name"));
  // A skill index outside the lists gives no time and a random skill, never a read past the end.
  EXPECT_FLOAT_EQ(boss->GetSkillAnimTime(7), 0);
  EXPECT_FLOAT_EQ(boss->GetSkillAnimTime(-1), 0);
  const BossSkill* s = boss->GetBossSkill(7);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s == &boss->bossSkills[0] || s == &boss->bossSkills[1]);
}

TEST_F(BossTest, PushBackAtTheEdgeStaysOnTheEdge) {
  Build();
  boss->transform().SetPosition({13.5f, 0, 175.5f});
  MoveHero({10, 0, 172});  // pushes towards +x, +z
  boss->PushBackAnim(5, 1);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(boss->transform().position().x, 14);
  EXPECT_FLOAT_EQ(boss->transform().position().z, 176);
}

}  // namespace
