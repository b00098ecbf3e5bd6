#pragma once
// The skills' world with the skill manager, the arena level and the choice panel as the
// skills' installer makes them, a stand-in battle that records its pauses, and skills made
// to order: each a component answering with its own data (type, category, levels).
#include <deque>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/skills/PlayerLevelManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillPanelView.h"

namespace skills_test {

class FakeBattle : public IArenaBattle {
 public:
  bool paused = false;
  int pauses = 0, continues = 0;
  void StartBattle() override {}
  void PauseBattle() override {
    if (paused) return;
    paused = true;
    ++pauses;
    engine::Time::SetTimeScale(0);
  }
  void ContinueBattle() override {
    if (!paused) return;
    paused = false;
    ++continues;
    engine::Time::SetTimeScale(1);
  }
  void StartBossFight() override {}
  void SetArenaBossHealth() override {}
  void FinishBossFight(bool) override {}
  bool BossFightStarted() const override { return false; }
  bool IsBattlePaused() const override { return paused; }
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return nullptr; }
  int GetCompleteTimer() const override { return 0; }
  void IncreaseKilledEnemyCountOnBattleField() override {}
  int GetKilledEnemyCountOnBattleField() const override { return 0; }
  void ActivateRewardBar() override {}
};

class FakeSkill : public SkillSystem::SkillScriptBase {
 public:
  const SkillSystem::SkillSoBase* data = nullptr;
  void Initialize() override {
    skillSo = data;
    SkillScriptBase::Initialize();
  }
  void Execute() override {}
  const SkillSystem::SkillSoBase* GetSkillSoBase() const override { return data; }
};

class SkillManagerWorld : public SkillsWorld {
 protected:
  SkillSystem::SkillManager* manager = nullptr;
  SkillSystem::SkillPanelView* panel = nullptr;
  SkillSystem::PlayerLevelManager* level = nullptr;
  FakeBattle battle;
  std::deque<SkillSystem::SkillSoBase> data;

  void SetUp() override {
    SkillsWorld::SetUp();
    manager = context->container().TryResolve<SkillSystem::SkillManager>();
    panel = context->container().TryResolve<SkillSystem::SkillPanelView>();
    level = context->container().TryResolve<SkillSystem::PlayerLevelManager>();
    panel->arenaController = &battle;
  }
  void TearDown() override { engine::Time::SetTimeScale(1); }

  // A new map: no skill created, none owned.
  void Fresh() {
    for (const auto& child : manager->gameObject().children()) world.Destroy(child.get());
    manager->allSkillList.clear();
    manager->allSkillScriptList.clear();
    manager->ResetSkills();
    Step();
  }

  // A created skill of the map; owned at `owned` when that is 0 or more. Each upgrade entry
  // raises the damage by 10 percent.
  FakeSkill* Add(SkillSystem::SkillType type, SkillSystem::SkillCategory category, int maxLevel, int owned = -1) {
    using namespace SkillSystem;
    SkillSoBase& so = data.emplace_back();
    so.skillType = type;
    so.skillCategory = category;
    so.displayName = std::string(EnumName(type));
    so.icon = std::string(EnumName(type)) + "Icon";
    so.skillDescription = "About " + so.displayName;
    so.skillDescriptionList = {{SkillUpgradeProperty::Damage, "damage"}};
    for (int i = 0; i < maxLevel; ++i)
      so.skillUpgradePropertyConfigs.push_back({{{SkillUpgradeProperty::Damage, UpgradeEffectType::PercentageValue, 10}}});
    engine::SceneObject* obj = world.CreateObject(so.displayName, &manager->gameObject());
    auto* skill = obj->AddComponent<FakeSkill>();
    skill->data = &so;
    manager->allSkillList.emplace_back(obj);
    manager->allSkillScriptList.emplace_back(skill);
    if (owned >= 0) {
      skill->Initialize();
      skill->skillLevel = owned;
      manager->activeSkillList.emplace_back(skill);
    }
    return skill;
  }

  static std::vector<SkillSystem::SkillType> Types(const std::vector<SkillSystem::SkillScriptBase*>& offer) {
    std::vector<SkillSystem::SkillType> out;
    for (auto* s : offer) out.push_back(s->GetSkillSoBase()->skillType);
    return out;
  }
};

}  // namespace skills_test
