#pragma once
// The eight passive skills: each hands its current percentage to one central manager (or to
// the hero's Health) when it opens and at each upgrade, and takes it back on reset;
// regeneration heals on its own timer. p below is the skill's currentPowerUpPercentage.
//   HpUpgradeSkill             max and current health x (100 + p) / 100 at opening and each
//                              upgrade (the new total p); reset: health full again
//   MovementUpgradeSkill       movement manager p; reset 0
//   DamageUpgradeSkill         damage manager p; reset 0
//   SkillSpeedUpgradeSkill     skill speed manager p; reset 0
//   SkillAreaUpgradeSkill      skill area manager p; reset 0
//   HpRegenUpgradeSkill        every currentCooldown seconds (scaled) heals currentDamage and
//                              restarts its effect; reset hides the effect
//   CriticalChanceUpgradeSkill chance = p + hub boosts; reset: hub boosts
//   HpLifeStealUpgradeSkill    life-steal manager p and itself as the effect's source; its
//                              effect shows at most once per vfxCooldown, never sooner than
//                              vfxCooldown after opening; reset 0 and the effect hidden
// Each takes what it drives by injection (optional: a test world may lack one).
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/arena/ArenaContracts.h"
#include "game/skills/CentralCritChanceManager.h"
#include "game/skills/CentralDamageManager.h"
#include "game/skills/CentralStatManagers.h"
#include "game/skills/SkillScriptBase.h"

class Health;

namespace SkillSystem {

// The arena hero's Health, from the hero in the container.
class HeroHealthSkill : public engine::di::Injectable {
 public:
  IArenaHero* hero = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(hero); }
  Health* HeroHealth() const;
};

class HpUpgradeSkill : public SkillScript<HpUpgradeSkillSo>, public HeroHealthSkill {
 public:
  void Initialize() override;
  void Execute() override {}
  void UpgradeSkill() override;
  void ResetSkill() override;
  void SetValue(int value);
};

template <class So, class Manager>
class ManagerSkill : public SkillScript<So>, public engine::di::Injectable {
 public:
  Manager* manager = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(manager); }
  void Execute() override {}
};

class MovementUpgradeSkill : public ManagerSkill<MovementUpgradeSkillSo, CentralMoveSpeedManager> {
 public:
  void Initialize() override;
  void UpgradeSkill() override;
  void ResetSkill() override;
  void SetValue(int value);
};

class DamageUpgradeSkill : public ManagerSkill<DamageUpgradeSkillSo, CentralDamageManager> {
 public:
  void Initialize() override;
  void UpgradeSkill() override;
  void ResetSkill() override;
  void SetValue(int value);
};

class SkillSpeedUpgradeSkill : public ManagerSkill<SkillSpeedUpgradeSkillSo, CentralSkillSpeedManager> {
 public:
  void Initialize() override;
  void UpgradeSkill() override;
  void ResetSkill() override;
  void SetValue(int value);
};

class SkillAreaUpgradeSkill : public ManagerSkill<SkillAreaUpgradeSkillSo, CentralSkillAreaManager> {
 public:
  void Initialize() override;
  void UpgradeSkill() override;
  void ResetSkill() override;
  void SetValue(int value);
};

class CriticalChanceUpgradeSkill : public ManagerSkill<CriticalChanceUpgradeSkillSo, CentralCritChanceManager> {
 public:
  void Initialize() override;
  void UpgradeSkill() override;
  void ResetSkill() override;
  void SetValue(int value);
};

class HpRegenUpgradeSkill : public SkillScript<HpRegenUpgradeSkillSo>, public HeroHealthSkill {
 public:
  float tempTime = 0;
  engine::Handle<engine::SceneObject> effect;

  void OnFrame() override;
  void Execute() override;
  void ResetSkill() override;
};

class HpLifeStealUpgradeSkill : public ManagerSkill<HpLifeStealUpgradeSkillSo, CentralHpLifeStealManager> {
 public:
  engine::Handle<engine::SceneObject> effect;
  float vfxCooldown = 1;
  float tempTime = 0;
  bool canShowVfx = false;

  void Initialize() override;
  void UpgradeSkill() override;
  void ResetSkill() override;
  void OnFrame() override;
  // A steal: restarts the effect when it may show.
  void ShowVfx();
  void SetValue(int value);
};

}  // namespace SkillSystem
