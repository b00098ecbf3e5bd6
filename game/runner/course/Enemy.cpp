#include "game/runner/course/Enemy.h"

#include "engine/tween/Tweens.h"
#include "game/runner/player/ComboManager.h"
#include "game/runner/player/PlayerController.h"

namespace tween = engine::tween;

void Enemy::TakeDamage(int damageAmount) {
  if (isDead) return;
  CountObstacleBase::TakeDamage(damageAmount);
  if (isDead) return;
  PlayerController* player = PlayerController::I();
  ComboManager* combo = player ? player->GetComboManager() : nullptr;
  if (combo && combo->OnTakeDamage.HasListeners())
    combo->OnTakeDamage.Invoke(damageAmount, GetDamageFeedbackPos(), engine::Color::White(), true, false);
}

void Enemy::Death() {
  CountObstacleBase::Death();
  if (auto* m = model.get()) {
    tween::DOLocalRotate(m->transform(), {-90, 0, 0}, 0.35f).SetEase(tween::Ease::OutQuad);
    tween::DOScale(m->transform(), 0.0f, 0.3f).SetDelay(0.8f);
  }
}
