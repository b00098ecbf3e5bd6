#pragma once
// The skills' arena world with what the orbiting and area skills reach: the hero's immortality,
// an arena controller whose battlefield registry lists test enemies, and skills opened from
// their shipped templates with test data. Skills ride under the hero, as under the skill
// manager's parent. Enemies and targets stand on the enemy layer and record their hits.
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/skills/OrbitSkills.h"
#include "game/skills/SkillEntityPools.h"
#include "game/skills/VfxManager.h"

namespace skills_test {

class FakeImmortality : public IArenaHeroImmortality {
 public:
  bool isImmortal = false;
  void SetImmortalStatus(bool status) override { isImmortal = status; }
};

class TestEnemy : public ArenaEnemyBase {
 public:
  std::vector<Hit> hits;
  void SetEnemyHealth() override {}
  void SetEnemyDamage() override {}
  void TakeDamageOverride(int d, bool pushBack, float force, bool punch) override {
    hits.push_back({d, pushBack, force, punch, -1});
  }
};

class OrbitSkillsWorld : public SkillsWorld {
 protected:
  FakeImmortality immortality;
  ArenaController* arena = nullptr;
  ArenaEnemyController* registry = nullptr;
  std::vector<std::string> logs;
  int sink = 0;

  void SetUp() override {
    SkillsWorld::SetUp();
    context->container().Bind<IArenaHeroImmortality>(&immortality);
    arena = world.CreateObject("ArenaController")->AddComponent<ArenaController>();
    context->container().Bind(arena);
    registry = world.CreateObject("Enemies")->AddComponent<ArenaEnemyController>();
    arena->currentArenaEnemyController = registry;
    sink = engine::Log::AddSink([this](const engine::LogLine& l) { logs.push_back(l.text); });
    Step();
  }
  void TearDown() override { engine::Log::RemoveSink(sink); }

  // The skill's template, its data replaced by so, opened.
  template <class Skill, class So>
  Skill* Open(const char* name, const So& so, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* obj = engine::Templates::Instantiate(world, name, parent ? parent : &hero->gameObject());
    auto* skill = obj->GetComponent<Skill>();
    skill->dedicatedSkillSo = &so;
    Step();
    skill->Initialize();
    return skill;
  }

  TestEnemy* Enemy(engine::Vec3 at) {
    auto* obj = world.CreateObject("Enemy", &registry->gameObject());
    obj->SetLayer(kArenaEnemyLayer);
    obj->transform().SetPosition(at);
    auto* enemy = obj->AddComponent<TestEnemy>();
    auto* capsule = obj->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2);
    capsule->SetCenter({0, 1, 0});
    registry->AddEnemyToAllEnemiesList(enemy);
    return enemy;
  }

  // A hit contract with a collider on the enemy layer.
  FakeTarget* Solid(engine::Vec3 at, float radius = 0.5f) {
    FakeTarget* t = Target(at, false);
    t->gameObject().SetLayer(kArenaEnemyLayer);
    auto* sphere = t->gameObject().AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    return t;
  }

  SkillSystem::SkillEntityPools& Pools() { return world.Service<SkillSystem::SkillEntityPools>(); }
  bool Logged(const std::string& text) const {
    for (const auto& l : logs)
      if (l == text) return true;
    return false;
  }
  static engine::Vec3 LocalOf(engine::Component& entity) { return entity.transform().parent()->localPosition(); }
  static float YawOf(const engine::Transform& t) { return t.localEulerAngles().y; }
};

}  // namespace skills_test
