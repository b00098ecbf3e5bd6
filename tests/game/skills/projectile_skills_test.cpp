// The projectile skills in a small arena: volleys on the game clock, the targeting table and
// its fall-backs, the dagger's push and piercing, the bomb's arc and blast, the boomerang out
// and back, the falling sword's strike, and the central speed and area managers on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaLayers.h"
#include "game/skills/ProjectileSkills.h"
#include "game/skills/VfxManager.h"

using namespace skills_test;
using namespace SkillSystem;
using engine::Vec3;

namespace {

// An enemy as the skills see it: in the registry, a capsule on the enemies' layer; it keeps
// the hits it takes.
class TestEnemy : public ArenaEnemyBase {
 public:
  std::vector<int> hits;
  std::vector<bool> pushes;
  void SetEnemyHealth() override {}
  void SetEnemyDamage() override {}
  void TakeDamageOverride(int damageAmount, bool pushBack, float, bool punch) override {
    hits.push_back(damageAmount);
    pushes.push_back(pushBack || punch);
  }
};

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: 2 s is 128 frames

class ProjectileSkillsTest : public SkillsWorld {
 protected:
  ArenaController* arena = nullptr;
  ArenaEnemyController* registry = nullptr;
  CentralSkillSpeedManager* speed = nullptr;
  CentralSkillAreaManager* area = nullptr;
  VfxManager* vfx = nullptr;

  void SetUp() override {
    SkillsWorld::SetUp();
    world.Build([&] {
      arena = world.CreateObject("ArenaController")->AddComponent<ArenaController>();
      context->container().Bind(arena);
      registry = world.CreateObject("Enemies")->AddComponent<ArenaEnemyController>();
      arena->currentArenaEnemyController = registry;
      return 0;
    });
    speed = context->container().TryResolve<CentralSkillSpeedManager>();
    area = context->container().TryResolve<CentralSkillAreaManager>();
    vfx = context->container().TryResolve<VfxManager>();
    Step();
  }

  TestEnemy* Enemy(Vec3 at) {
    TestEnemy* enemy = world.Build([&] {
      auto* obj = world.CreateObject("Enemy", &registry->gameObject());
      obj->SetLayer(kArenaEnemyLayer);
      obj->transform().SetPosition(at);
      auto* capsule = obj->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.5f);
      capsule->SetHeight(2);
      capsule->SetCenter({0, 1, 0});
      obj->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      return obj->AddComponent<TestEnemy>();
    });
    registry->AddEnemyToAllEnemiesList(enemy);
    return enemy;
  }
  // Something solid that carries no hit contract.
  void Crate(Vec3 at) {
    auto* obj = world.CreateObject("Crate");
    obj->transform().SetPosition(at + Vec3(0, 1, 0));
    obj->AddComponent<engine::BoxCollider>();
  }

  // A skill on the hero, injected and opened.
  template <class Skill, class So>
  Skill* Open(So& so) {
    auto* skill = world.Build([&] {
      auto* s = world.CreateObject("Skill", &hero->gameObject())->AddComponent<Skill>();
      s->dedicatedSkillSo = &so;
      return s;
    });
    Step(1, kFrame);
    skill->Initialize();
    frame_ = 0;
    return skill;
  }
  template <class So>
  static So Asset(TargetingType targeting, const char* prefab, float cooldown = 1, int amount = 1) {
    So so;
    so.targetingType = targeting;
    so.projectilePrefab = prefab;
    so.cooldown = cooldown;
    so.entityAmountMultiplier = amount;
    so.damage = 10;
    so.speedMultiplier = 1;
    return so;
  }
  template <class P>
  std::vector<P*> Flying() const {
    return world.FindObjectsOfType<P>();
  }
  template <class P>
  P* OnlyFlying() const {
    auto all = Flying<P>();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all.front();
  }
  void Frames(int n) {
    Step(n, kFrame);
    frame_ += n;
  }
  // Steps on to the given frame since the last skill opened.
  void AtFrame(int frame) { Frames(frame - frame_); }
  // Seconds until the object goes back to its pool (inactive).
  float TimeAway(engine::SceneObject& obj) {
    int frames = 0;
    while (obj.activeSelf() && frames < 400) {
      Frames(1);
      ++frames;
    }
    return static_cast<float>(frames) * kFrame;
  }
  int frame_ = 0;
  static float Flat(Vec3 v) { return std::hypot(v.x, v.z); }
};

