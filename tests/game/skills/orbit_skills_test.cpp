// The skills that act around the hero: rings and their spacing, spins, show/hide cycles,
// short swords on the hero's sword layout, companions' homing shots, the force field's pulse
// and the bubble's protection, each hit through the central damage pipeline.
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "OrbitSkillsFixture.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace skills_test;
using namespace SkillSystem;
using engine::Vec3;

namespace {

// A raw value is added as it stands: Raw on Damage with 4 turns 6 into 10.
UpgradeConfig Raw(SkillUpgradeProperty p, float v) { return {p, UpgradeEffectType::RawValue, v}; }

// Common data for the ring, companion and sword skills: damage 10 and a single upgrade level that
// adds one entity. One UpgradeSkill therefore takes a skill opened with 2 entities to 3.
template <class So>
So Data(int amount, float distance) {
  So so;
  so.damage = 10;
  so.entityAmountMultiplier = amount;
  so.distanceFromPlayer = distance;
  so.skillUpgradePropertyConfigs = {{{Raw(SkillUpgradeProperty::EntityAmount, 1)}}};
  return so;
}

DamageOrbSkillSo Orbs(int amount, float distance) {
  auto so = Data<DamageOrbSkillSo>(amount, distance);
  so.damageOrbPrefab = "DamageOrb";
  // Shown for 5 s and hidden for 3 s unless a test overrides it; the show and hide test counts on
  // these times.
  so.activateDuration = 5;
  so.cooldown = 3;
  return so;
}
RotatingShieldSkillSo Shields(int amount, float distance) {
  auto so = Data<RotatingShieldSkillSo>(amount, distance);
  so.shieldPrefab = "RotatingShield";
  // This distance arrives at the target as the force of the hit.
  so.collisionPushbackDistance = 2.5f;
  so.prefabScale = {1.5f, 1.5f, 1.5f};
  return so;
}
CompanionSkillSo Companions(int amount, float distance) {
  auto so = Data<CompanionSkillSo>(amount, distance);
  so.companionPrefab = "Companion";
  so.projectilePrefab = "CompanionProjectile";
  so.cooldown = 1;
  // At 14 units a second a shot crosses the range of 6 in under half a second, so it lands well
  // before the next one leaves.
  so.speedMultiplier = 14;
  so.attackRange = 6;
  return so;
}
ShortSwordSkillSo Swords(int amount) {
  // The distance is 0 because swords take their places from the anchors of a sword set, not from a
  // ring.
  auto so = Data<ShortSwordSkillSo>(amount, 0);
  so.shortSwordPrefab = "ShortSword";
  so.collisionPushbackDistance = 1.5f;
  return so;
}

class OrbitSkillsTest : public OrbitSkillsWorld {};

// Orbs start straight ahead on z and go round in equal steps: three on radius 2 stand at 0, 120
// and 240 degrees, and the second is at x = 2 sin 120 = 1.732, z = 2 cos 120 = -1. Companions
// start on the x axis instead and stand 2 higher.
TEST_F(OrbitSkillsTest, RingsStandEvenlySpacedAroundTheHero) {
  auto orbSo = Orbs(3, 2);
  auto* orbs = Open<DamageOrbSkill>("DamageOrbSkill", orbSo);
  ASSERT_EQ(orbs->currentDamageOrbs.size(), 3u);
  const Vec3 orbAt[] = {{0, 0, 2}, {1.732f, 0, -1}, {-1.732f, 0, -1}};
  // LocalOf reads the parent of the entity, since that holder carries the place on the ring.
  for (int i = 0; i < 3; ++i) testing_support::ExpectNear(LocalOf(*orbs->currentDamageOrbs[i]), orbAt[i], 1e-3f);

  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    auto so = Companions(n, 2.5f);
    auto* companions = Open<CompanionSkill>("CompanionSkill", so);
    ASSERT_EQ(companions->currentCompanions.size(), static_cast<std::size_t>(n));
    testing_support::ExpectNear(LocalOf(*companions->currentCompanions[0]), Vec3(2.5f, 2, 0), 1e-4f);
    if (n == 2) testing_support::ExpectNear(LocalOf(*companions->currentCompanions[1]), Vec3(-2.5f, 2, 0), 1e-4f);
  }

