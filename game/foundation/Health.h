#pragma once
// Hit points of anything that can be worn down: runner gates, tower floors, patrolling
// breakables and armour stands, and the arena's hero, enemies and bosses. Raises onDead
// once when the value reaches 0 and drives an optional world-space bar with two fills:
// the main fill jumps to the new value and the effect fill trails it over a short tween.
// The damage rules belong to the owners.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class Health;

// A player character above a Health (the arena hero's controller): hears every hit the
// Health takes, to play its own hurt feedback. Health knows no more of its owner than this.
class PlayerCharacter : public engine::Component {
 public:
  virtual void OnHealthDamaged(Health& health) = 0;
};

class Health : public engine::Component {
 public:
  engine::Event<> onUpdateHealthBar;  // after each bar refresh
  float maxHealth = 0;
  float currentHealth = 0;
  bool isDead = false;
  bool isLookCam = false;  // the object keeps world rotation identity
  bool destroyBarOnDead = false;
  float destroyDelayTime = 0.15f;
  bool closeBarOnDead = false;
  float closeDelayTime = 0.15f;
  bool isEnabledOnStart = false;                  // whether the bar shows at start and after a reset
  engine::Handle<engine::SceneObject> healthBar;  // none: no bar
  engine::Handle<engine::ui::Image> healthBarFillImg;
  engine::Handle<engine::ui::Image> healthBarFxFillImg;
  float damageFillFxAnimDuration = 0;
  engine::SceneEvent<> onDead;
  bool isPlayerCharacter = false;  // a PlayerCharacter sits on this object or above it

  void TakeDamage(float damageAmount);
  void Heal(int healAmount);
  void ResetHealth(bool isAnimated);
  void IncreaseMaxHealth(int percentage);
  void IncreaseMaxHealthWithValue(int value);
  void SetMaxHealth(float value) { maxHealth = value; }
  float GetMaxHealth() const { return maxHealth; }
  float GetCurrentHealth() const { return currentHealth; }
  float GetDamageFillFxAnimDuration() const { return damageFillFxAnimDuration; }
  void SetHealthBarActive(bool status);
  void UpdateHealthBarFill(bool isAnimated);
  void SyncHealthValToFillBar();
  void HealthBarScaleUpAnimation();
  void DestroyBarDelayed(float delayTime);
  void CloseBarDelayed(float delayTime);
  void BarDisabled();
  void KillHealthBarTween();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Handle<PlayerCharacter> playerCharacter_;
  engine::tween::Tween fxFillTween_;
  engine::tween::Tween barScaleTween_;
};