TEST_F(ProjectileSkillsTest, AVolleyLeavesOneCooldownAfterOpeningTenthsOfASecondApart) {
  auto so = Asset<DaggerSkillSo>(TargetingType::RandomDirection, "DaggerProjectile", 2, 3);
  so.activateDuration = 100;
  Open<DaggerSkill>(so);
  AtFrame(127);  // 1.984 s
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 0u);
  AtFrame(128);  // 2.0 s
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 1u);
  AtFrame(134);  // 2.094 s
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 1u);
  AtFrame(135);  // 2.109 s
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 2u);
  AtFrame(142);  // 2.219 s
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 3u);
  AtFrame(255);  // 3.984 s
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 3u);
  AtFrame(256);  // 4.0 s: the next volley
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 4u);

  // Paused, the volley's waits stand still.
  engine::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 4u);
  engine::Time::SetTimeScale(1);
  Frames(14);
  EXPECT_EQ(Flying<DaggerProjectile>().size(), 6u);
}

// The dagger aims at the nearest enemy up to 13 units away, else flies off in a random
// horizontal direction; its speed is the skill's on either quality tier's physics step.
TEST_F(ProjectileSkillsTest, DaggerAimsWithinThirteenUnitsAndFliesAsFastOnEveryTier) {
  struct Case {
    float enemyAt;  // along +X; 0: no enemy
    float fixedStep;
    bool aimed;
  };
  for (const Case& c : {Case{13, 0.02f, true}, Case{13, 0.04f, true}, Case{13.5f, 0.02f, false},
                        Case{0, 0.04f, false}}) {
    SCOPED_TRACE(testing::Message() << "enemy at " << c.enemyAt << ", step " << c.fixedStep);
    engine::Time::SetFixedDeltaTime(c.fixedStep);
    if (c.enemyAt > 0) {
      Enemy({c.enemyAt + 4, 0, 0});
      Enemy({c.enemyAt, 0, 0});  // the nearest, listed second
    }
    auto so = Asset<DaggerSkillSo>(TargetingType::ClosestTarget, "DaggerProjectile", 0.5f);
    so.speedMultiplier = 9;
    so.activateDuration = 5;
    auto* skill = Open<DaggerSkill>(so);
    speed->SetPowerUpPercentage(100);  // 18 units a second
    Frames(31);
    // The random throw's draw, taken from a copy of the generator as it stands before it.
    const std::mt19937 before = engine::Random::Generator();
    Frames(2);
    auto* dagger = OnlyFlying<DaggerProjectile>();
    ASSERT_NE(dagger, nullptr);
    const std::mt19937 after = engine::Random::Generator();
    engine::Random::Generator() = before;
    const Vec3 u = engine::Random::onUnitSphere();
    engine::Random::Generator() = after;
    const Vec3 expected = c.aimed ? Vec3(1, 0, 0) : engine::Normalized(Vec3(u.x, 0, u.z));
    Frames(1);
    const Vec3 v = dagger->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(engine::Magnitude(v), 18, 1e-3f);
    EXPECT_GT(glm::dot(engine::Normalized(v), expected), 0.9999f);
    // Pointing where it flies.
    const Vec3 blade = dagger->transform().GetChild(0)->forward();
    EXPECT_GT(glm::dot(blade, engine::Normalized(v)), 0.999f);
    world.Destroy(&skill->gameObject());
    for (ArenaEnemyBase* e : registry->GetAllEnemiesList()) world.Destroy(&e->gameObject());
    dagger->DeSpawn();
    speed->SetPowerUpPercentage(0);
    Frames(1);
  }
  engine::Time::SetFixedDeltaTime(0.02f);
}

