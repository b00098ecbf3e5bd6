#pragma once
// The four boss skills and their pieces.
//   ArcSkill: pulses of projectiles in a 90 degree fan on the skill's facing; each projectile
//     bursts into a ring of smaller ones when it hits or when its life ends. One projectile
//     a pulse flies straight ahead (the fan's step needs two ends).
//   CircleSkill: pulses of projectiles in a full ring, whatever the facing.
//   BombardingSkill: throwers lob bombs to random points around the skill; where a bomb lands
//     a damage area hurts whoever stays in it, at most once a tick.
//   TrailSkill: while started, invisible projectiles are dropped behind the skill; one shared
//     cooldown lets the hero take at most one trail hit per cooldown.
// Executions, ages, lives and timers count the frame's scaled time; hits come from the
// physics steps (trigger enter, or stay for areas and trail).
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/arena/BossSkillBase.h"

namespace SkillSystemBoss {

// Template names of the pooled pieces.
inline constexpr const char* kArcMajorProjectile = "ArcSkillMajorProjectile";
inline constexpr const char* kArcMinorProjectile = "ArcSkillMinorProjectile";
inline constexpr const char* kCircleProjectile = "CircleSkillProjectile";
inline constexpr const char* kBombardingThrower = "BombardingThrower";
inline constexpr const char* kBombardingBomb = "BombardingBomb";
inline constexpr const char* kBombardingArea = "BombardingArea";
inline constexpr const char* kTrailProjectile = "TrailSkillProjectile";

// A pooled projectile that ages, hurts what it enters and goes back to its pool.
class SkillProjectileBase : public engine::Component {
 public:
  int projectileDamage = 10;
  bool isActive = false;
  float tempTime = 0;
  float lifeTime = 5;
  void SetDamage(int damage, float life) {
    projectileDamage = damage;
    lifeTime = life;
    isActive = true;
  }
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  virtual void LifeEnded() = 0;
  virtual void Hit(IArenaDamageable& target) = 0;
  void ResetMotion(bool resetRotation);
};

class ArcSkillMinorProjectileController : public SkillProjectileBase {
 protected:
  void LifeEnded() override { DeSpawn(); }
  void Hit(IArenaDamageable& target) override;
  void DeSpawn();
};

class CircleSkillProjectileController : public SkillProjectileBase {
 protected:
  void LifeEnded() override { DeSpawn(); }
  void Hit(IArenaDamageable& target) override;
  void DeSpawn();
};

class ArcSkillMajorProjectileController : public SkillProjectileBase {
 public:
  std::string projectilePrefab = kArcMinorProjectile;
  float projectileAmount = 4;
  float projectileSpawnHeight = 1;
  float projectileSpeed = 10;
  float projectileLifeTime = 5;
  std::vector<engine::Handle<ArcSkillMinorProjectileController>> projectileList;
  // Bursts into its ring and goes back to the pool.
  void DeSpawn();

 protected:
  void LifeEnded() override { DeSpawn(); }
  void Hit(IArenaDamageable& target) override;
};

// Arc and circle: pulses of projectiles from the skill's position.
class PulseSkillBase : public BossSkillBase {
 public:
  std::string projectilePrefab;
  float projectileSpawnRadius = 1;
  int sequencePulseAmount = 1;
  float intervalBetweenPulses = 0.5f;
  int projectileAmountPerPulse = 5;
  int projectileDamage = 10;
  float projectileSpawnHeight = 1;
  float projectileSpeed = 10;
  float projectileLifeTime = 5;
  std::vector<engine::Handle<SkillProjectileBase>> projectileList;
  engine::RoutineId sequnceRoutine = 0;

  void Execute() override;
  float GetSkillTime() const override { return intervalBetweenPulses * static_cast<float>(sequencePulseAmount); }
  bool IsRunning() const { return sequnceRoutine != 0 && IsRoutineRunning(sequnceRoutine); }

