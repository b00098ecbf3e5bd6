/*
 * Turns hits and contacts into the obstacle's state. Damage runs through TakeDamage into Death and
 * then ThrowMoney, while a contact on the player layer goes from OnTriggerEnter to the bounce
 * count. Once isDead is set, later hits return before they touch health or money. The text,
 * canvas, collider and money are tested before use, so an obstacle built without them still works.
 */
#include "game/runner/course/CountObstacleBase.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/flow/LevelGenerator.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/RunnerNames.h"

namespace tween = engine::tween;

void CountObstacleBase::SetInitials() {
  RefreshHealthText();
  if (auto* money = collectableMoney.get()) money->SetActive(false);
}

void CountObstacleBase::RefreshHealthText() {
  if (auto* t = healthText.get()) t->SetText(std::to_string(health));
}

void CountObstacleBase::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() == RunnerLayers::Player()) OnTriggerPlayer();
}

// With bounceCount 3 the contacts counted 1 and 2 bounce the body back and the third only raises
// the count; with the default of 1 no contact bounces.
void CountObstacleBase::OnTriggerPlayer() {
  MovementController* mover = MovementController::I();
  if (tween::IsTweening(&mover->transform())) return;
  currentBounceCount += 1;
  if (currentBounceCount < bounceCount) mover->PlayerBounceBackAnim();
}

// Health 3 hit for 5 is clamped to 0 and not left at -2, so the text shows 0 and the test below
// catches overkill.
void CountObstacleBase::TakeDamage(int damageAmount) {
  if (isDead) return;
  health = std::max(0, health - damageAmount);
  RefreshHealthText();
  if (health != 0) return;
  Death();
  ThrowMoney();
}

void CountObstacleBase::Death() {
  isDead = true;
  if (auto* c = obstacleCollider.get()) c->SetEnabled(false);
  if (auto* canvas = healthCanvas.get()) tween::DOScale(canvas->transform(), 0.0f, 0.25f).SetDelay(1);
}

void CountObstacleBase::ThrowMoney() {
  engine::SceneObject* money = collectableMoney.get();
  if (!money) return;
  money->SetActive(true);
  if (auto* generator = LevelGenerator::I()) money->SetParent(generator->GetLevelContainerTr());
  money->transform().SetLocalScale(engine::Vec3(3));
  if (!money->children().empty()) money->children().front()->transform().SetLocalEulerAngles({0, 40, 0});
  if (auto* target = collectableMoneyTarget.get())
    tween::DOJump(money->transform(), target->transform().position(), 3, 1, 0.25f);
}

engine::Vec3 CountObstacleBase::GetDamageFeedbackPos() {
  return damageFeedbackTarget ? damageFeedbackTarget->transform().position() : transform().position();
}
