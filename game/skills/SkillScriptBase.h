#pragma once
// The arena skill component, one per skill scene object, made from the skill's template. It
// holds the skill's stats: the base values are its data asset's at opening and never change;
// the current values are what the skill uses and what upgrades raise.
//
// Levels: -1 not owned (as built), 0 just opened, n upgraded n times; the maximum is the
// number of entries of the asset's upgrade table.
//   Initialize   opens: isEnable on, level 0, base = current = the asset's values.
//   UpgradeSkill applies table entry L (L = the level) and raises the level: each entry adds
//                v (RawValue) or v / 100 x the stat's base (PercentageValue) to the current
//                stat, v being the entry's value truncated toward zero; integer stats take the
//                change truncated toward zero. Percentages refer to the base, so equal steps
//                add up rather than compound. At the maximum it logs and changes nothing.
//   ResetSkill   back to not owned: Initialize once more (the asset's values reloaded, the
//                subclass's opening run again), then isEnable off and level -1; subclasses
//                undo their outside effects after it.
// Subclasses set skillSo from their own data asset (dedicatedSkillSo) in Initialize before
// calling the base body, and answer GetSkillSoBase with it, so it is valid before opening.
#include <stdexcept>

#include "engine/core/Component.h"
#include "game/skills/SkillSoBase.h"

namespace SkillSystem {

// An upgrade entry whose property or effect type is outside its enumeration.
class SkillUpgradeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class SkillScriptBase : public engine::Component {
 public:
  const SkillSoBase* skillSo = nullptr;
  bool isEnable = false;
  int skillLevel = -1;
  float baseCooldown = 0, currentCooldown = 0;
  int baseDamage = 0, currentDamage = 0;
  int basePierceAmount = 0, currentPierceAmount = 0;
  int baseEntityAmountMultiplier = 0, currentEntityAmountMultiplier = 0;
  float baseSpeedMultiplier = 0, currentSpeedMultiplier = 0;
  float baseDamageRadius = 0, currentDamageRadius = 0;
  float baseCollisionPushbackDistance = 0, currentCollisionPushbackDistance = 0;
  float baseLifeTimeDuration = 0, currentLifeTimeDuration = 0;
  int basePowerUpPercentage = 0, currentPowerUpPercentage = 0;

  virtual void Initialize();
  // The per-frame step, while the component is enabled.
  virtual void OnFrame() {}
  virtual void Execute() = 0;
  virtual void UpgradeSkill();
  virtual const SkillSoBase* GetSkillSoBase() const = 0;
  virtual void ResetSkill();
  int GetSkillLevel() const { return skillLevel; }

  void Update() override { OnFrame(); }

 private:
  void ApplyUpgrade(const UpgradeConfig& config);
};

// The typed half every skill shares: its own data asset, set on the template.
template <class So>
class SkillScript : public SkillScriptBase {
 public:
  const So* dedicatedSkillSo = nullptr;
  const So* typedSkillSo = nullptr;

  void Initialize() override {
    skillSo = dedicatedSkillSo;
    typedSkillSo = dedicatedSkillSo;
    SkillScriptBase::Initialize();
  }
  const SkillSoBase* GetSkillSoBase() const override { return dedicatedSkillSo; }
};

}  // namespace SkillSystem
