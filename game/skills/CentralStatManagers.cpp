/*
 * Stores the life-steal and movement percentages and applies them.
 */
#include "game/skills/CentralStatManagers.h"

#include "game/skills/PassiveSkills.h"
#include "game/skills/SkillMath.h"

namespace SkillSystem {

void CentralHpLifeStealManager::SetPowerUpPercentage(int percentage, HpLifeStealUpgradeSkill* skill) {
  currentPowerUpPercentage = percentage;
  hpLifeStealUpgradeSkill = skill;
}

int CentralHpLifeStealManager::CalculateStealHealthAmount(int damage) {
  // Shown before the amount is known, so a steal that truncates to 0, such as 5 damage at 10 %,
  // shows it too.
  if (HpLifeStealUpgradeSkill* skill = hpLifeStealUpgradeSkill.get()) skill->ShowVfx();
  return PercentOf(damage, currentPowerUpPercentage);
}

void CentralMoveSpeedManager::SetPowerUpPercentage(int percentage) {
  currentPowerUpPercentage = percentage;
  // The percentage is pushed once, at this call; a missing controller is skipped.
  if (arenaCharacterMovementController) arenaCharacterMovementController->IncreaseMovementSpeedWithPercentage(percentage);
}

}  // namespace SkillSystem
