#include "game/skills/CentralDamageManager.h"

#include "game/feedback/SFXManager.h"

namespace SkillSystem {

void CentralDamageManager::DamageToTarget(int damageValue, IArenaDamageable* arenaDamageable, SoundType soundType,
                                          int instanceID, bool isPushBack, bool punchScaleAnimEnabled,
                                          bool /*canCritical*/, float pushBackForce, bool /*canLifeSteal*/) {
  if (!arenaDamageable) return;
  arenaDamageable->TakeDamage(damageValue, isPushBack, pushBackForce, punchScaleAnimEnabled);
  if (SFXManager* sfx = SFXManager::I()) sfx->PlaySound(soundType, instanceID);
}

}  // namespace SkillSystem
