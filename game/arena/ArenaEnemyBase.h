#pragma once
// What every arena enemy shares with the bosses: the hit contract (health, blood, push-back
// and punch-scale), the strike dealt by the attack clip's event, pause and the freeze after
// the hero's revive, and the part of death that counts the kill.
//
// Hero and visit come from the scene's container (IArenaHero, IArenaBattle); a world that has
// neither (a test) still runs: the enemy then has no one to chase, strike or report to.
// The enemy leaves its registry when it is destroyed.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaContracts.h"
#include "game/arena/EnemyConfigSO.h"
#include "game/foundation/ComponentStatus.h"
#include "game/foundation/Health.h"

class ArenaEnemyController;
class ArenaEnemyParticles;
class LootController;

class ArenaEnemyBase : public engine::Component, public IArenaDamageable, public engine::di::Injectable {
 public:
  // Also off the list when it goes without ever having woken (OnDestroy is not called then).
  ~ArenaEnemyBase() override;
  // Injected.
  IArenaBattle* arenaController = nullptr;
  IArenaHero* arenaCharacterController = nullptr;
  engine::di::SignalBus* signalBus = nullptr;
  LootController* lootController = nullptr;
  ArenaEnemyParticles* particles = nullptr;  // the scene's pools of enemy effects

  ComponentStatus componentStatus = ComponentStatus::Development;

  bool isImmortal = false;
  // Scene references, set by the builder.
  engine::Handle<engine::ParticleSystem> stunnedParticle;
  engine::Handle<engine::SceneObject> enemyModel;
  engine::Handle<engine::Collider> enemyCollider;
  engine::Handle<engine::Animator> enemyAC;
  engine::Handle<Health> enemyHealth;
  engine::Handle<engine::SceneObject> damageFeedbackTarget;
  engine::Handle<engine::SceneObject> destroyParticleTarget;
  engine::Handle<engine::SceneObject> weaponTarget;
  const EnemyBaseSO* enemyConfig = nullptr;
  // The registry this enemy is listed in (set by the builder; the boss's by its own).
  engine::Handle<ArenaEnemyController> registry;
  engine::Color effectTint = engine::Color::White();  // colour of the death burst

  // Run time.
  int damage = 0;
  bool isPaused = false;
  bool isHitAnimPlaying = false;
  engine::Transform* playerTr = nullptr;
  engine::Handle<engine::SceneObject> weapon;
  engine::Vec3 enemyModelInitScale{1};
  engine::Handle<engine::nav::NavMeshAgent> enemyAgent;

  static const std::string isWalking, isRun, isHit;
  static const std::string enemyAttackSpeedMultiplier, enemyRunSpeedMultiplier, enemyWalkingSpeedMultiplier;

  bool IsHitAnimPlaying() const { return isHitAnimPlaying; }

  // IArenaDamageable: runs TakeDamageOverride.
  void TakeDamage(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                  bool punchScaleAnimEnabled) final;
  engine::Transform* GetDamageFeedbackTransform() override;

  virtual void SetInitials();
  virtual void SetEnemyHealth() = 0;
  virtual void SetEnemyDamage() = 0;
  virtual void PushBackAnim(float pushBackForce, float pushBackTimeMultiplier);
  virtual void Death();
  virtual void TakeDamageOverride(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                                  bool punchScaleAnimEnabled);
  virtual void InflictDamage();
  virtual void PauseEnemyMovement();
  virtual void ContinueEnemyMovement();

  void TakeDamageAnim(bool pushBackAnimEnabled, float pushBackForce, bool punchScaleAnimEnabled);
  void PunchScaleAnim();
  void HitAnimEnabled(bool enabled) { isHitAnimPlaying = enabled; }
  bool CanHit() const;
  float CalculateDistanceToPlayer() const;
  void StartFreezeRoutine();
  bool IsFrozen() const { return freezeRoutine_ != 0; }
  void SetDestination(float x, float y, float z);
  void SetEnemyMoveSpeed(float speed);
  void SetRunAnimSpeed(float v);
  void SetAttackSpeed(float v);
  void SetWalkingAnimSpeed(float v);
  void SetEnemyAngularSpeed(float v);
  void ColliderEnabled(bool enabled);
  void EnemyAgentEnabled();
  void SetEnemyWeapon();
  void SetEnemyWeaponRot(bool isAttackStart);

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnDestroy() override;

 protected:
  engine::Routine FreezeRoutine();
  // The asset's loot table rolled and thrown around the enemy.
  void DropLoot();
  engine::RoutineId freezeRoutine_ = 0;
};