  // Shields face out: each looks at the ring's centre with its back.
  auto shieldSo = Shields(2, 3);
  auto* shields = Open<RotatingShieldSkill>("RotatingShieldSkill", shieldSo);
  for (auto& s : shields->currentShields) {
    engine::Transform& holder = *s->transform().parent();
    // This runs from the holder to the ring's centre. A dot product above 0.99 keeps the holder's
    // forward axis within about 8 degrees of it.
    const Vec3 inward = shields->rotatingShieldParentTransform->transform().position() - holder.position();
    EXPECT_GT(glm::dot(holder.forward(), glm::normalize(inward)), 0.99f);
    testing_support::ExpectNear(holder.localScale(), Vec3(1.5f), 1e-5f);
  }
}

TEST_F(OrbitSkillsTest, AnAmountUpgradeAddsOneAndReSpacesAllThree) {
  // Open hands the skill the address of its data, so each set is a named local that lasts as long
  // as the skill is used.
  auto orbSo = Orbs(2, 2);
  auto shieldSo = Shields(2, 2);
  auto companionSo = Companions(2, 2);
  auto* orbs = Open<DamageOrbSkill>("DamageOrbSkill", orbSo);
  auto* shields = Open<RotatingShieldSkill>("RotatingShieldSkill", shieldSo);
  auto* companions = Open<CompanionSkill>("CompanionSkill", companionSo);
  orbs->UpgradeSkill();
  shields->UpgradeSkill();
  companions->UpgradeSkill();
  EXPECT_TRUE(Logged("Add new orb"));
  EXPECT_TRUE(Logged("Add new shield"));
  EXPECT_TRUE(Logged("Add new companion"));

  // Removes the height, checks that the entity is still 2 from the centre, and returns its angle
  // from the z axis towards x. The angle comes from atan2, so it lies between -180 and 180 and 240
  // reads as -120.
  auto angles = [](auto& list, float lift) {
    std::vector<float> out;
    for (auto& e : list) {
      const Vec3 p = LocalOf(*e) - Vec3(0, lift, 0);
      EXPECT_NEAR(glm::length(p), 2, 1e-4f);
      out.push_back(glm::degrees(std::atan2(p.x, p.z)));
    }
    return out;
  };
  // Orbs and shields stand at 0, 120 and 240. Companions start at 90, so the others are at 210 and
  // 330, which read as -150 and -30. All three must have moved to thirds; leaving the first two
  // opposite each other would fail.
  const std::vector<float> want[] = {{0, 120, -120}, {0, 120, -120}, {90, -150, -30}};
  const std::vector<float> got[] = {angles(orbs->currentDamageOrbs, 0), angles(shields->currentShields, 0),
                                    angles(companions->currentCompanions, 2)};
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(got[k].size(), 3u) << k;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[k][i], want[k][i], 1e-3f) << k << " " << i;
  }
  // The new orb deals the upgraded damage like the others.
  for (auto& o : orbs->currentDamageOrbs) EXPECT_EQ(o->damage, 10);
}

// A speed of 3 turns a ring 30 degrees in one second.
TEST_F(OrbitSkillsTest, RingsTurnTenDegreesASecondPerUnitOfSpeed) {
  auto orbSo = Orbs(2, 2);
  orbSo.speedMultiplier = 3;
  // Long enough that the orbs never reach their cooldown while the turn is measured.
  orbSo.activateDuration = 100;
  auto shieldSo = Shields(2, 2);
  shieldSo.speedMultiplier = 3;
  auto* orbs = Open<DamageOrbSkill>("DamageOrbSkill", orbSo);
  auto* shields = Open<RotatingShieldSkill>("RotatingShieldSkill", shieldSo);
  engine::Transform& orbRing = orbs->damageOrbParentTransform->transform();
  engine::Transform& shieldRing = shields->rotatingShieldParentTransform->transform();
  const float orbStart = YawOf(orbRing);  // the orbs turned while the shields were made
  StepSeconds(1);
  EXPECT_NEAR(YawOf(orbRing) - orbStart, 30, 0.05f);
  // The shields were opened last, and Open initializes them after its step, so their ring started
  // from 0 and needs no start value.
  EXPECT_NEAR(YawOf(shieldRing), 30, 0.05f);
  // A speed power-up of 50 % turns them half as fast again.
  context->container().TryResolve<CentralSkillSpeedManager>()->SetPowerUpPercentage(50);
  StepSeconds(1);
  // 50 % more speed makes 4.5, or 45 degrees in this second, on top of the first 30.
  EXPECT_NEAR(YawOf(shieldRing), 75, 0.05f);
}

