// Auras, orbital orbs and the spin and length stats on the runner player.
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "game/combat/TargetContracts.h"
#include "game/foundation/CollidableObject.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/MainSword.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/progression/UpgradeManager.h"

namespace {

// Reaches the three power-up controllers and the main sword through the runner player. Tests
// trigger a power-up, step the world until its animation or timer has run, and then read
// transforms, materials and stored values. Expected bonuses mostly come from the loaded configs,
// so tuning those does not break the tests.
class PowerUpsTest : public testing_support::RunnerTest {
 protected:
  AuraController& auras() { return *player().auraController; }
  OrbitalOrbController& orbs() { return *player().orbitalOrbController; }
  PlayerUpgradeController& upgrades() { return *player().playerUpgradeController; }
  // Counts AuraBase components, not granted aura types: a merged aura adds its effect and sparks
  // to the first one but no further component.
  int VisibleAuras() { return static_cast<int>(world.FindObjectsOfType<AuraBase>().size()); }
  MainSword* Main() { return swords().GetPlayerSword()->mainSword.get(); }
};

TEST_F(PowerUpsTest, EachAuraTypeOncePerLevelAndLaterOnesMergeIntoTheFirst) {
  auras().GenerateAura(AuraType::Damage);
  Step();
  ASSERT_EQ(VisibleAuras(), 1);
  AuraBase* first = world.FindObjectOfType<AuraBase>();
  // Taken after the first aura has applied its bonus, so the comparison below catches a second
  // grant that adds the bonus again.
  const int damage = Main()->GetDamage();
  auras().GenerateAura(AuraType::Damage);  // a second time: nothing at all
  Step();
  EXPECT_EQ(VisibleAuras(), 1);
  EXPECT_EQ(auras().auraColorList.size(), 1u);
  EXPECT_EQ(Main()->GetDamage(), damage);

  const engine::Vec3 scale = Main()->transform().localScale();
  auras().GenerateAura(AuraType::Length);
  // The sword's growth needs time to finish, so its scale is read only after half a second. The
  // bonus is added to the scale, not multiplied: a value of 0.2 would turn 1.5 into 1.7.
  StepSeconds(0.5f);
  EXPECT_EQ(VisibleAuras(), 1);  // merged into the first
  EXPECT_EQ(world.FindObjectOfType<AuraBase>(), first);
  EXPECT_EQ(first->gameObject().GetComponentsInChildren<AuraBase>(true).size(), 1u);
  int sparks = 0;
  for (const auto& child : first->gameObject().children()) sparks += child->name() == "Sparks";
  EXPECT_EQ(sparks, 2);  // its own and the length aura's
  const float percent = auras().lengthAuraConfig->GetBonusValuePercent();
  EXPECT_NEAR(Main()->transform().localScale().x - scale.x, percent, 1e-4f);
  EXPECT_TRUE(auras().IsAuraAlreadyGenerated(AuraType::Damage));
  EXPECT_TRUE(auras().IsAuraAlreadyGenerated(AuraType::Length));
  EXPECT_FALSE(auras().IsAuraAlreadyGenerated(AuraType::RotateSpeed));

  // The colour cycle moves the first aura's rune between the two rune colours.
  ASSERT_EQ(auras().auraColorList.size(), 2u);
  engine::MeshRenderer* rune = auras().firstAuraRuneMaterial.get();
  ASSERT_NE(rune, nullptr);
  bool reached[2] = {false, false};
  for (int i = 0; i < 240; ++i) {  // four seconds: two full turns at the shipped timings
    Step();
    // Each colour is ticked off when the rune's green channel comes within 0.001 of it. The flags
    // stay set once reached, so the order and the phase of the cycle do not matter.
    for (int k = 0; k < 2; ++k)
      reached[k] = reached[k] || std::abs(rune->color.g - auras().auraColorList[static_cast<std::size_t>(k)].g) < 1e-3f;
  }
  EXPECT_TRUE(reached[0]);
  EXPECT_TRUE(reached[1]);

  // Stopping also clears the granted types and the colour list, so the same types count as not yet
  // generated afterwards.
  auras().StopAura();
  Step();
  EXPECT_EQ(VisibleAuras(), 0);
  EXPECT_FALSE(auras().IsAuraAlreadyGenerated(AuraType::Damage));
  EXPECT_TRUE(auras().auraColorList.empty());
}

TEST_F(PowerUpsTest, TheColourCycleKeepsTheColourWhenEveryGrantedColourIsTheSame) {
  const engine::Color red{1, 0, 0, 1};
  // The search starts after the given index, wraps round, and returns the first entry that differs
  // from the given colour, or -1 if there is none. In the second call it looks at index 2 (red),
  // then 0 (red), then comes back to 1 (green). An empty list also gives -1.
  EXPECT_EQ(AuraController::NextDifferentColor({red, red, red}, 0, red), -1);
  EXPECT_EQ(AuraController::NextDifferentColor({red, {0, 1, 0, 1}, red}, 1, red), 1);  // wraps round to itself
  EXPECT_EQ(AuraController::NextDifferentColor({red, {0, 1, 0, 1}}, 0, red), 1);
  EXPECT_EQ(AuraController::NextDifferentColor({}, 0, red), -1);

  auras().GenerateAura(AuraType::Damage);
  auras().GenerateAura(AuraType::RotateSpeed);
  Step();
  ASSERT_EQ(auras().auraColorList.size(), 2u);
  // Two equal colours leave the cycle with no target. The routine is restarted so that it begins
  // with the replaced list and not with the colours the auras brought.
  auras().auraColorList = {red, red};
  auras().StopColorTransitionRoutine();
  auras().StartColorTransitionRoutine();
  StepSeconds(3);  // the cycle waits between looks instead of searching for ever
  ASSERT_NE(auras().firstAuraRuneMaterial.get(), nullptr);
  const engine::Color c = auras().firstAuraRuneMaterial->color;
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
}

TEST_F(PowerUpsTest, ARotateSpeedAuraRaisesTheSpinByItsPercentUpToTheMaximum) {
  upgrades().SetRotateSpeed();
  const float base = upgrades().GetRotateSpeed();
  auras().GenerateAura(AuraType::RotateSpeed);
  const float percent = auras().rotateSpeedAuraConfig->GetBonusValuePercent();
  // The bonus is a fraction of the current speed: with 0.2, a speed of 100 would become 120 unless
  // the maximum is lower. The gate values below are clamped at both ends, so even a change of
  // -1000 cannot reverse the spin past the minimum.
  EXPECT_NEAR(upgrades().GetRotateSpeed(), std::min(base * (1 + percent), player().swordmanData->maxSwordmanRotateSpeed),
              1e-4f);
  upgrades().UpgradeSwordmanRotateSpeed(-1000);  // a gate far below the minimum
  EXPECT_FLOAT_EQ(upgrades().GetRotateSpeed(), player().swordmanData->minSwordmanRotateSpeed);
  upgrades().UpgradeSwordmanRotateSpeed(1000);
  EXPECT_FLOAT_EQ(upgrades().GetRotateSpeed(), player().swordmanData->maxSwordmanRotateSpeed);
}

// Stands in for an enemy and records each hit, so a test can check the number of hits as well as
// their size.
class TestTarget : public engine::Component, public IDamageable {
 public:
  std::vector<int> hits;
  void TakeDamage(int damageAmount) override { hits.push_back(damageAmount); }
  engine::Vec3 GetDamageFeedbackPos() override { return transform().position(); }
};

TEST_F(PowerUpsTest, TwoOrbsCircleSixApartShrinkAfterThreeSecondsAndHitWithTheirShare) {
  orbs().Enable();
  Step();
  ASSERT_EQ(orbs().orbs.size(), 2u);
  const engine::Vec3 a = orbs().orbs[0]->transform().position(), b = orbs().orbs[1]->transform().position();
  // A distance of 6 with the midpoint on the controller puts each orb 3 away from the centre, on
  // opposite sides.
  EXPECT_NEAR(glm::length(a - b), 6.0f, 1e-3f);
  EXPECT_NEAR(glm::length((a + b) * 0.5f - orbs().transform().position()), 0.0f, 1e-3f);
  engine::Transform& rotator = orbs().orbsRotatorTr->transform();
  // The steps add up: 2.9 s is just before the shrink, 3.6 s is after it, and 5.6 s is after the
  // orbs have grown back. Changing one step shifts all the later checks.
  StepSeconds(2.9f);
  EXPECT_NEAR(rotator.localScale().x, 1.0f, 1e-4f);
  StepSeconds(0.7f);  // 3.6 s: shrunk away
  EXPECT_NEAR(rotator.localScale().x, 0.0f, 1e-4f);
  StepSeconds(2.0f);  // 5.6 s: grown back 2 s after the shrink began
  EXPECT_NEAR(rotator.localScale().x, 1.0f, 1e-4f);

  OrbitalOrbConfig share;
  share.bonusDamagePercent = 10;
  const OrbitalOrbConfig* shipped = orbs().orbitalOrbConfig;
  orbs().orbitalOrbConfig = &share;
  // 10% of 25 is 2.5, which is stored as 2 whole points. The result is kept in orbDamage, so the
  // hit below still deals 2 after the shipped config is back.
  orbs().SetOrbDamage(25);
  EXPECT_EQ(orbs().orbDamage, 2);
  // The controller holds a plain pointer to the local config, so the shipped one is put back
  // before that local goes out of scope.
  orbs().orbitalOrbConfig = shipped;
  auto* target = world.CreateObject("Target")->AddComponent<TestTarget>();
  auto* relay = orbs().orbs[0]->GetComponentInChildren<CollidableObject>(true);
  ASSERT_NE(relay, nullptr);
  // The handler finds its target through the relay, so the collided object has to be set before
  // the call. Calling it directly keeps physics timing out of the check.
  relay->CollidedObject = &target->gameObject();
  orbs().OnOrbTriggerEnter(*relay);
  EXPECT_EQ(target->hits, std::vector<int>{2});

  orbs().OrbitDamageEnabledToggle(false);
  EXPECT_FALSE(orbs().orbs[0]->GetComponentInChildren<engine::Collider>(true)->enabled());
  orbs().Disable();
  EXPECT_FALSE(orbs().gameObject().activeSelf());
}

TEST_F(PowerUpsTest, GatesLengthenTheSwordUntilTheLengthBoostReachesTheLimit) {
  const float before = Main()->transform().localScale().z;
  // A gate's value is added to the sword's z scale as it is, and the change is complete within 0.4
  // s.
  upgrades().UpgradeLenghtByGateValue(0.5f);
  StepSeconds(0.4f);
  EXPECT_NEAR(Main()->transform().localScale().z - before, 0.5f, 1e-4f);

  // A "LENGTH" boost at maxSwordRange: neither gates nor LENGTH steps lengthen any more.
  IncrementalUpgradeSO table;
  table.incrementalUpgradeType = IncrementalUpgradeType::Length;
  table.upgradeListFloat = {{10, 1, player().swordmanData->maxSwordRange}};
  // Level 1 is saved before the manager is built, so its load sums one row and the LENGTH boost
  // equals maxSwordRange exactly. Reaching the limit is enough to stop further growth.
  SaveManager::SaveValue<int>("LENGTH", 1);
  UpgradeManager* manager = world.Build([&] {
    auto* m = world.CreateObject("UpgradeManager")->AddComponent<UpgradeManager>();
    IncrementalUpgrade length;
    length.upgradeID = "LENGTH";
    length.upgradeSO = &table;
    m->incrementalUpgrades.push_back(length);
    return m;
  });
  Step();
  // The manager is attached only now, so the gate above was measured without this boost.
  upgrades().upgradeManager = manager;
  const float full = Main()->transform().localScale().z;
  upgrades().UpgradeLenghtByGateValue(0.5f);
  upgrades().UpgradeLenghtByIncrementalUpgrade();
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(Main()->transform().localScale().z, full);
}

}  // namespace
