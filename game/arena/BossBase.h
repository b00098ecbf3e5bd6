#pragma once
// The arena bosses: an arena enemy with melee bursts, movement patterns (its
// BossMovementController decides what it does), charges and skills. Its death wins the boss
// fight and saves the battlefield's boss flag, which the hub's gates read.
//
// Each frame, while the pattern system is active: the distance to the hero is refreshed and
// a melee burst starts when the fight has begun, the boss is neither charging nor casting,
// the hero is within the hit distance, and the boss is neither paused nor dead. A burst stops
// the running pattern (without its finish event); its end asks for the next pattern without
// the roll. A burst and a pattern never run together; death is final.
//
// Clip lengths come from the boss animator's clip list by name (GetClipDuration): the burst
// waits one melee clip per swing (1.5 s when the clip is missing), the charge waits the ready
// clip, the skill pattern the skill clips, and the chest follows the death clip.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/BossConfigSO.h"

namespace SkillSystemBoss {
class BossSkillBase;
}
class SkillIndicatorBase;
class BossMovementController;
class BossLootChest;

// The hero's immortality once the boss is dead (the hero's controller answers, bound in the
// scene's container; a world without it skips the step).
class IArenaHeroImmortality {
 public:
  virtual void SetImmortalStatus(bool status) = 0;

 protected:
  ~IArenaHeroImmortality() = default;
};

struct BossSkill {
  engine::Handle<SkillSystemBoss::BossSkillBase> bossSkill;
  engine::Handle<SkillIndicatorBase> skillIndicator;
  float indicatorTimeDeviation = 0;
  float animationTimeDeviation = 0;
};

// What the report shows of the boss.
struct BossStatus {
  float health = 0;
  float maxHealth = 0;
  bool isDead = false;
  bool fightStarted = false;
  std::string movementState;  // the current pattern's state name
  bool isMeleeAttacking = false;
  bool isCharging = false;
};

class BossBase : public ArenaEnemyBase {
 public:
  // Injected, optional.
  IArenaHeroImmortality* heroImmortality = nullptr;

  std::vector<BossSkill> bossSkills;
  engine::Handle<engine::ParticleSystem> rageParticle;
  engine::Handle<engine::ParticleSystem> chargeParticle;
  engine::Handle<engine::SceneObject> meleeAttackIndicator;
  engine::Handle<BossMovementController> bossMovementController;
  engine::Handle<engine::ParticleSystem> weaponTrail;
  float distanceToPlayer = 0;
  int initialAgentPriority = 0;
  engine::RoutineId meleeAttackRoutine = 0;
  bool isDead = false;
  // The battlefield's boss chest; found on the battlefield at death when unset.
  engine::Handle<BossLootChest> bossLootChest;

  static const std::string isComboHit, enemyComboAttackSpeedMultiplier, readyForChargeSpeedMultiplier,
      enemyChargeAnimSpeedMultiplier, readyForSkillAnimSpeedMultiplierPrefix, skillAnimMultiplierPrefix,
      deathAnimSpeedMultiplier, chargeTrigger, cinematicAnimTrigger, deathTrigger, skillTriggerPrefix;
  static constexpr const char* kBossIsDeadSuffix = "arenaBossIsDead";
  static constexpr const char* kClipNotFound = "Boss: Not Found Ready For Charging Anim Name";

  const BossConfigSO* bossConfig() const { return static_cast<const BossConfigSO*>(enemyConfig); }
  BossMovementController* GetBossMovementController() const;
  bool IsPaused() const { return isPaused; }
  bool IsDead() const { return isDead; }
  float GetDistancetoPlayer() const { return distanceToPlayer; }
  Health* GetBossHealth() const { return enemyHealth.get(); }
  bool IsMeleeAttacking() const { return meleeAttackRoutine != 0; }
  BossStatus GetBossStatus() const;
  BossLootChest* FindBossLootChest();