TEST_F(OrbitSkillsTest, OrbsShowForTheirLifeTimeThenHideForTheCooldown) {
  auto so = Orbs(2, 2);  // shown 5 s, hidden 3 s
  auto* orbs = Open<DamageOrbSkill>("DamageOrbSkill", so);
  engine::Transform& ring = orbs->damageOrbParentTransform->transform();
  auto scale = [&] { return ring.localScale().x; };
  EXPECT_FLOAT_EQ(scale(), 1);
  StepSeconds(4.95f);
  EXPECT_FALSE(orbs->isInCooldown);
  EXPECT_FLOAT_EQ(scale(), 1);
  StepSeconds(0.1f);
  EXPECT_TRUE(orbs->isInCooldown);
  StepSeconds(0.3f);
  // The wide bounds only ask that the ring is partway through shrinking, which tells a gradual
  // collapse from a sudden one.
  EXPECT_GT(scale(), 0.05f);
  EXPECT_LT(scale(), 0.95f);
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(scale(), 0);
  StepSeconds(2.25f);  // 5.75 s in: 3 s of cooldown end at about 8.05 s
  EXPECT_TRUE(orbs->isInCooldown);
  EXPECT_FLOAT_EQ(scale(), 0);
  StepSeconds(0.1f);
  EXPECT_FALSE(orbs->isInCooldown);
  StepSeconds(0.65f);
  EXPECT_FLOAT_EQ(scale(), 1);
  // The cooldown time must be back at 0, or the next cooldown would be shorter than 3 s.
  EXPECT_FLOAT_EQ(orbs->tempCooldown, 0);
}

// With a certain critical, the dealt damage shows which entities roll at all: the short sword
// turns 10 into 20, while the orb and the shield stay at 10. The table also holds the push, its
// force and whether the contact makes a burst.
TEST_F(OrbitSkillsTest, EntityContactsHitThroughThePipelineEachByItsOwnRule) {
  crit->maximumCritChance = 100;
  crit->currentPowerUpPercentage = 100;  // every hit that may be critical is
  auto orbSo = Orbs(1, 2);
  // Keeps the orb shown during both contacts.
  orbSo.activateDuration = 100;
  auto shieldSo = Shields(1, 2);
  auto swordSo = Swords(1);
  struct Case {
    const char* skill;
    int dealt;
    bool pushBack;
    float force;
    bool burst;
  };
  const Case cases[] = {{"DamageOrbSkill", 10, false, 1, true},
                        {"RotatingShieldSkill", 10, true, 2.5f, false},
                        {"ShortSwordSkill", 20, true, 1.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    engine::Component* entity = nullptr;
    engine::SceneObject* skillObj = nullptr;
    // Each skill keeps its entities in a list of its own type, so each needs its own branch;
    // afterwards only the entity's position is needed and a plain component will do.
    if (std::string(c.skill) == "DamageOrbSkill") {
      auto* s = Open<DamageOrbSkill>(c.skill, orbSo);
      entity = s->currentDamageOrbs[0].get();
      skillObj = &s->gameObject();
    } else if (std::string(c.skill) == "RotatingShieldSkill") {
      auto* s = Open<RotatingShieldSkill>(c.skill, shieldSo);
      entity = s->currentShields[0].get();
      skillObj = &s->gameObject();
    } else {
      auto* s = Open<ShortSwordSkill>(c.skill, swordSo);
      entity = s->currentShortSwords[0].get();
      skillObj = &s->gameObject();
    }
    ASSERT_NE(entity, nullptr);
    // Placed right on the entity, so the two overlap at once. Solid puts it on the enemy layer,
    // where the entities look for hits.
    FakeTarget* target = Solid(entity->transform().position(), 0.3f);
    engine::ObjectPool* bursts = nullptr;
    Step(2);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].damage, c.dealt);
    EXPECT_EQ(target->hits[0].pushBack, c.pushBack);
    EXPECT_FLOAT_EQ(target->hits[0].force, c.force);
    EXPECT_FALSE(target->hits[0].punch);
    // There is no pool until something bursts, so null counts as no burst.
    bursts = context->container().TryResolve<VfxManager>()->PoolOf(SkillVfxType::OrbExplosion);
    EXPECT_EQ(bursts != nullptr && bursts->countActive() == 1, c.burst);
    // Entities are never used up: a second contact hits again.
    target->gameObject().SetActive(false);
    // A step while the target is off ends the first contact, so switching it on again counts as a
    // new one.
    Step();
    target->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(target->hits.size(), 2u);
    world.Destroy(&target->gameObject());
    // The skill goes too, or its entities could touch the next case's target.
    world.Destroy(skillObj);
    // The orb's case runs first, and its bursts must be back in the pool before the later cases
    // check that none is active.
    StepSeconds(1.2f);
  }
  // The hero stands inside every ring: it is never touched by its own entities.
  EXPECT_EQ(heroHealth->currentHealth, heroHealth->maxHealth);
}