// Contacts a dagger survives: a piercing one ends at its pierce amount (0 and 1 both at the
// first), a non-piercing one at its first contact; a crate counts without taking damage.
TEST_F(ProjectileSkillsTest, DaggerEndsAtItsPenetrationCount) {
  struct Case {
    HitType hitType;
    int pierce;
    bool crateFirst;
    std::vector<int> hitsPerEnemy;
  };
  for (const Case& c : {Case{HitType::Pierce, 3, false, {1, 1, 1, 0}}, Case{HitType::Pierce, 1, false, {1, 0, 0, 0}},
                        Case{HitType::Pierce, 0, false, {1, 0, 0, 0}}, Case{HitType::Destroy, 5, false, {1, 0, 0, 0}},
                        Case{HitType::Pierce, 2, true, {1, 0, 0, 0}}, Case{HitType::Destroy, 5, true, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "pierce " << c.pierce << (c.crateFirst ? ", crate first" : ""));
    std::vector<TestEnemy*> line;
    for (float x : {4.0f, 6.0f, 8.0f, 10.0f}) line.push_back(Enemy({x, 0, 0}));
    if (c.crateFirst) Crate({2.5f, 0, 0});
    auto so = Asset<DaggerSkillSo>(TargetingType::ClosestTarget, "DaggerProjectile", 0.5f);
    so.hitType = c.hitType;
    so.pierceAmount = c.pierce;
    so.speedMultiplier = 12;
    so.activateDuration = 3;
    auto* skill = Open<DaggerSkill>(so);
    Frames(33);
    ASSERT_EQ(Flying<DaggerProjectile>().size(), 1u);
    skill->isEnable = false;  // one dagger
    Frames(90);
    EXPECT_EQ(Flying<DaggerProjectile>().size(), 0u);
    for (std::size_t i = 0; i < line.size(); ++i) {
      EXPECT_EQ(line[i]->hits.size(), static_cast<std::size_t>(c.hitsPerEnemy[i])) << "enemy " << i;
      for (int d : line[i]->hits) EXPECT_EQ(d, 10);
      for (bool p : line[i]->pushes) EXPECT_FALSE(p);
    }
    world.Destroy(&skill->gameObject());
    for (TestEnemy* e : line) world.Destroy(&e->gameObject());
    if (engine::SceneObject* crate = world.Find("Crate")) world.Destroy(crate);
    Frames(1);
  }
}

TEST_F(ProjectileSkillsTest, DaggerGoesBackAtTheEndOfItsLifeTime) {
  auto so = Asset<DaggerSkillSo>(TargetingType::PlayerForward, "DaggerProjectile", 1);
  so.activateDuration = 0.5f;
  auto* skill = Open<DaggerSkill>(so);
  Frames(64);
  auto* dagger = OnlyFlying<DaggerProjectile>();
  ASSERT_NE(dagger, nullptr);
  skill->isEnable = false;
  Frames(31);
  EXPECT_TRUE(dagger->gameObject().activeSelf());
  Frames(2);
  EXPECT_FALSE(dagger->gameObject().activeSelf());
  EXPECT_EQ(dagger->tempTime, 0);
  EXPECT_FALSE(dagger->isActive);
}

// Where a bomb comes down: on the chosen enemy, or 4 to 6 units off at the skill's height when
// no enemy qualifies (the range is strict). It blasts and shows its explosion either way.
TEST_F(ProjectileSkillsTest, BombLandsOnAnEnemyInReachOrFallsBackToARandomThrow) {
  struct Case {
    TargetingType targeting;
    std::vector<float> enemiesAt;  // along +X
    int hitEnemy;                  // -1: the random throw
  };
  for (const Case& c : {Case{TargetingType::RandomEnemyWithInRange, {8, 12}, -1},
                        Case{TargetingType::RandomEnemyWithInRange, {7.5f, 12}, 0},
                        Case{TargetingType::ClosestTarget, {8.5f, 12}, -1},
                        Case{TargetingType::ClosestTarget, {12, 8}, 1},
                        Case{TargetingType::ClosestTarget, {}, -1}}) {
    SCOPED_TRACE(testing::Message() << "targeting " << static_cast<int>(c.targeting) << ", enemy " << c.hitEnemy);
    std::vector<TestEnemy*> enemies;
    for (float x : c.enemiesAt) enemies.push_back(Enemy({x, 0, 0}));
    auto so = Asset<BombSkillSo>(c.targeting, "BombProjectile", 1);
    so.attackRange = 8;
    so.damageRadius = 1;
    auto* skill = Open<BombSkill>(so);
    Frames(64);
    auto* bomb = OnlyFlying<BombProjectile>();
    ASSERT_NE(bomb, nullptr);
    skill->isEnable = false;
    Frames(16);  // 0.25 s: in the air, up high
    EXPECT_GT(bomb->transform().position().y, 5);
    EXPECT_NEAR(0.25f + TimeAway(bomb->gameObject()), 0.5f, 1.5f * kFrame);
    const Vec3 landed = bomb->transform().position();
    EXPECT_NEAR(landed.y, 0, 1e-4f);
    if (c.hitEnemy < 0) {
      EXPECT_GE(Flat(landed), 4 - 1e-3f);
      EXPECT_LE(Flat(landed), 6 + 1e-3f);
    } else {
      EXPECT_NEAR(engine::Distance(landed, enemies[static_cast<std::size_t>(c.hitEnemy)]->transform().position()), 0,
                  1e-3f);
    }
    for (std::size_t i = 0; i < enemies.size(); ++i)
      EXPECT_EQ(enemies[i]->hits, (static_cast<int>(i) == c.hitEnemy ? std::vector<int>{10} : std::vector<int>{}));
    engine::ObjectPool* effects = vfx->PoolOf(SkillVfxType::BombExplosion);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->countActive(), 1);
    world.Destroy(&skill->gameObject());
    for (TestEnemy* e : enemies) world.Destroy(&e->gameObject());
    StepSeconds(1.6f);
    EXPECT_EQ(effects->countActive(), 0);
  }
}