 protected:
  // World yaw of projectile i of n, in degrees.
  virtual float ProjectileYaw(int i, int n) const = 0;
  virtual void Prepare(SkillProjectileBase&) {}
  engine::Routine Sequence();
};

class ArcSkill : public PulseSkillBase {
 public:
  // The ring each projectile bursts into.
  float burstProjectileAmount = 4;
  float burstProjectileSpeed = 10;
  float burstProjectileLifeTime = 5;
  ArcSkill() { projectilePrefab = kArcMajorProjectile; }
  // A 90 degree fan centred on the facing, from -45 to +45; one projectile flies straight ahead.
  static float FanYaw(float facingYaw, int i, int n);

 protected:
  float ProjectileYaw(int i, int n) const override;
  void Prepare(SkillProjectileBase& projectile) override;
};

class CircleSkill : public PulseSkillBase {
 public:
  CircleSkill() { projectilePrefab = kCircleProjectile; }

 protected:
  float ProjectileYaw(int i, int n) const override;
};

class BombardingAreaController : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> fakeAreaVfx;
  engine::Handle<engine::SceneObject> damageVfx;
  float lifeTime = 1;
  bool isActive = false;
  float areaDamageTickInterval = 0.1f;
  float tempAreaDamageTickInterval = 0;
  int areaDamagePerTick = 10;
  bool canDamage = false;

  void Initialize(float areaLife, float tickInterval, int damagePerTick);
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
};

class BombardingMinorController : public engine::Component {
 public:
  std::string projectilePrefab = kBombardingBomb;
  std::string areaOfEffectPrefab = kBombardingArea;
  int damage = 0;
  float speed = 10;
  engine::Vec3 originPos{0};
  engine::Vec2 projectileAttackRange{1, 1};
  float areaDamageLifeTime = 1;
  float areaDamageTickInterval = 0.1f;
  int areaDamagePerTick = 10;

  void SetDamage(engine::Vec3 origin, int damageValue, float speedValue, engine::Vec2 range, float areaLife,
                 float tickInterval, int damagePerTick);
  void ThrowProjectiles();
  // Where a throw lands: around the origin, between range.x and range.y away, on the ground.
  static engine::Vec3 LandingPoint(engine::Vec3 origin, engine::Vec2 range);
};

class BombardingSkill : public BossSkillBase {
 public:
  std::string projectilePrefab = kBombardingThrower;
  engine::Vec2 projectileAttackRange{1, 1};
  int sequencePulseAmount = 1;
  float intervalBetweenPulses = 0.1f;
  int projectileAmountPerPulse = 5;
  float intervalBetweenProjectileLaunch = 0.1f;
  float projectileSpawnHeight = 1;
  float projectileSpeed = 10;
  float damageAreaLifeTime = 1;
  float areaDamageTickInterval = 0.1f;
  int areaDamagePerTick = 10;
  engine::RoutineId sequnceRoutine = 0;

  void Execute() override;
  // One pulse's launches only.
  float GetSkillTime() const override {
    return intervalBetweenProjectileLaunch * static_cast<float>(projectileAmountPerPulse);
  }
  bool IsRunning() const { return sequnceRoutine != 0 && IsRoutineRunning(sequnceRoutine); }

 private:
  engine::Routine Sequence();
};

class TrailSkill;

class TrailSkillProjectileController : public engine::Component {
 public:
  bool isActive = false;
  float tempTime = 0;
  float lifeTime = 5;
  engine::Handle<TrailSkill> trailSkill;
  void SetValues(float life, TrailSkill* skill);
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
};

class TrailSkill : public BossSkillBase {
 public:
  std::string projectilePrefab = kTrailProjectile;
  std::vector<engine::Handle<engine::ParticleSystem>> trailParticleSystems;
  int projectileDamage = 10;
  float cooldownBetweenDamage = 0.5f;
  float tempCooldownBetweenDamage = 0;
  float intervalBetweenProjectileSpawn = 0.1f;
  float tempIntervalBetweenProjectileSpawn = 0;
  float projectileSpawnHeight = 1;
  float projectileLifeTime = 5;
  bool canDamage = false;
  bool isStarted = false;

  void Execute() override;
  void Stop() override;
  float GetSkillTime() const override { return 0; }
  void DamageToPlayer(IArenaDamageable& target);
  void Update() override;
};

}  // namespace SkillSystemBoss