// The carrier does not turn with the hero, so any turn of the swords must come from the skill
// itself.
TEST_F(OrbitSkillsTest, ShortSwordsFollowTheHerosSwordLayoutAndBody) {
  bool doubleSword = false;
  // The hero's sword controller's answer, for this test only.
  struct Installed {
    // The callback refers to a local flag but is stored in a static hook. Clearing it in the
    // destructor keeps it from outliving the flag, even when a failed ASSERT leaves the test
    // early.
    explicit Installed(bool& flag) { EventManager::IsDoubleSwordActive = [&flag] { return flag; }; }
    ~Installed() { EventManager::IsDoubleSwordActive = nullptr; }
  } installed(doubleSword);
  auto so = Swords(2);
  // Under a parent that follows the hero's position only, as the skill manager's does.
  engine::SceneObject* carrier = world.CreateObject("SkillCarrier");
  auto* swords = Open<ShortSwordSkill>("ShortSwordSkill", so, carrier);
  ASSERT_EQ(swords->currentShortSwords.size(), 2u);
  // Sword i must stand on child i of the given set, in both place and rotation, so two swords that
  // swapped anchors would fail.
  auto onAnchors = [&](engine::SceneObject& set) {
    for (int i = 0; i < static_cast<int>(swords->currentShortSwords.size()); ++i) {
      const engine::Transform* slot = set.transform().GetChild(i);
      const engine::Transform& sword = swords->currentShortSwords[static_cast<std::size_t>(i)]->transform();
      if (glm::distance(slot->position(), sword.position()) > 1e-4f) return false;
      // A quaternion and its negative are the same rotation, hence the absolute value. The limit
      // allows a difference of less than 2 degrees.
      if (std::abs(glm::dot(slot->rotation(), sword.rotation())) < 0.9999f) return false;
    }
    return true;
  };
  EXPECT_TRUE(onAnchors(*swords->singleSwordParentTransform));
  // The flag changes before the event, so a listener that asks for the layout gets the new answer.
  doubleSword = true;
  EventManager::SecondSwordEnabled.Invoke();
  EXPECT_TRUE(onAnchors(*swords->doubleSwordParentTransform));
  doubleSword = false;
  EventManager::SecondSwordDisabled.Invoke();
  EXPECT_TRUE(onAnchors(*swords->singleSwordParentTransform));

  // The hero's body turns: the swords turn with it and stay on their anchors.
  hero->transform().SetRotation(engine::Euler(0, 70, 0));
  // The swords take up the hero's turn during a step, not at the moment the rotation is set.
  Step();
  EXPECT_TRUE(onAnchors(*swords->singleSwordParentTransform));
  EXPECT_NEAR(swords->shortSwordsParentTransform->transform().eulerAngles().y, 70, 1e-3f);

  // A third sword takes the third anchor.
  swords->UpgradeSkill();
  EXPECT_TRUE(Logged("Add new sword"));
  ASSERT_EQ(swords->currentShortSwords.size(), 3u);
  EXPECT_TRUE(onAnchors(*swords->singleSwordParentTransform));
  // The upgrade changes only the number of swords, so the new one deals the same 10.
  EXPECT_EQ(swords->currentShortSwords[2]->damage, 10);

  // Switched off, the skill no longer hears the hero's second sword.
  swords->SetEnabled(false);
  doubleSword = true;
  EventManager::SecondSwordEnabled.Invoke();
  // The flag now says double, but the switched-off skill ignored the event, so the swords stay on
  // the single set.
  EXPECT_TRUE(onAnchors(*swords->singleSwordParentTransform));
}