// Flight times are 0.5 / speed (the bomb's forward throw 0.8 / speed); speed 1 doubled by the
// speed power-up halves them.
TEST_F(ProjectileSkillsTest, SpeedHalvesTheBombsFlightAndTheBoomerangsLegs) {
  speed->SetPowerUpPercentage(100);
  struct Case {
    bool boomerang;
    TargetingType targeting;
    float seconds;  // until back in the pool
  };
  for (const Case& c : {Case{false, TargetingType::RandomDirection, 0.25f}, Case{false, TargetingType::PlayerForward, 0.4f},
                        Case{true, TargetingType::PlayerForward, 0.5f}, Case{true, TargetingType::RandomDirection, 0.8f}}) {
    SCOPED_TRACE(testing::Message() << (c.boomerang ? "boomerang " : "bomb ") << static_cast<int>(c.targeting));
    engine::SceneObject* projectile = nullptr;
    SkillScriptBase* skill = nullptr;
    if (c.boomerang) {
      auto so = Asset<BoomerangSkillSo>(c.targeting, "BoomerangProjectile", 1);
      skill = Open<BoomerangSkill>(so);
      Frames(64);
      projectile = &OnlyFlying<BoomerangProjectile>()->gameObject();
    } else {
      auto so = Asset<BombSkillSo>(c.targeting, "BombProjectile", 1);
      skill = Open<BombSkill>(so);
      Frames(64);
      projectile = &OnlyFlying<BombProjectile>()->gameObject();
    }
    skill->isEnable = false;
    EXPECT_NEAR(TimeAway(*projectile), c.seconds, 2.5f * kFrame);
    world.Destroy(&skill->gameObject());
    Frames(1);
  }
}

