#pragma once
// A small stepped arena for enemies: a scene context with its bus and the enemies' install, a
// stand-in hero (records the hits it takes) and visit (counts kills, answers the boss fight),
// one battlefield's enemy root, and on demand a baked ground to walk on.
#include <string>

#include "SceneManagers.h"
#include "StoreFixture.h"
#include "WorldFixture.h"
#include "engine/core/MeshRenderer.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/arena/ArenaContracts.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaLoot.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Health.h"

namespace arena_enemy_test {

// Acts as both the hero and its own damage target: HeroDamageable returns this same object, so a
// hit made through the hero interface ends in TakeDamage below. The hero never dies, whatever it
// takes.
class FakeHero : public engine::Component, public IArenaHero, public IArenaDamageable {
 public:
  // A plain field, so a test can switch the state that enemies read at any moment.
  ArenaCharacterState state = ArenaCharacterState::Spinning;
  int hits = 0;
  int damageTaken = 0;
  // SetUp fills this in; HeroHealth dereferences it, so it must be set before the first request
  // for the health.
  Health* health = nullptr;

  engine::Transform& HeroTransform() override { return transform(); }
  engine::Transform& ReturnSwordmanTransform() override { return transform(); }
  IArenaDamageable& HeroDamageable() override { return *this; }
  Health& HeroHealth() override { return *health; }
  ArenaCharacterState GetCurrentCharacterState() const override { return state; }
  bool IsDead() const override { return false; }
  void Revive(ReviveType) override {}
  void Death() override {}
  void IncreaseStamina(float) override {}
  void IncreaseMovementSpeedWithValue(int) override {}
  float GetCurrentStamina() const override { return 0; }
  float GetInitialStamina() const override { return 0; }
  float GetStaminaReviveValueForStaminaRevive() const override { return 0; }
  // Tallies the hit and leaves the Health component alone, so two hits of 10 read as hits 2 and
  // damageTaken 20 with the health unchanged. Push back, force and the last flag are dropped.
  void TakeDamage(int damageAmount, bool, float, bool) override {
    ++hits;
    damageTaken += damageAmount;
  }
  engine::Transform* GetDamageFeedbackTransform() override { return nullptr; }
};

class FakeBattle : public IArenaBattle {
 public:
  // Set by the test: StartBossFight does nothing here, so calling it does not turn this on.
  bool bossFight = false;
  int kills = 0;
  void StartBattle() override {}
  void PauseBattle() override {}
  void ContinueBattle() override {}
  void StartBossFight() override {}
  void SetArenaBossHealth() override {}
  int GetKilledEnemyCountOnBattleField() const override { return kills; }
  void FinishBossFight(bool) override {}
  bool BossFightStarted() const override { return bossFight; }
  bool IsBattlePaused() const override { return false; }
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return nullptr; }
  int GetCompleteTimer() const override { return 0; }
  // The same counter is returned by GetKilledEnemyCountOnBattleField, so code that reads the count
  // sees its own reports.
  void IncreaseKilledEnemyCountOnBattleField() override { ++kills; }
  void ActivateRewardBar() override {}
};

class ArenaEnemyTest : public testing_support::WorldTest {
 protected:
  testing_support::ScopedDefaultStore store;
  engine::di::SceneContext* context = nullptr;
  engine::di::SignalBus* bus = nullptr;
  RemoteConfigData* remote = nullptr;
  FakeHero* hero = nullptr;
  FakeBattle battle;
  engine::SceneObject* field = nullptr;
  ArenaEnemyController* root = nullptr;
  ArenaEnemyParticles* particles = nullptr;
  LootController* loot = nullptr;
  // Counted from the bus, apart from battle.kills, so a test can tell a missing signal from a
  // missing report to the battle.
  int killSignals = 0;

  void SetUp() override {
    world.Build([&] {
      context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      engine::di::Container& c = context->container();
      bus = &engine::di::SignalBusInstaller::Install(c);
      remote = testing_support::MakeRemoteConfig(world);
      // Part() reads the context, so it can be called here only because the context was assigned
      // above.
      GamePart part = Part();
      InstallArenaEnemies(part);
      loot = &InstallArenaLoot(part);
      particles = c.TryResolve<ArenaEnemyParticles>();
      engine::SceneObject* heroObj = world.CreateObject("Hero");
      hero = heroObj->AddComponent<FakeHero>();
      // Sits on the hero's own object, and is set before the hero is bound, so whoever resolves
      // the hero finds its health ready.
      hero->health = heroObj->AddComponent<Health>();
      c.BindAs<IArenaHero>(hero);
      // The battle is a member of the fixture, not a component, so the container is given its
      // address.
      c.Bind<IArenaBattle>(&battle);
      field = world.CreateObject("Battlefield");
      // Built last, once the hero and the battle can be resolved from the container.
      root = &BuildArenaEnemyRoot(part, *field);
    });
    // Subscribed after the build, so the count starts with what the test does.
    bus->Subscribe<sword::events::ArenaEnemyKilledEvent>([this] { ++killSignals; });
  }

  GamePart Part() { return GamePart{world, context->container()}; }

  // Shorthand for the common case: it fills in the asset and the position and leaves the rest of
  // the placement at its defaults. Use the other overload to set more.
  ArenaEnemy& Spawn(engine::Vec3 at, const std::string& asset = "Barbarian_Lv0") {
    ArenaEnemyPlacement p;
    p.enemyAsset = asset;
    p.position = at;
    return Spawn(p);
  }
  // Hangs the enemy under the root made in SetUp and returns it by reference. To follow it past
  // its death, hold a Handle and ask Alive.
  ArenaEnemy& Spawn(const ArenaEnemyPlacement& p) {
    GamePart part = Part();
    return BuildArenaEnemy(part, *root, p);
  }
  void PlaceHero(engine::Vec3 at) { hero->transform().SetPosition(at); }

  // A flat ground of 60 x 60 baked for the enemies (their own layer left out).
  void BakeGround() {
    engine::SceneObject* level = world.CreateObject("Level");
    auto* ground = world.CreateObject("Ground", level);
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::White());
    ground->transform().SetLocalScale({60, 1, 60});
    // The box is 1 high and centred on its position, so lowering it by 0.5 puts its top at y 0,
    // the height at which tests place things.
    ground->transform().SetPosition({0, -0.5f, 0});
    auto* surface = level->AddComponent<engine::nav::NavMeshSurface>();
    // Sets all layer bits but the enemies' own. Were that layer 3, the mask would be 0xFFFFFFF7.
    // Otherwise enemies already standing there could be baked in as ground.
    surface->walkableLayers = ~(1u << kArenaEnemyLayer);
    // The bake comes last because it takes the ground as it is now; moving or scaling it
    // afterwards would not change the mesh.
    surface->BuildNavMesh();
  }
  // The handle is tested first, as an enemy already gone must not be dereferenced. One marked for
  // destruction counts as dead although its handle still resolves.
  bool Alive(const engine::Handle<ArenaEnemy>& e) const { return e && !e->IsBeingDestroyed(); }
};

}  // namespace arena_enemy_test