// The range includes its end: an enemy at exactly 6 is shot and one at 6.05 is not. Two companions
// are open, so a single hit also shows that only one of them fires.
TEST_F(OrbitSkillsTest, TheFirstCompanionShootsTheClosestEnemyWithinRange) {
  auto so = Companions(2, 2);  // range 6, a shot every second
  auto* companions = Open<CompanionSkill>("CompanionSkill", so);
  // Enemies are placed from the skill's own position, so the case distances are exact.
  const Vec3 origin = companions->transform().position();
  struct Case {
    float distance;
    bool shot;
  };
  for (const Case c : {Case{6, true}, Case{6.05f, false}}) {
    SCOPED_TRACE(c.distance);
    // At 9 it is out of range in both cases. In the first the nearer enemy must be chosen, and in
    // the second there is nobody to shoot.
    TestEnemy* far = Enemy(origin + Vec3(0, 0, 9));
    TestEnemy* near = Enemy(origin + Vec3(c.distance, 0, 0));
    // Restarts the wait for the next shot; time left over from the previous case would move the
    // shot and could add a second hit.
    companions->tempTime = 0;
    StepSeconds(1.0f);  // the shot leaves about now
    StepSeconds(1.0f);  // and has flown 14 units since
    EXPECT_EQ(near->hits.size(), c.shot ? 1u : 0u);
    EXPECT_TRUE(far->hits.empty());
    if (c.shot) {
      EXPECT_EQ(near->hits[0].damage, 10);
      EXPECT_FALSE(near->hits[0].pushBack);
    }
    world.Destroy(&far->gameObject());
    world.Destroy(&near->gameObject());
    // Gives a shot still in the air time to go back before the next case.
    StepSeconds(0.5f);
  }
  engine::ObjectPool* shots = Pools().Pool("CompanionProjectile");
  ASSERT_NE(shots, nullptr);
  EXPECT_EQ(shots->countActive(), 0);  // the shot burst and went back
}

// The shot leaves after about 1 s, so at 1.5 s it has flown about 1 of its 5 units and is still on
// its way when the enemy is destroyed.
TEST_F(OrbitSkillsTest, AShotWhoseTargetDiesGoesBackWithoutAHit) {
  auto so = Companions(1, 2);
  so.speedMultiplier = 2;  // slow: 5 units take 2.5 s
  auto* companions = Open<CompanionSkill>("CompanionSkill", so);
  TestEnemy* enemy = Enemy(companions->transform().position() + Vec3(0, 0, 5));
  StepSeconds(1.5f);
  engine::ObjectPool* shots = Pools().Pool("CompanionProjectile");
  ASSERT_NE(shots, nullptr);
  ASSERT_EQ(shots->countActive(), 1);
  world.Destroy(&enemy->gameObject());
  Step(2);
  EXPECT_EQ(shots->countActive(), 0);
  // It is back in the pool, ready for reuse, and was not destroyed with its target.
  EXPECT_EQ(shots->countInactive(), 1);
  // The burst pool is made by the first burst, so null proves that the shot went back without one.
  EXPECT_EQ(context->container().TryResolve<VfxManager>()->PoolOf(SkillVfxType::OrbExplosion), nullptr);
}

