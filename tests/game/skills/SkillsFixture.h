#pragma once
// A stepped arena world for the skills: the scene's context with the combat layer's hit
// report, a stand-in hero (a Health at 100) and its movement, and the skills' installer.
// Targets record every hit they take.
#include <nlohmann/json.hpp>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/di/SceneContext.h"
#include "game/arena/ArenaContracts.h"
#include "game/combat/CombatInstaller.h"
#include "game/combat/DamageFeedback.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Health.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/skills/CentralCritChanceManager.h"
#include "game/skills/CentralDamageIndicatorManager.h"
#include "game/skills/CentralDamageManager.h"
#include "game/skills/CentralStatManagers.h"
#include "game/skills/SkillsInstaller.h"

namespace skills_test {

class FakeHero : public engine::Component, public IArenaHero, public IArenaDamageable {
 public:
  // SetUp fills this as soon as the Health is added. HeroHealth dereferences it without a check,
  // so it must be set before anyone asks for the hero's health.
  engine::Handle<Health> health;
  engine::Transform& HeroTransform() override { return transform(); }
  engine::Transform& ReturnSwordmanTransform() override { return transform(); }
  IArenaDamageable& HeroDamageable() override { return *this; }
  Health& HeroHealth() override { return *health.get(); }
  ArenaCharacterState GetCurrentCharacterState() const override { return ArenaCharacterState::Spinning; }
  bool IsDead() const override { return false; }
  void Revive(ReviveType) override {}
  void Death() override {}
  void IncreaseStamina(float) override {}
  void IncreaseMovementSpeedWithValue(int) override {}
  float GetCurrentStamina() const override { return 0; }
  float GetInitialStamina() const override { return 0; }
  float GetStaminaReviveValueForStaminaRevive() const override { return 0; }
  // Hits on the hero are dropped, so its Health never changes through this call.
  void TakeDamage(int, bool, float, bool) override {}
  engine::Transform* GetDamageFeedbackTransform() override { return nullptr; }
};

// The hero's movement as its controller keeps it: the shared speed record.
class FakeMovement : public engine::Component, public IArenaHeroMovement {
 public:
  ArenaHeroSpeed speed;
  // A percentage replaces the previous one, while raw values below add up over calls.
  void IncreaseMovementSpeedWithPercentage(int p) override { speed.percentage = p; }
  void IncreaseMovementSpeedWithValue(int v) { speed.boosts += static_cast<float>(v); }
};

struct Hit {
  int damage;
  bool pushBack;
  float force;
  bool punch;
  // Holds -1 when the target has no hero health to read.
  float heroHealthAtHit;
};

class FakeTarget : public engine::Component, public IArenaDamageable {
 public:
  std::vector<Hit> hits;
  engine::Handle<engine::SceneObject> feedback;
  engine::Handle<Health> heroHealth;
  void TakeDamage(int d, bool pushBack, float force, bool punch) override {
    // The health is read inside the call, so a heal made before the hit is already in the number
    // and a later one is not.
    hits.push_back({d, pushBack, force, punch, heroHealth ? heroHealth->currentHealth : -1.0f});
  }
  // Null stands for a target that shows no number.
  engine::Transform* GetDamageFeedbackTransform() override { return feedback ? &feedback->transform() : nullptr; }
};

class SkillsWorld : public testing_support::WorldTest {
 protected:
  engine::di::SceneContext* context = nullptr;
  engine::di::SignalBus* bus = nullptr;
  FakeHero* hero = nullptr;
  Health* heroHealth = nullptr;
  FakeMovement* movement = nullptr;
  SkillSystem::CentralDamageManager* damage = nullptr;
  SkillSystem::CentralCritChanceManager* crit = nullptr;
  SkillSystem::CentralHpLifeStealManager* lifeSteal = nullptr;
  SkillSystem::CentralMoveSpeedManager* moveSpeed = nullptr;
  // SetUp reads this at its end, so a derived fixture must change it before calling
  // SkillsWorld::SetUp.
  bool enterArena = true;  // the arena's numbers and combo texts are on only there

  void SetUp() override {
    // A fixed seed gives the critical rolls and other shared draws the same sequence on each run.
    engine::Random::Seed(7);
    engine::Templates::Register(runner_templates::kDamageFeedback,
                                [](engine::World& w, engine::SceneObject* parent, const nlohmann::json&) {
                                  auto* obj = w.CreateObject("Number", parent);
                                  obj->AddComponent<DamageFeedback>();
                                  return obj;
                                });
    world.Build([&] {
      context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      context->Install<combat::CombatInstaller>();
      auto* signals = context->container().TryResolve<engine::di::SignalBus>();
      // SetUp fires the arena signal itself, and tests fire the other two to leave the arena.
      signals->DeclareSignal<sword::events::EnteredArenaEvent>();
      signals->DeclareSignal<sword::events::EnteredHubEvent>();
      signals->DeclareSignal<sword::events::EnteredRunnerEvent>();
      auto* heroObj = world.CreateObject("Hero");
      hero = heroObj->AddComponent<FakeHero>();
      heroHealth = heroObj->AddComponent<Health>();
      heroHealth->maxHealth = 100;
      heroHealth->healthBar = world.CreateObject("HeroBar", heroObj);
      hero->health = heroHealth;
      movement = heroObj->AddComponent<FakeMovement>();
      context->container().BindAs<IArenaHero>(hero);
      context->container().BindAs<IArenaHeroMovement>(movement);
      GamePart scene{world, context->container()};
      InstallArenaSkills(scene);
      return 0;
    });
    bus = context->container().TryResolve<engine::di::SignalBus>();
    damage = context->container().TryResolve<SkillSystem::CentralDamageManager>();
    crit = context->container().TryResolve<SkillSystem::CentralCritChanceManager>();
    lifeSteal = context->container().TryResolve<SkillSystem::CentralHpLifeStealManager>();
    moveSpeed = context->container().TryResolve<SkillSystem::CentralMoveSpeedManager>();
    Step();
    if (enterArena) bus->Fire(sword::events::EnteredArenaEvent{});
  }

  // The feedback child stands 1 above the target, so a target at height 0 has its feedback at
  // height 1.
  FakeTarget* Target(engine::Vec3 at = {0, 0, 0}, bool withFeedback = true) {
    auto* obj = world.CreateObject("Target");
    obj->transform().SetPosition(at);
    auto* t = obj->AddComponent<FakeTarget>();
    t->heroHealth = heroHealth;
    if (withFeedback) {
      auto* fb = world.CreateObject("Feedback", obj);
      fb->transform().SetLocalPosition({0, 1, 0});
      t->feedback = fb;
    }
    return t;
  }

  // The sword's call.
  void SwordHit(FakeTarget* t, int d) {
    // The four flags are all true here and all false in SkillHit; the tests tell sword rules from
    // skill rules by this difference.
    damage->DamageToTarget(d, t, SoundType::ArenaEnemyHitBySword, 1, true, true, true, 1, true);
  }
  // A skill's call: no critical roll, no life steal.
  void SkillHit(FakeTarget* t, int d) {
    damage->DamageToTarget(d, t, SoundType::ArenaEnemyHitBySkill, 1, false, false, false, 1, false);
  }
};

}  // namespace skills_test
