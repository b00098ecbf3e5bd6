#include "game/skills/CentralStatManagers.h"

#include "game/foundation/GameSignals.h"
#include "game/skills/PassiveSkills.h"
#include "game/skills/SkillMath.h"

namespace SkillSystem {

void CentralHpLifeStealManager::SetPowerUpPercentage(int percentage, HpLifeStealUpgradeSkill* skill) {
  currentPowerUpPercentage = percentage;
  hpLifeStealUpgradeSkill = skill;
}

int CentralHpLifeStealManager::CalculateStealHealthAmount(int damage) {
  if (HpLifeStealUpgradeSkill* skill = hpLifeStealUpgradeSkill.get()) skill->ShowVfx();
  return PercentOf(damage, currentPowerUpPercentage);
}

void CentralMoveSpeedManager::Awake() {
  if (signalBus && signalBus->IsDeclared<sword::events::EnteredArenaEvent>())
    entered_ = signalBus->Connect<sword::events::EnteredArenaEvent>(
        [this](const sword::events::EnteredArenaEvent&) { speedBoostTotal = 0; });
}

void CentralMoveSpeedManager::SetPowerUpPercentage(int percentage) {
  currentPowerUpPercentage = percentage;
  IArenaHeroMovement* movement = arenaCharacterMovementController;
  if (!movement) return;
  movement->IncreaseMovementSpeedWithPercentage(percentage);
  if (speedBoostTotal != 0) movement->IncreaseMovementSpeedWithValue(speedBoostTotal);
}

void CentralMoveSpeedManager::IncreaseMovementSpeedWithValue(int value) {
  speedBoostTotal = ClampToInt(static_cast<std::int64_t>(speedBoostTotal) + value);
  if (arenaCharacterMovementController) arenaCharacterMovementController->IncreaseMovementSpeedWithValue(value);
}

}  // namespace SkillSystem