TEST_F(ProjectileSkillsTest, BoomerangHitsAnEnemyOnItsWayOutAndAgainOnItsWayBack) {
  TestEnemy* inPath = Enemy({0, 0, -3});  // the swordman faces -Z: forward throws pass it
  auto so = Asset<BoomerangSkillSo>(TargetingType::PlayerForward, "BoomerangProjectile", 1);
  auto* skill = Open<BoomerangSkill>(so);
  Frames(64);
  auto* boomerang = OnlyFlying<BoomerangProjectile>();
  ASSERT_NE(boomerang, nullptr);
  skill->isEnable = false;
  engine::Transform& spinner = *boomerang->transform().GetChild(0);
  Frames(6);  // 0.09 s: out, spinning the negative way about the vertical (+Z toward -X)
  EXPECT_LT(spinner.forward().x, -0.9f);
  EXPECT_EQ(boomerang->gameObject().parent(), nullptr);
  Frames(26);
  EXPECT_EQ(inPath->hits.size(), 1u);
  Frames(4);  // on its way back, under the skill so that it follows the hero
  EXPECT_EQ(boomerang->gameObject().parent(), &skill->gameObject());
  hero->transform().SetPosition({0.5f, 0, 0});
  Frames(30);
  EXPECT_EQ(inPath->hits, (std::vector<int>{10, 10}));
  EXPECT_FALSE(boomerang->gameObject().activeSelf());
  EXPECT_NEAR(engine::Distance(boomerang->transform().position(), skill->transform().position()), 0, 1e-3f);
}

// A skill destroyed while its boomerang flies back under it takes the boomerang along; the
// pool forgets it and the next skill gets a new one.
TEST_F(ProjectileSkillsTest, APoolOutlivesABoomerangDestroyedWithItsSkill) {
  auto so = Asset<BoomerangSkillSo>(TargetingType::PlayerForward, "BoomerangProjectile", 1);
  auto* skill = Open<BoomerangSkill>(so);
  Frames(63 + 40);
  engine::ObjectPool* pool = world.Service<SkillProjectilePools>().PoolOf("BoomerangProjectile");
  auto* boomerang = OnlyFlying<BoomerangProjectile>();
  ASSERT_EQ(boomerang->gameObject().parent(), &skill->gameObject());
  world.Destroy(&skill->gameObject());
  Frames(40);
  EXPECT_EQ(pool->countActive(), 0);
  auto* again = Open<BoomerangSkill>(so);
  Frames(64);
  EXPECT_EQ(Flying<BoomerangProjectile>().size(), 1u);
  EXPECT_EQ(pool->countActive(), 1);
  (void)again;
}

// The falling sword strikes 0.2 s after it is placed and goes back 1.5 s after that; the
// nearest enemy is its point up to 13 units away, else a point 4 to 6 units off.
TEST_F(ProjectileSkillsTest, FallingSwordStrikesItsPointAfterAFifthOfASecond) {
  for (float at : {13.0f, 13.5f}) {
    SCOPED_TRACE(testing::Message() << "enemy at " << at);
    TestEnemy* enemy = Enemy({at, 0, 0});
    auto so = Asset<FallingSwordSkillSo>(TargetingType::ClosestTarget, "FallingSwordProjectile", 1);
    so.damageRadius = 1;
    auto* skill = Open<FallingSwordSkill>(so);
    Frames(64);
    auto* sword = OnlyFlying<FallingSwordProjectile>();
    ASSERT_NE(sword, nullptr);
    skill->isEnable = false;
    const bool aimed = at <= 13;
    Frames(1);
    const Vec3 point = sword->transform().position();
    if (aimed)
      EXPECT_NEAR(engine::Distance(point, {at, 0, 0}), 0, 1e-4f);
    else
      EXPECT_TRUE(Flat(point) >= 4 - 1e-3f && Flat(point) <= 6 + 1e-3f) << Flat(point);
    // Its frame of placing counts toward the wait: one frame's leeway each way.
    Frames(10);  // 0.17 s
    EXPECT_TRUE(enemy->hits.empty());
    Frames(3);  // 0.22 s
    EXPECT_EQ(enemy->hits.size(), aimed ? 1u : 0u);
    Frames(92);  // 1.66 s
    EXPECT_TRUE(sword->gameObject().activeSelf());
    Frames(4);  // 1.72 s
    EXPECT_FALSE(sword->gameObject().activeSelf());
    world.Destroy(&skill->gameObject());
    world.Destroy(&enemy->gameObject());
    Frames(1);
  }
}

