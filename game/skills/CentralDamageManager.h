#pragma once
// Every arena hit of the hero, sword or skill, goes through DamageToTarget.
#include "engine/core/Component.h"
#include "game/arena/ArenaContracts.h"

namespace SkillSystem {

class CentralDamageManager : public engine::Component, public IArenaDamagePipeline {
 public:
  void DamageToTarget(int damageValue, IArenaDamageable* arenaDamageable, SoundType soundType, int instanceID,
                      bool isPushBack, bool punchScaleAnimEnabled, bool canCritical, float pushBackForce,
                      bool canLifeSteal) override;
};

}  // namespace SkillSystem