  // Hits never push a boss back.
  void TakeDamageOverride(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                          bool punchScaleAnimEnabled) override;
  void SetInitials() override;
  void PushBackAnim(float pushBackForce, float pushBackTimeMultiplier) override;
  void Death() override;
  void InflictDamage() override;
  void PauseEnemyMovement() override;
  void ContinueEnemyMovement() override;

  virtual void MeleeAttack() = 0;
  virtual void MeleeAttackStopped() = 0;
  virtual void OnMoveStarted() = 0;
  virtual void OnMoveStopped() = 0;
  virtual float GetSkillAnimTime(int skillIndex) = 0;
  virtual void TriggerSkillAnim(int skillIndex) = 0;

  void StartMeleeAttackRoutine();
  void StopMeleeAttackRoutine();
  void MoveAnimEnabled(bool status);
  void SetWeaponRotation();
  void SetChargeAnimSpeed();
  void TriggerChargeAnim();
  void TriggerCinematicAnim();
  void RageParticleEnabled(bool status);
  void ChargeParticleEnabled(bool status);
  void ComboAttackEnabled(bool status);
  void MeleeAttackIndicatorEnabled(bool status);
  void AgentChargePriorityEnabled(bool status);
  void MoveToForward(float speed);
  // bossSkills[i]; an index outside the list picks a random skill; null with no skills.
  const BossSkill* GetBossSkill(int skillIndex) const;
  float GetClipDuration(const std::string& clipName, float speed) const;
  float GetReadyForChargeAnimDuration() const;
  float GetComboAttackAnimDuration() const;
  float GetMeleeAttackAnimDuration() const;
  // The boss flag's key of a battlefield title.
  static std::string BossIsDeadKey(const std::string& battleFieldTitle) { return battleFieldTitle + kBossIsDeadSuffix; }

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  engine::Routine MeleeAttackRoutine();
  // The shared bodies of the eight operations (the kinds differ only in their remote entry).
  void MeleeAttackCommon();
  void MeleeAttackStoppedCommon();
  float GetSkillAnimTimeCommon(int skillIndex) const;
  void TriggerSkillAnimCommon(int skillIndex);

 private:
  bool initialsSet_ = false;  // the set-up runs once, whether the base's Awake runs it or not
};

class BarbarianBoss : public BossBase {
 public:
  void SetEnemyHealth() override;
  void SetEnemyDamage() override;
  void MeleeAttack() override { MeleeAttackCommon(); }
  void MeleeAttackStopped() override { MeleeAttackStoppedCommon(); }
  void OnMoveStarted() override;
  void OnMoveStopped() override;
  float GetSkillAnimTime(int skillIndex) override { return GetSkillAnimTimeCommon(skillIndex); }
  void TriggerSkillAnim(int skillIndex) override { TriggerSkillAnimCommon(skillIndex); }
};

class VikingBoss : public BossBase {
 public:
  void SetEnemyHealth() override;
  void SetEnemyDamage() override;
  void MeleeAttack() override { MeleeAttackCommon(); }
  void MeleeAttackStopped() override { MeleeAttackStoppedCommon(); }
  void OnMoveStarted() override;
  void OnMoveStopped() override;
  float GetSkillAnimTime(int skillIndex) override { return GetSkillAnimTimeCommon(skillIndex); }
  void TriggerSkillAnim(int skillIndex) override { TriggerSkillAnimCommon(skillIndex); }
};

class SkeletonBoss : public BossBase {
 public:
  engine::Handle<engine::ParticleSystem> cinematicParticle;
  void SetEnemyHealth() override;
  void SetEnemyDamage() override;
  void MeleeAttack() override { MeleeAttackCommon(); }
  void MeleeAttackStopped() override { MeleeAttackStoppedCommon(); }
  void OnMoveStarted() override;
  void OnMoveStopped() override;
  float GetSkillAnimTime(int skillIndex) override { return GetSkillAnimTimeCommon(skillIndex); }
  void TriggerSkillAnim(int skillIndex) override { TriggerSkillAnimCommon(skillIndex); }
  void PlayCinematicParticle(float animTime);
};