// A 20 % area power-up makes a radius of 3 into 3.6 for what is spawned afterwards: an enemy
// whose edge is 3.3 from the point is hit only then.
TEST_F(ProjectileSkillsTest, AreaPowerUpWidensTheBlastOfLaterProjectiles) {
  TestEnemy* target = Enemy({5, 0, 0});
  TestEnemy* beside = Enemy({5, 0, 3.8f});
  auto so = Asset<FallingSwordSkillSo>(TargetingType::ClosestTarget, "FallingSwordProjectile", 1);
  so.damageRadius = 3;
  Open<FallingSwordSkill>(so);
  Frames(64);
  FallingSwordProjectile* first = OnlyFlying<FallingSwordProjectile>();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->damageRadius, 3);
  area->SetPowerUpPercentage(20);  // the sword already out keeps its 3
  AtFrame(84);
  EXPECT_EQ(target->hits.size(), 1u);
  EXPECT_TRUE(beside->hits.empty());
  AtFrame(129);
  for (FallingSwordProjectile* s : Flying<FallingSwordProjectile>()) {
    if (s == first) continue;
    EXPECT_NEAR(s->damageRadius, 3.6f, 1e-5f);
  }
  AtFrame(150);
  EXPECT_EQ(target->hits.size(), 2u);
  EXPECT_EQ(beside->hits.size(), 1u);
}

// A blast reaches the boss (its trigger on the default layer) and never the hero beside it.
TEST_F(ProjectileSkillsTest, BlastsReachTheBossButNotTheHero) {
  TestEnemy* boss = Enemy({4, 0, 0});
  boss->gameObject().SetLayer(0);
  boss->GetComponent<engine::CapsuleCollider>()->SetIsTrigger(true);
  FakeTarget* heroBody = Target({1.5f, 0, 0}, false);  // the hero's hit contract, on its layer
  heroBody->gameObject().SetLayer(ArenaLayers::kArenaHero);
  heroBody->gameObject().AddComponent<engine::CapsuleCollider>()->SetCenter({0, 1, 0});
  auto so = Asset<BombSkillSo>(TargetingType::ClosestTarget, "BombProjectile", 1);
  so.attackRange = 10;
  so.damageRadius = 6;  // the hero stands inside it
  auto* skill = Open<BombSkill>(so);
  Frames(64);
  skill->isEnable = false;
  Frames(40);
  EXPECT_EQ(boss->hits, std::vector<int>{10});
  EXPECT_TRUE(heroBody->hits.empty());
}

// The shipped skills, made from their templates by their skill-list names, each reach an
// enemy standing before the hero.
TEST_F(ProjectileSkillsTest, ShippedSkillsFireFromTheirTemplates) {
  RegisterProjectileSkillTemplates();  // again: nothing changes
  for (const char* name : {"DaggerSkill", "BombSkill", "BoomerangSkill", "FallingSwordSkill"}) {
    SCOPED_TRACE(name);
    TestEnemy* enemy = Enemy({0, 0, -5});
    engine::SceneObject* obj = world.Build([&] { return engine::Templates::Instantiate(world, name, &hero->gameObject()); });
    ASSERT_NE(obj, nullptr);
    Step();
    auto* skill = obj->GetComponent<SkillScriptBase>();
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(skill->GetSkillSoBase(), nullptr);
    skill->Initialize();
    StepSeconds(skill->currentCooldown + 1.2f);
    EXPECT_FALSE(enemy->hits.empty());
    for (int d : enemy->hits) EXPECT_EQ(d, skill->currentDamage);
    world.Destroy(obj);
    world.Destroy(&enemy->gameObject());
    StepSeconds(2);
  }
}

}  // namespace
