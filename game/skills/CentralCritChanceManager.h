#pragma once
// The critical-hit chance of the hero's arena hits, in percent: the hub's base chance and
// upgrade while no skill raises it, plus the critical-chance skill's percentage once opened.
// The pipeline clamps it into [0, maximumCritChance] at each roll, not when it is set.
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "game/arena/ArenaContracts.h"
#include "game/hub/HubUpgradeManager.h"


namespace SkillSystem {

class CentralCritChanceManager : public engine::Component, public engine::di::Injectable, public IArenaCriticalChance {
 public:
  int maximumCritChance = 70;
  HubUpgradeManager* hubUpgradeManager = nullptr;
  int currentPowerUpPercentage = 0;

  // The hub's base chance x 100 + the "ARENA_CRITICAL_CHANCE" boost x 100, truncated (0 without a hub).
  int GetBoosts() const;
  void GetCurrentHubCritBoostValue() override { currentPowerUpPercentage = GetBoosts(); }
  void SetPowerUpPercentage(int percentage) { currentPowerUpPercentage = percentage + GetBoosts(); }
  // Clamps the chance (stored back) and rolls once: r in [0, 100) below the chance doubles it.
  bool RollCritical();
  int CalculateDamage(int damage, bool& isCritical);

  void Inject(engine::di::Injector& in) override { in.OptionalField(hubUpgradeManager); }
};

}  // namespace SkillSystem