TEST_F(OrbitSkillsTest, TheForceFieldPulsesOverItsRadiusAndIsScaledByIt) {
  ForceFieldSkillSo so;
  so.forceFieldPrefab = "ForceField";
  so.damage = 6;
  so.cooldown = 1;
  so.damageRadius = 4;
  so.prefabScale = {1, 1, 1};
  so.skillUpgradePropertyConfigs = {{{Raw(SkillUpgradeProperty::Damage, 4)}}};
  // Set before the skill opens, so the field has the larger radius from its first pulse.
  context->container().TryResolve<CentralSkillAreaManager>()->SetPowerUpPercentage(25);  // 4 -> 5
  auto* field = Open<ForceFieldMajorSkill>("ForceFieldMajorSkill", so);
  ASSERT_TRUE(field->forceField);
  // The surface at 4.3 is outside the plain radius of 4 but inside 5, so this target is hit only
  // if the area power-up counts.
  FakeTarget* inside = Solid({4.6f, 0, 0}, 0.3f);  // its surface 4.3 away
  // Its nearest point is 5.2 away, just beyond the radius of 5.
  FakeTarget* outside = Solid({0, 0, -5.5f}, 0.3f);
  FakeTarget* boss = Solid({-3, 0, 0}, 0.3f);
  boss->gameObject().SetLayer(0);  // the boss's trigger, as the blasts find it
  // The first pulse comes after a full cooldown of 1 s, not on opening: nothing yet at 0.9 s, one
  // hit at 1.05 s.
  StepSeconds(0.9f);
  EXPECT_TRUE(inside->hits.empty());
  StepSeconds(0.15f);
  ASSERT_EQ(inside->hits.size(), 1u);
  EXPECT_EQ(inside->hits[0].damage, 6);
  EXPECT_FALSE(inside->hits[0].pushBack);
  EXPECT_TRUE(outside->hits.empty());
  EXPECT_EQ(boss->hits.size(), 1u);
  StepSeconds(1.0f);
  EXPECT_EQ(inside->hits.size(), 2u);

  field->UpgradeSkill();
  const engine::Transform& t = field->forceField->transform();
  // Half the radius of 5, times a prefab scale of 1, gives 2.5. The field is also lowered by 0.375
  // of its scale, so its height must follow any change of size.
  testing_support::ExpectNear(t.localScale(), Vec3(2.5f), 1e-5f);
  testing_support::ExpectNear(t.localPosition(), Vec3(0, -0.375f * 2.5f, 0), 1e-5f);
  StepSeconds(1.0f);
  // The raw upgrade adds 4 to the base damage of 6.
  EXPECT_EQ(inside->hits.back().damage, 10);
  // A reset forgets the field; opening again makes a fresh one.
  engine::SceneObject* first = field->forceField.get();
  field->ResetSkill();
  EXPECT_FALSE(field->forceField);
  field->Initialize();
  // The old pointer is only compared here and not followed, since the reset has let go of that
  // object.
  EXPECT_NE(field->forceField.get(), first);
}

class BubbleTest : public OrbitSkillsWorld {
 protected:
  // A member, not a local, because the skill keeps its address and must find it for the whole
  // test.
  ImmunityBubbleSkillSo so = [] {
    ImmunityBubbleSkillSo s;
    s.immunityBubblePrefab = "ImmunityBubble";
    s.activateDuration = 3;
    s.cooldown = 4;
    s.prefabScale = {2, 2, 2};
    return s;
  }();
  // Unlike Open, this stops before Initialize, so a test can use the bubble both as an owned skill
  // and as one the hero does not have.
  ImmunityBubbleSkill* Bubble() {
    engine::SceneObject* obj = engine::Templates::Instantiate(world, "ImmunityBubbleSkill", &hero->gameObject());
    auto* skill = obj->GetComponent<ImmunityBubbleSkill>();
    skill->dedicatedSkillSo = &so;
    Step();
    return skill;
  }
  // Needs a bubble that exists; it must not be called before one is opened or after a reset.
  static float Scale(ImmunityBubbleSkill* s) { return s->immunityBubble->transform().localScale().x; }
};

// Protection follows the phase, not the size. It ends at about 3 s, when the bubble starts to
// collapse, though the scale reaches 0 only later. It returns at about 7 s, before the bubble has
// its full scale of 2 again.
TEST_F(BubbleTest, TheOwnedBubbleProtectsWhileShownAndNotWhileCollapsed) {
  auto* bubble = Bubble();
  bubble->Initialize();
  ASSERT_TRUE(bubble->immunityBubble);
  EXPECT_TRUE(immortality.isImmortal);
  testing_support::ExpectNear(bubble->immunityBubble->transform().localPosition(), Vec3(0), 1e-6f);
  StepSeconds(2.95f);
  EXPECT_TRUE(immortality.isImmortal);
  StepSeconds(0.1f);
  EXPECT_FALSE(immortality.isImmortal);
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(Scale(bubble), 0);
  StepSeconds(3.2f);  // about 7 s in: the 4 s cooldown ends at about 7.05 s
  EXPECT_FALSE(immortality.isImmortal);
  StepSeconds(0.1f);
  EXPECT_TRUE(immortality.isImmortal);
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(Scale(bubble), 2);

  bubble->ResetSkill();
  EXPECT_FALSE(bubble->immunityBubble);
  // The reset comes while the bubble is shown, so it has to take the protection away itself and
  // not wait for the phase to end.
  EXPECT_FALSE(immortality.isImmortal);
}

