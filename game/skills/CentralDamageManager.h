#pragma once
// The one damage rule of the arena hero's hits, sword and skills alike. DamageToTarget, in order:
// 1. d = damageValue x (100 + currentPowerUpPercentage) / 100, integers truncating toward
//    zero (15 with 10 % is 16);
// 2. with canCritical: the critical chance is clamped into [0, maximum] and stored back, one
//    draw r in [0, 100), critical when r is below it, and then d x 2; without it nothing is
//    drawn and the chance stays as set;
// 3. with canLifeSteal: the hero heals d x the life-steal percentage / 100 (truncated; a heal
//    of 0 still refreshes the bar), the life-steal skill's effect shown;
// 4. the target's TakeDamage(d, ...);
// 5. the damage number and combo count (CentralDamageIndicatorManager);
// 6. the hit sound.
// The other managers and the hero come by injection; any of them missing skips its step.
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "game/arena/ArenaContracts.h"

namespace SkillSystem {

class CentralCritChanceManager;
class CentralHpLifeStealManager;
class CentralDamageIndicatorManager;

class CentralDamageManager : public engine::Component, public engine::di::Injectable, public IArenaDamagePipeline {
 public:
  CentralCritChanceManager* centralCriticalChanceManager = nullptr;
  CentralHpLifeStealManager* centralHpLifeStealManager = nullptr;
  CentralDamageIndicatorManager* centralDamageIndicatorManager = nullptr;
  IArenaHero* hero = nullptr;  // its Health heals on a steal
  int currentPowerUpPercentage = 0;

  void DamageToTarget(int damageValue, IArenaDamageable* arenaDamageable, SoundType soundType, int instanceID,
                      bool isPushBack, bool punchScaleAnimEnabled, bool canCritical, float pushBackForce,
                      bool canLifeSteal) override;
  // The damage after the power-up, without a critical roll.
  int ReturnCalculatedDamage(int damage) const;
  int CalculateDamage(int damage) const { return ReturnCalculatedDamage(damage); }
  void SetPowerUpPercentage(int percentage) { currentPowerUpPercentage = percentage; }

  void Inject(engine::di::Injector& in) override;
};

}  // namespace SkillSystem
