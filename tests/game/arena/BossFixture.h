/*
 * Sets a real boss, boss area and enemy root against a hero, battle and movement control that
 * record what reaches them. Nothing exists until a test calls Build, which binds the fakes,
 * creates the hero and then builds the root, the area and the boss in that order. The test then
 * moves the hero, steps the world and reads the recorded hits, counts and control changes.
 */
#pragma once
// A battlefield with a boss, its area and a stand-in hero and visit, for the boss tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/BossArea.h"
#include "game/arena/BossBase.h"
#include "game/arena/BossBuilder.h"
#include "game/arena/BossMovementController.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/foundation/Health.h"

namespace boss_test {

// Keeps the arguments of one TakeDamage call in their original order, so a test can tell attacks
// apart by push, force and punch as well as by damage.
struct Hit {
  int damage;
  bool pushBack;
  float force;
  bool punch;
};

class FakeHero : public engine::Component, public IArenaHero, public IArenaDamageable {
 public:
  std::vector<Hit> hits;
  engine::Handle<Health> health;
  engine::Transform& HeroTransform() override { return transform(); }
  engine::Transform& ReturnSwordmanTransform() override { return transform(); }
  IArenaDamageable& HeroDamageable() override { return *this; }
  Health& HeroHealth() override { return *health; }
  ArenaCharacterState GetCurrentCharacterState() const override { return ArenaCharacterState::Spinning; }
  // Hits are stored without touching the health, so a long fight cannot end through the hero's
  // death.
  bool IsDead() const override { return false; }
  void Revive(ReviveType) override {}
  void Death() override {}
  float GetCurrentStamina() const override { return 1; }
  float GetInitialStamina() const override { return 1; }
  float GetStaminaReviveValueForStaminaRevive() const override { return 1; }
  void IncreaseStamina(float) override {}
  void IncreaseMovementSpeedWithValue(int) override {}
  void TakeDamage(int damageAmount, bool pushBack, float force, bool punch) override {
    hits.push_back({damageAmount, pushBack, force, punch});
  }
  engine::Transform* GetDamageFeedbackTransform() override { return nullptr; }
};

struct FakeBattle : IArenaBattle {
  BattlefieldConfigSO config;
  int startBossFight = 0, setBossHealth = 0;
  // One entry for each FinishBossFight call, true for a win. The size shows whether the fight was
  // finished more than once.
  std::vector<bool> finished;
  void StartBattle() override {}
  void PauseBattle() override {}
  void ContinueBattle() override {}
  void StartBossFight() override { ++startBossFight; }
  void SetArenaBossHealth() override { ++setBossHealth; }
  void FinishBossFight(bool isWin) override { finished.push_back(isWin); }
  // Derived from the count: false at 0, true from the first start on. Finishing the fight does not
  // turn it back.
  bool BossFightStarted() const override { return startBossFight > 0; }
  bool IsBattlePaused() const override { return false; }
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return &config; }
  int GetCompleteTimer() const override { return 0; }
  void IncreaseKilledEnemyCountOnBattleField() override {}
  int GetKilledEnemyCountOnBattleField() const override { return 0; }
  void ActivateRewardBar() override {}
};

// One object stands in for both interfaces, and Build binds it under each, so the area limits,
// controls and immortality can be checked in one place.
struct FakeMovement : IBossAreaClamp, IArenaHeroImmortality {
  // Tells an area that was never set from one whose limits are all 0.
  bool hasArea = false;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  // Joystick and control switches share this list, so their order relative to each other shows.
  // Immortality is kept apart, as its latest value alone.
  std::vector<std::string> calls;
  bool immortal = false;
  void SetBossArea(float a, float b, float c, float d) override {
    hasArea = true;
    // The arguments come as both x limits, then both z limits: for the forest area -14, 14, 150,
    // 176.
    minX = a, maxX = b, minZ = c, maxZ = d;
  }
  void JoystickPanelEnabled(bool s) override { calls.push_back(s ? "joystick on" : "joystick off"); }
  void SetControlEnable(bool s) override { calls.push_back(s ? "controls on" : "controls off"); }
  void SetImmortalStatus(bool s) override { immortal = s; }
};

