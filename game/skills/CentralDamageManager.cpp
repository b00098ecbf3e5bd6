/*
 * Carries one damage value through the power-up, critical roll, life steal, hit, indicator and
 * sound, so the heal, the damage dealt and the number shown all rest on the same amount.
 */
#include "game/skills/CentralDamageManager.h"

#include "game/feedback/SFXManager.h"
#include "game/foundation/Health.h"
#include "game/skills/CentralCritChanceManager.h"
#include "game/skills/CentralDamageIndicatorManager.h"
#include "game/skills/CentralStatManagers.h"
#include "game/skills/SkillMath.h"

namespace SkillSystem {

void CentralDamageManager::Inject(engine::di::Injector& in) {
  in.OptionalField(centralCriticalChanceManager);
  in.OptionalField(centralHpLifeStealManager);
  in.OptionalField(centralDamageIndicatorManager);
  in.OptionalField(hero);
}

int CentralDamageManager::ReturnCalculatedDamage(int damage) const {
  return ApplyPercentage(damage, currentPowerUpPercentage);
}

void CentralDamageManager::DamageToTarget(int damageValue, IArenaDamageable* arenaDamageable, SoundType soundType,
                                          int instanceID, bool isPushBack, bool punchScaleAnimEnabled,
                                          bool canCritical, float pushBackForce, bool canLifeSteal) {
  if (!arenaDamageable) return;
  int damage = ReturnCalculatedDamage(damageValue);
  bool isCritical = false;
  if (canCritical && centralCriticalChanceManager) {
    isCritical = centralCriticalChanceManager->RollCritical();
    // Doubles the value already truncated: 15 with 10 % is 16, and a critical makes it 32, not 33.
    if (isCritical) damage = SaturatingMul(damage, 2);
  }
  if (canLifeSteal && centralHpLifeStealManager) {
    // Asked for even without a hero, since this call also shows the life-steal effect.
    const int heal = centralHpLifeStealManager->CalculateStealHealthAmount(damage);
    if (Health* health = hero ? &hero->HeroHealth() : nullptr) health->Heal(heal);
  }
  // Read before the hit: a target that dies of it may go away inside TakeDamage.
  engine::Transform* feedback = arenaDamageable->GetDamageFeedbackTransform();
  // A handle instead of the raw pointer: if the target's object is destroyed during the hit, it
  // resolves to null below. The hit is then reported without a number but still counts toward the
  // combo.
  engine::Handle<engine::SceneObject> feedbackObject(feedback ? &feedback->gameObject() : nullptr);
  arenaDamageable->TakeDamage(damage, isPushBack, pushBackForce, punchScaleAnimEnabled);
  if (centralDamageIndicatorManager) {
    engine::SceneObject* alive = feedbackObject.get();
    centralDamageIndicatorManager->SpawnDamageIndicator(damage, alive ? &alive->transform() : nullptr, isCritical);
  }
  if (SFXManager* sfx = SFXManager::Find()) sfx->PlaySound(soundType, instanceID);
}

}  // namespace SkillSystem
