#pragma once
// A road enemy: a counted obstacle of three kinds. Hits it survives are reported to the
// combo manager (combo true), in the skill's colour and with its bonus once a main sword
// with a skill touched a sword-and-shield fighter; the killing hit is not reported. The
// sword-and-shield fighter's shield breaks into pieces at the first hit, shrinks, and
// shatters when its health is exactly 1. At death it drops a collectable sword of
// collectableSwordDamageValue and its money pickup, and is gone 5 s later.
#include "engine/anim/Animator.h"
#include "engine/core/MeshRenderer.h"
#include "game/combat/HitReport.h"
#include "game/foundation/EnumTable.h"
#include "game/runner/course/CountObstacleBase.h"
#include "game/runner/course/EnemySword.h"
#include "game/runner/course/SpinningEnemySwordController.h"
#include "game/runner/course/SwordSkillDamageEffect.h"

class PatrolObject;

enum class RunnerEnemyType { SwordAndShield = 0, Spear = 1, Spinning = 2 };

template <>
struct EnumTable<RunnerEnemyType> {
  static constexpr std::array<std::string_view, 3> names = {"SwordAndShield", "Spear", "Spinning"};
};

class Enemy : public CountObstacleBase, public ISwordSkillDamageable, public combat::HitReporter {
 public:
  RunnerEnemyType enemyType = RunnerEnemyType::SwordAndShield;
  engine::Handle<engine::Animator> enemyAC;
  engine::Handle<engine::SceneObject> enemyMeshTr;
  engine::Handle<engine::SceneObject> shieldMesh;  // the whole shield
  engine::Handle<engine::SceneObject> shieldParts;  // its pieces as children
  engine::Handle<engine::SceneObject> bloodParticleTarget;
  std::vector<engine::Handle<engine::MeshRenderer>> enemyMesh;  // turn to deathColor at death
  engine::Color deathColor{0.3f, 0.3f, 0.3f, 1};
  float demolishPower = 1;
  float shieldScaleDownAmount = 0.2f;
  int hitCountForScaleDown = 3;
  std::string collectableSword;  // template of the dropped sword
  int collectableSwordDamageValue = 1;
  engine::Handle<EnemySword> enemySword;
  engine::Handle<SwordSkillDamageEffect> swordSkillDamageEffect;
  engine::Handle<engine::SceneObject> spearTr, spearAttackTarget;
  engine::Handle<SpinningEnemySwordController> spinningEnemySwordController;
  engine::Vec3 initialScale{1};
  engine::Handle<PatrolObject> patrolObject;
  int currentHitCountForScaleDown = 0;
  const SwordSkillConfig* swordSkillConfig = nullptr;
  engine::Vec3 spearInitialRot{0};
  bool shieldShattered = false;

  void SetInitials() override;
  void TakeDamage(int damageAmount) override;
  void Death() override;
  void SetSwordSkillDamageEffect(const SwordSkillConfig* config) override;
  void StartMove();
  void StopMoveAnimation();
  void StartSpearAttack();
  void SetSpearRot(bool isAttacking);

  void LateUpdate() override;

 private:
  void BodyPunch();
  void ShieldHit();
  void ShieldShatter();
};