// The area of the shipped forest battlefield: x in [-14, 14], z in [150, 176].
inline BossAreaPlacement ForestArea() {
  BossAreaPlacement p;
  // The first pair differs in x and gives the side limits; the second differs in z and gives the
  // near and far ones.
  p.minClampPointX = {-14, 0, 162};
  p.maxClampPointX = {14, 0, 162};
  p.minClampPointZ = {0, 0, 150};
  p.maxClampPointZ = {0, 0, 176};
  // Taken as the centre of the box: with a depth of 2 it covers z 151 to 153, just inside the near
  // limit of 150, and its width of 28 reaches from side to side, so the hero cannot walk in past
  // it.
  p.triggerPosition = {0, 1.5f, 152};
  p.triggerSize = {28, 3, 2};
  // One unit outside the near limit, and as wide as the area.
  p.doorPosition = {0, 0, 149};
  p.doorWidth = 28;
  p.cinematicEnabled = false;
  return p;
}

class BossTest : public testing_support::WorldStoreTest {
 protected:
  FakeBattle battle;
  FakeMovement movement;
  FakeHero* hero = nullptr;
  engine::SceneObject* battlefield = nullptr;
  BossBase* boss = nullptr;
  BossArea* area = nullptr;
  ArenaEnemyController* enemies = nullptr;

  // A fixed seed makes the random draws, and with them the boss's choices, the same on every run.
  void SetUp() override { engine::Random::Seed(7); }

  // The boss stands at z 166 facing the entrance; the hero waits outside the area.
  void Build(const std::string& bossAsset = "BarbarianBoss", BossAreaPlacement areaPlacement = ForestArea(),
             engine::Vec3 heroAt = {0, 0, 140}, const std::function<void(GamePart&)>& more = {}) {
    battle.config.battleFieldTitle = "Whispering Woods";
    world.Build([&] {
      auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      GamePart scene{world, ctx->container()};
      scene.container.Bind<IArenaBattle>(&battle);
      scene.container.Bind<IBossAreaClamp>(&movement);
      scene.container.Bind<IArenaHeroImmortality>(&movement);
      engine::SceneObject* heroObj = world.CreateObject("Hero");
      heroObj->transform().SetPosition(heroAt);
      hero = heroObj->AddComponent<FakeHero>();
      // Attached before the hero is bound, so whoever resolves the hero can ask for its health.
      hero->health = heroObj->AddComponent<Health>();
      // Gives the hero a body for the physics to meet. It starts at z 140, well short of the
      // trigger's near side at 151.
      auto* body = heroObj->AddComponent<engine::SphereCollider>();
      body->SetRadius(0.5f);
      scene.container.BindAs<IArenaHero>(hero);
      battlefield = world.CreateObject("Battlefield");
      // Comes before the boss, which is built under this root.
      enemies = &BuildArenaEnemyRoot(scene, *battlefield);
      area = &BuildBossArea(scene, *battlefield, areaPlacement);
      BossPlacement placement;
      placement.bossAsset = bossAsset;
      placement.position = {0, 0, 166};
      // Half a turn, so that it looks down the z axis towards the hero; unturned it would look the
      // other way.
      placement.yawDegrees = 180;
      boss = &BuildBoss(scene, *enemies, placement);
      // Tested first because calling an empty std::function throws.
      if (more) more(scene);
      return 0;
    });
    // One step is run before the test takes over, so the new objects have had their first update.
    Step();
  }
  // Needs Build to have run, as it goes through the boss.
  BossMovementController& Movement() { return *boss->GetBossMovementController(); }
  // Jumps there without passing the points between. To set off the trigger, place the hero within
  // its z range of 151 to 153 and then step the world.
  void MoveHero(engine::Vec3 to) { hero->transform().SetPosition(to); }
};

}  // namespace boss_test
