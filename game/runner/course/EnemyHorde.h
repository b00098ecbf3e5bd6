#pragma once
// Two small course pieces. A horde: enemies that start walking, each along its own forward
// axis, when the player enters their trigger; any sword hit (or the player's body, as
// damage 1) slices one in two halves that fly off and pays its money, once. A hammer stand:
// a collectable sword under a hammer beside a turnstile of targets; a hit on a target makes
// the hammer strike the sword (it grows one step) and turns the turnstile a sixth of a turn.
// The targets are off while the turnstile turns, so one strike starts per 0.15 s at most.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/combat/HitReport.h"
#include "game/combat/TargetContracts.h"

class CollectableSword;

class HordSpawnTrigger : public engine::Component {
 public:
  engine::Event<> onStartTriggerEnter;
  void OnTriggerEnter(engine::Collider& other) override;
};

class MovingEnemy : public engine::Component, public IDamageable, public combat::HitReporter {
 public:
  float moveSpeed = 2;
  int moneyAmount = 1;
  engine::Handle<engine::Animator> animator;
  bool canMove = false;
  engine::Handle<engine::SceneObject> upperBody, lowerBody;
  std::string upperBodyPrefab = "MovingEnemyUpperHalf", lowerBodyPrefab = "MovingEnemyLowerHalf";
  float upBodyUpForceMultiplier = 15, upBodyForwardForceMultiplier = 3;
  float lowBodyUpForceMultiplier = 10, lowBodyForwardForceMultiplier = 2;
  bool isDead = false;

  void StartMove();
  void TakeDamage(int damageAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override { return transform().position(); }

  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void ThrowHalf(const std::string& prefab, engine::Vec3 at, float up, float forward);
};

class EnemyHord : public engine::Component {
 public:
  engine::Handle<HordSpawnTrigger> startTrigger;
  std::vector<engine::Handle<MovingEnemy>> enemies;

  void StartMoving();
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Connection triggerSubscription_;
};

class SpinnerTarget : public engine::Component, public IDamageable {
 public:
  engine::Handle<engine::Collider> targetCollider;

  void TakeDamage(int damageAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override;
  void TargetEnabledToggle(bool isEnabled);
  void Awake() override;
};

class HammerStand : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> hammer;
  engine::Handle<engine::SceneObject> hammerInitRefTr, hammerHitRefTr;
  engine::Handle<engine::ParticleSystem> hammerHitParticle;
  engine::Handle<CollectableSword> collectableSword;
  float hammerPrepareDuration = 0.15f, hammerHitDuration = 0.15f;
  int hammerHitDamage = 10;
  engine::Handle<engine::SceneObject> targetsParent;
  std::vector<engine::Handle<SpinnerTarget>> targets;
  int rotateCounter = 0;
  engine::Handle<engine::SceneObject> swordDamageCanvas, swordDamageCanvasInitTr;
  engine::Vec3 swordDamageCanvasConveyorPos{0};
  engine::Quat swordDamageCanvasConveyorRot{1, 0, 0, 0};

  void HammerHit();
  void RotateAllTargets();
  void AllTargetCollisionToggle(bool isEnabled);
  void EnableAllTargetsColliderWithDelay() { AllTargetCollisionToggle(true); }
  void ResetCollectableSwordTrBeforeConveyor();
  void SetCollectableSwordTrOnCollection();

  void Start() override;

 private:
  void PutLabelBack();
};
