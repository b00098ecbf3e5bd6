#pragma once
// An ordinary arena enemy: stats from the remote block by kind and level (the asset when no
// record matches), its clips in the animator's override slots, patrol between two markers,
// aggro by distance (or only once hit during the first arena visit, when so placed), chase on
// the navigation crowd and melee strikes, retreat to Z = 0 when the boss fight starts, death.
//
// Each frame: 1. aggro check, 2. chase / strike while provoked and no boss fight,
// 3. the retreat's straight run. Aggro is never lost.
#include <optional>

#include "engine/core/Math.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/foundation/RemoteConfigBlocks.h"

class ArenaEnemy : public ArenaEnemyBase {
 public:
  // Placement settings.
  bool startAttackingAfterTakeDamage = false;
  bool setRandomIdleAnim = true;
  int idleAnimIndex = 0;
  bool isPatrolable = false;
  float patrolSpeed = 1.5f;
  float patrolLoopStepDelay = 1;
  int walkingAnimIndex = 0;
  engine::Handle<engine::SceneObject> patrolBeginTr;
  engine::Handle<engine::SceneObject> patrolEndTr;

  // Run time.
  bool attackEnabled = false;
  bool patrolToggle = false;
  bool isStopped = false;
  bool isMoveToInitialPos = false;
  engine::Vec3 initialPos{0};
  engine::Transform* destinationTarget = nullptr;
  engine::Vec3 patrolBeginPos{0};
  engine::Vec3 patrolEndPos{0};
  std::optional<EnemyProperties> enemyProperties;
  WalkingAnim walkingAnim;
  IdleAnim idleAnim;

  static const std::string enemyIdleAnimSpeedMultiplier;

  const EnemyConfigSO* EnemyConfig() const { return static_cast<const EnemyConfigSO*>(enemyConfig); }

  void SetInitials() override;
  void SetEnemyHealth() override;
  void SetEnemyDamage() override;
  void Death() override;
  void TakeDamageOverride(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                          bool punchScaleAnimEnabled) override;

  void AttackEnabled(bool enabled) { attackEnabled = enabled; }
  void SetDestinationTarget(engine::Transform* target) { destinationTarget = target; }
  void StartPatrolRoutine();
  void MoveToInitialPosEnabled();
  void LookToTarget();
  // Step 1 of the set-up: the first remote record of the asset's kind and level, if any.
  void MatchRemoteProperties();
  bool IsPatrolling() const { return patrolRoutine_ != 0; }

  void Start() override;
  void Update() override;

 private:
  void AggroDetector();
  void AttackSystem();
  void RetreatStep();
  void TurnToward(engine::Vec3 point);
  bool BossFightStarted() const;
  bool IsFirstArenaVisit() const;
  engine::Routine PatrolRoutine();
  engine::Routine IdleDesyncRoutine();
  engine::RoutineId patrolRoutine_ = 0;
};