TEST_F(BubbleTest, AReviveWithoutTheSkillShowsATimedBubble) {
  auto* bubble = Bubble();
  bubble->OpenTimedImmunity(2);
  ASSERT_TRUE(bubble->immunityBubble);
  EXPECT_TRUE(immortality.isImmortal);
  // Initialize has not run, so the scale of 2 in the data is not applied.
  EXPECT_FLOAT_EQ(Scale(bubble), 3);  // the template's own scale
  StepSeconds(1.95f);
  EXPECT_TRUE(immortality.isImmortal);
  StepSeconds(0.1f);
  EXPECT_FALSE(immortality.isImmortal);
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(Scale(bubble), 0);
  // Longer than a full cycle of 3 s shown and 4 s hidden, so a cycle started by mistake would show
  // up here.
  StepSeconds(10);  // not owned: no cycle brings it back
  EXPECT_FALSE(immortality.isImmortal);
  EXPECT_FLOAT_EQ(Scale(bubble), 0);
}

TEST_F(BubbleTest, AReviveInTheVulnerablePhaseGivesNoProtection) {
  auto* bubble = Bubble();
  bubble->Initialize();
  StepSeconds(3.5f);  // collapsed, 0.5 s into the cooldown
  ASSERT_TRUE(bubble->isInCooldown);
  engine::SceneObject* first = bubble->immunityBubble.get();
  // A request during the cooldown changes nothing: the same object stays, still collapsed, and the
  // hero is not protected.
  bubble->OpenTimedImmunity(1);
  EXPECT_EQ(bubble->immunityBubble.get(), first);
  EXPECT_FALSE(immortality.isImmortal);
  // Now 5 s in, past the end of the 1 s asked for. The refused request must not have cut the
  // cooldown short either.
  StepSeconds(1.5f);
  EXPECT_TRUE(bubble->isInCooldown);
  EXPECT_FLOAT_EQ(Scale(bubble), 0);
  // Brings the time to about 7.1 s, just after the normal cooldown has ended.
  StepSeconds(2.1f);  // the cycle inflates it
  EXPECT_TRUE(immortality.isImmortal);
}

TEST_F(OrbitSkillsTest, AResetForgetsTheEntitiesAndAnEmptyRingWarns) {
  auto orbSo = Orbs(2, 2);
  auto* orbs = Open<DamageOrbSkill>("DamageOrbSkill", orbSo);
  orbs->ResetSkill();
  EXPECT_TRUE(orbs->currentDamageOrbs.empty());
  // Level -1 means not owned, as opposed to 0 for a skill just taken.
  EXPECT_EQ(orbs->GetSkillLevel(), -1);
  // Called by hand on the empty list: it must log and return rather than divide the circle by zero
  // orbs.
  orbs->OrientateOrbs();
  EXPECT_TRUE(Logged("Orb parent transform or current orbs list is null or empty"));
  // With no shields at all, opening the skill is enough to reach the warning.
  auto shieldSo = Shields(0, 2);
  Open<RotatingShieldSkill>("RotatingShieldSkill", shieldSo);
  EXPECT_TRUE(Logged("RotatingShieldSkill: OrientateShields: rotatingShieldParentTransform or currentShields is null "
                     "or currentShields.Count is 0"));
}

// The six skills as the skill manager makes them: from their skill-list names, with their
// shipped data, in a world with no arena at all.
TEST(OrbitSkillTemplates, EachSkillOpensFromItsTemplateInABareWorld) {
  // This test does not use the fixture, so it has to register the templates itself before the
  // first Instantiate.
  RegisterOrbitSkillTemplates();
  engine::World world;
  for (const char* name : {"DamageOrbSkill", "ShortSwordSkill", "ForceFieldMajorSkill", "CompanionSkill",
                           "RotatingShieldSkill", "ImmunityBubbleSkill"}) {
    SCOPED_TRACE(name);
    engine::SceneObject* obj = engine::Templates::Instantiate(world, name);
    ASSERT_NE(obj, nullptr);
    auto* skill = obj->GetComponent<SkillScriptBase>();
    ASSERT_NE(skill, nullptr);
    // The data is not replaced here, so it must come with the template.
    ASSERT_NE(skill->GetSkillSoBase(), nullptr);
    // One frame runs between creation and Initialize, the same order Open uses.
    world.Run(1, 1 / 60.0f);
    skill->Initialize();
    // 120 frames of 1/60 s are 2 s, which lets the skill run with no hero, arena or enemies before
    // and after its upgrade. Nothing is compared after this point; the skill only has to get
    // through each stage.
    world.Run(120, 1 / 60.0f);
    skill->UpgradeSkill();
    world.Run(120, 1 / 60.0f);
    skill->ResetSkill();
  }
}

}  // namespace
