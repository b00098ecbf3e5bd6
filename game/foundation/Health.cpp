/*
 * Tracks hit points and mirrors them on an optional bar. Every change of value here ends in
 * UpdateHealthBarFill, which sets the main fill, moves the effect fill and raises
 * onUpdateHealthBar. Death latches isDead, which blocks further damage until ResetHealth clears
 * it.
 */
#include "game/foundation/Health.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeFill.h"
#include "engine/tween/TransformTweens.h"

void Health::Awake() {
  // The name must match the string CloseBarDelayed passes to Invoke.
  RegisterMethod("BarDisabled", [this] { BarDisabled(); });
  playerCharacter_ = GetComponentInParent<PlayerCharacter>(true);
  isPlayerCharacter = playerCharacter_.get() != nullptr;
}

// Overwrites any currentHealth assigned earlier, so maxHealth has to be set before this runs.
void Health::Start() {
  SetHealthBarActive(isEnabledOnStart);
  isDead = false;
  currentHealth = maxHealth;
  UpdateHealthBarFill(false);
}

void Health::TakeDamage(float damageAmount) {
  if (isDead) return;
  currentHealth -= damageAmount;
  HealthBarScaleUpAnimation();
  if (currentHealth <= 0) {
    currentHealth = 0;
    // Set before onDead is raised, so a handler that deals damage again is turned away by the
    // guard at the top. Overkill is cut to zero: 3 points minus 5 gives 0, not -2.
    isDead = true;
    onDead.Invoke();
    // Destroying takes precedence when both flags are set.
    if (destroyBarOnDead)
      DestroyBarDelayed(destroyDelayTime);
    else if (closeBarOnDead)
      CloseBarDelayed(closeDelayTime);
  }
  UpdateHealthBarFill(true);
  if (isPlayerCharacter && playerCharacter_) playerCharacter_->OnHealthDamaged(*this);
}

void Health::Heal(int healAmount) {
  currentHealth = std::min(currentHealth + static_cast<float>(healAmount), maxHealth);
  UpdateHealthBarFill(true);
}

void Health::ResetHealth(bool isAnimated) {
  isDead = false;
  currentHealth = maxHealth;
  UpdateHealthBarFill(isAnimated);
  SetHealthBarActive(isEnabledOnStart);
}

void Health::IncreaseMaxHealth(int percentage) {
  // Scaling both values keeps the fill ratio: 50 of 200 raised by 20 percent becomes 60 of 240,
  // still a quarter.
  float factor = static_cast<float>(100 + percentage) / 100.0f;
  maxHealth *= factor;
  currentHealth *= factor;
  UpdateHealthBarFill(false);
}

void Health::IncreaseMaxHealthWithValue(int value) {
  // A flat gain does shift the ratio: 50 of 200 plus 100 becomes 150 of 300, from a quarter to a
  // half.
  maxHealth += static_cast<float>(value);
  currentHealth += static_cast<float>(value);
  UpdateHealthBarFill(true);
}

void Health::SetHealthBarActive(bool status) {
  if (healthBar) healthBar->SetActive(status);
}

void Health::SyncHealthValToFillBar() {
  // With no positive maximum there is nothing to show, rather than a fill of NaN.
  float fill = maxHealth > 0 ? currentHealth / maxHealth : 0;
  if (healthBarFillImg) healthBarFillImg->SetFillAmount(fill);
}

void Health::UpdateHealthBarFill(bool isAnimated) {
  // Without a bar object the method stops here, so onUpdateHealthBar is not raised either.
  if (!healthBar) return;
  SyncHealthValToFillBar();
  float target = healthBarFillImg ? healthBarFillImg->fillAmount() : 0;
  if (healthBarFxFillImg) {
    if (isAnimated) {
      fxFillTween_.Kill();
      fxFillTween_ = engine::tween::DOFillAmount(*healthBarFxFillImg, target, damageFillFxAnimDuration);
    } else {
      healthBarFxFillImg->SetFillAmount(target);
    }
  }
  onUpdateHealthBar.Invoke();
}

void Health::HealthBarScaleUpAnimation() {
  // Only a hidden bar pops up; one already showing keeps its scale on further hits.
  if (!healthBar || healthBar->activeSelf()) return;
  healthBar->SetActive(true);
  KillHealthBarTween();
  engine::Transform& bar = healthBar->transform();
  bar.SetLocalScale(engine::vec::zero);
  barScaleTween_ = engine::tween::DOScale(bar, 1.0f, 0.3f).SetEase(engine::tween::Ease::OutBack);
}

// Removes this component's whole object, not just healthBar.
void Health::DestroyBarDelayed(float delayTime) { world().Destroy(&gameObject(), delayTime); }

void Health::CloseBarDelayed(float delayTime) { Invoke("BarDisabled", delayTime); }

void Health::BarDisabled() {
  if (healthBar && healthBar->activeSelf()) healthBar->SetActive(false);
}

void Health::KillHealthBarTween() { barScaleTween_.Kill(); }

void Health::LateUpdate() {
  if (isLookCam) transform().SetRotation(engine::Identity());
}

void Health::OnDestroy() {
  fxFillTween_.Kill();
  barScaleTween_.Kill();
}
