// The boss fight as the frame sees it: a battlefield's boss in its fight, with a skill in the
// air (rings of projectiles flying, a bombardment's damage areas on the ground, the warning
// filling) and the hero standing in the area.
//   BM_BossFightFrame  one world frame: the boss's pattern routine and melee test, its animator,
//                      the skill's routine, every projectile's age and physics step with its
//                      triggers against the hero, the areas' ticks and the indicator's tween
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/BossBase.h"
#include "game/arena/BossBuilder.h"
#include "game/arena/BossMovementController.h"
#include "game/arena/BossSkills.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/foundation/Health.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class BenchHero : public engine::Component, public IArenaHero, public IArenaDamageable {
 public:
  engine::Handle<Health> health;
  int hits = 0;
  engine::Transform& HeroTransform() override { return transform(); }
  engine::Transform& ReturnSwordmanTransform() override { return transform(); }
  IArenaDamageable& HeroDamageable() override { return *this; }
  Health& HeroHealth() override { return *health; }
  ArenaCharacterState GetCurrentCharacterState() const override { return ArenaCharacterState::Spinning; }
  bool IsDead() const override { return false; }
  void Revive(ReviveType) override {}
  void Death() override {}
  float GetCurrentStamina() const override { return 1; }
  float GetInitialStamina() const override { return 1; }
  float GetStaminaReviveValueForStaminaRevive() const override { return 1; }
  void IncreaseStamina(float) override {}
  void IncreaseMovementSpeedWithValue(int) override {}
  void TakeDamage(int, bool, float, bool) override { ++hits; }
  engine::Transform* GetDamageFeedbackTransform() override { return nullptr; }
};

struct BenchBattle : IArenaBattle {
  BattlefieldConfigSO config;
  void StartBattle() override {}
  void PauseBattle() override {}
  void ContinueBattle() override {}
  void StartBossFight() override {}
  void SetArenaBossHealth() override {}
  void FinishBossFight(bool) override {}
  bool BossFightStarted() const override { return true; }
  bool IsBattlePaused() const override { return false; }
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return &config; }
  int GetCompleteTimer() const override { return 0; }
  void IncreaseKilledEnemyCountOnBattleField() override {}
  int GetKilledEnemyCountOnBattleField() const override { return 0; }
  void ActivateRewardBar() override {}
};

struct BossFight {
  BenchBattle battle;
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  BossBase* boss = nullptr;

  BossFight() {
    engine::Log::SetStderrEnabled(false);
    engine::Random::Seed(1);
    world->Build([&] {
      auto* ctx = world->CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      GamePart scene{*world, ctx->container()};
      scene.container.Bind<IArenaBattle>(&battle);
      engine::SceneObject* heroObj = world->CreateObject("Hero");
      heroObj->transform().SetPosition({0, 0.5f, 158});
      auto* hero = heroObj->AddComponent<BenchHero>();
      hero->health = heroObj->AddComponent<Health>();
      heroObj->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
      scene.container.BindAs<IArenaHero>(hero);
      engine::SceneObject* field = world->CreateObject("Battlefield");
      ArenaEnemyController& enemies = BuildArenaEnemyRoot(scene, *field);
      BossAreaPlacement area;
      area.minClampPointX = {-14, 0, 162};
      area.maxClampPointX = {14, 0, 162};
      area.minClampPointZ = {0, 0, 150};
      area.maxClampPointZ = {0, 0, 176};
      area.triggerPosition = {0, 1.5f, 152};
      area.cinematicEnabled = false;
      BuildBossArea(scene, *field, area);
      BossPlacement placement;
      placement.bossAsset = "SkeletonBoss";
      placement.position = {0, 0, 166};
      placement.yawDegrees = 180;
      boss = &BuildBoss(scene, enemies, placement);
      return 0;
    });
    world->Step(kDt);
    // The fight holds one skill pattern: the ring, over and over.
    BossMovementController& m = *boss->GetBossMovementController();
    m.movementPatternsOfBossFight.resize(1);
    m.movementPatternsOfBossFight[0].bossMovementState = BossMovementState::skill;
    m.movementPatternsOfBossFight[0].skillIndex = 1;
    m.BossFightEnabled();
    for (int i = 0; i < 90; ++i) world->Step(kDt);
  }
};

void BM_BossFightFrame(benchmark::State& state) {
  BossFight fight;
  int frames = 0;
  for (auto _ : state) {
    fight.world->Step(kDt);
    // Keep a skill in the air: the ring and a bombardment every second.
    if (++frames % 60 == 0)
      for (auto& s : fight.boss->bossSkills)
        if (auto* skill = s.bossSkill.get(); skill && dynamic_cast<SkillSystemBoss::TrailSkill*>(skill) == nullptr)
          skill->Execute();
  }
  state.counters["projectiles"] = static_cast<double>(
      fight.world->FindObjectsOfType<SkillSystemBoss::SkillProjectileBase>().size());
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
