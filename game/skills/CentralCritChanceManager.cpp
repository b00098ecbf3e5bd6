/*
 * Turns the hub's critical boosts into a whole percentage and rolls hits against the stored
 * chance.
 */
#include "game/skills/CentralCritChanceManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/hub/HubUpgradeManager.h"
#include "game/skills/SkillMath.h"

namespace SkillSystem {

int CentralCritChanceManager::GetBoosts() const {
  if (!hubUpgradeManager) return 0;
  // Both values are fractions of 1: 0.125 and 0.25 give 37.5, truncated to 37.
  const float chance = hubUpgradeManager->GetCurrentBaseCriticalChance() * 100.0f +
                       hubUpgradeManager->GetUpgBoostAsFloatByUpgID(HubUpgradeIds::ARENA_CRITICAL_CHANCE) * 100.0f;
  return TruncToInt(chance);
}

bool CentralCritChanceManager::RollCritical() {
  // The inner max keeps the bounds in order, as std::clamp is undefined when the upper one is
  // below the lower.
  currentPowerUpPercentage = std::clamp(currentPowerUpPercentage, 0, std::max(0, maximumCritChance));
  return engine::Random::Range(0, 100) < currentPowerUpPercentage;
}

int CentralCritChanceManager::CalculateDamage(int damage, bool& isCritical) {
  isCritical = RollCritical();
  return isCritical ? SaturatingMul(damage, 2) : damage;
}

}  // namespace SkillSystem
