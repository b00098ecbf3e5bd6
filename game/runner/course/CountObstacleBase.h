#pragma once
// A counted obstacle: integer health shown above it, hits lower it (never below 0), and at
// 0 it dies once and throws its money pickup. The swordman's body is bounced back by the
// first bounceCount - 1 contacts; a contact while a bounce runs is not counted.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/combat/TargetContracts.h"
#include "game/runner/player/RunnerSeams.h"

class CountObstacleBase : public engine::Component, public IDamageable, public ICountedObstacle {
 public:
  int health = 10;
  int bounceCount = 1;
  engine::Handle<engine::Collider> obstacleCollider;
  engine::Handle<engine::SceneObject> collectableMoney;
  engine::Handle<engine::SceneObject> collectableMoneyTarget;
  engine::Handle<engine::SceneObject> damageFeedbackTarget;
  engine::Handle<engine::SceneObject> healthCanvas;
  engine::Handle<engine::ui::Text> healthText;
  int currentBounceCount = 0;
  float devolveAmount = 0;
  bool isDead = false;

  virtual void OnTriggerPlayer();
  virtual void SetInitials();
  void TakeDamage(int damageAmount) override;
  virtual void Death();
  engine::Vec3 GetDamageFeedbackPos() override;
  float GetDevolveAmount() const override { return devolveAmount; }

  void Start() override { SetInitials(); }
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void RefreshHealthText();
  void ThrowMoney();
};
