/*
 * Loads a skill's stats from its asset and applies upgrade entries to them. UpgradeSkill takes the
 * table entry at the current level and passes each of its configs to ApplyUpgrade, which changes
 * the one current stat the config names. Percentages are computed from the base stats that
 * Initialize stored, so Initialize has to run first; ResetSkill calls it again to discard the
 * upgrades.
 */
#include "game/skills/SkillScriptBase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/Tracker.h"
#include "game/skills/SkillMath.h"

namespace SkillSystem {

void SkillScriptBase::Initialize() {
  isEnable = true;
  skillLevel = 0;
  // No asset: every stat opens at 0 rather than reading through a missing reference.
  const SkillSoBase none;
  const SkillSoBase& so = skillSo ? *skillSo : none;
  baseCooldown = currentCooldown = so.cooldown;
  baseDamage = currentDamage = so.damage;
  basePierceAmount = currentPierceAmount = so.pierceAmount;
  baseEntityAmountMultiplier = currentEntityAmountMultiplier = so.entityAmountMultiplier;
  baseSpeedMultiplier = currentSpeedMultiplier = so.speedMultiplier;
  baseDamageRadius = currentDamageRadius = so.damageRadius;
  baseCollisionPushbackDistance = currentCollisionPushbackDistance = so.collisionPushbackDistance;
  baseLifeTimeDuration = currentLifeTimeDuration = so.activateDuration;
  basePowerUpPercentage = currentPowerUpPercentage = so.powerUpPercentage;
}

void SkillScriptBase::UpgradeSkill() {
  // Without an asset this is 0, so the check below returns at any level and skillSo is not read
  // after it.
  const int maxLevel = skillSo ? skillSo->MaxLevel() : 0;
  // Not owned, or at the top of the table: no entry to apply.
  if (skillLevel < 0 || skillLevel >= maxLevel) {
    engine::Log::Info("Skill is already max level.");
    return;
  }
  for (const UpgradeConfig& c : skillSo->skillUpgradePropertyConfigs[static_cast<std::size_t>(skillLevel)].levelConfig)
    ApplyUpgrade(c);
  // Raised after the entry is applied, because the old level is its index. The tracker then sends
  // the new level: 1 for the first upgrade.
  skillLevel += 1;
  if (Tracker* tracker = Tracker::Find())
    tracker->Track("skill_select_on_arena", tracker->LevelNumber(),
                   {{"skill_type", std::string(EnumName(skillSo->skillType))}, {"skill_level", skillLevel}});
  if (SFXManager* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::ArenaSkillSelect, gameObject().GetInstanceID());
}

void SkillScriptBase::ApplyUpgrade(const UpgradeConfig& c) {
  // The fraction is dropped before either effect type sees the value: 12.9 counts as 12.
  const auto v = static_cast<float>(TruncToInt(c.upgradeEffectValue));
  auto change = [&](float base) -> float {
    switch (c.upgradeEffectType) {
      case UpgradeEffectType::RawValue:
        return v;
      case UpgradeEffectType::PercentageValue:
        // With a base of 50, a value of 20 gives 10, so two such upgrades lead to 70, not 72. A
        // negative value lowers the stat.
        return v / 100.0f * base;
    }
    throw SkillUpgradeError("upgradeEffectType");
  };
  auto addInt = [&](int& current, int base) {
    // The change is truncated by itself before it is added: 15 percent of a base of 10 is 1.5 and
    // adds 1, while 5 percent adds nothing. The sum is formed in 64 bits so that it cannot
    // overflow before ClampToInt narrows it.
    current = ClampToInt(static_cast<std::int64_t>(current) + TruncToInt(change(static_cast<float>(base))));
  };
  switch (c.skillUpgradeProperty) {
    case SkillUpgradeProperty::Damage:
      return addInt(currentDamage, baseDamage);
    case SkillUpgradeProperty::Radius:
      currentDamageRadius += change(baseDamageRadius);
      return;
    case SkillUpgradeProperty::ProjectileSpeed:
      currentSpeedMultiplier += change(baseSpeedMultiplier);
      return;
    case SkillUpgradeProperty::PierceAmount:
      return addInt(currentPierceAmount, basePierceAmount);
    case SkillUpgradeProperty::EntityAmount:
      return addInt(currentEntityAmountMultiplier, baseEntityAmountMultiplier);
    case SkillUpgradeProperty::Cooldown:
      currentCooldown += change(baseCooldown);
      return;
    case SkillUpgradeProperty::PushbackDistance:
      currentCollisionPushbackDistance += change(baseCollisionPushbackDistance);
      return;
    case SkillUpgradeProperty::Duration:
      currentLifeTimeDuration += change(baseLifeTimeDuration);
      return;
    case SkillUpgradeProperty::PowerUpPercentage:
      return addInt(currentPowerUpPercentage, basePowerUpPercentage);
  }
  // Every case above returns, so only a value outside the enumeration gets here.
  throw SkillUpgradeError("skillUpgradeProperty");
}

void SkillScriptBase::ResetSkill() {
  // This call turns isEnable on and sets level 0, so the two lines below must come after it.
  Initialize();
  isEnable = false;
  skillLevel = -1;
}

}  // namespace SkillSystem
