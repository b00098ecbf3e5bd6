#pragma once
// The skills that attack by launching projectiles on a timer: the dagger (a physics body that
// flies straight and may pierce), the bomb (lobbed, blasts an area where it lands), the
// boomerang (out and back, hurting whatever it passes) and the falling sword (appears over a
// point and strikes its area 0.2 s later).
//
// Every skill, each frame while open: tempTime += scaled dt; at tempTime >= currentCooldown one
// volley starts and tempTime is 0 (the overshoot is dropped). A volley takes
// currentEntityAmountMultiplier projectiles from the pool 0.1 s of game time apart, each
// configured from the skill's values of that moment, and throws it by the asset's targetingType:
//   ClosestTarget           the nearest enemy (3D distance to the skill, first in registry
//                           order on a tie) when within reach (dagger, falling sword 13 units;
//                           bomb, boomerang attackRange), else the random throw
//   RandomEnemyWithInRange  bomb, boomerang: a uniform pick among enemies strictly within
//                           attackRange, else the random throw
//   PlayerForward           along -forward of the hero's swordman
//   RandomDirection         a random horizontal direction
// Other types spawn the projectile and never throw it. Every hit goes through the central
// damage pipeline (no push-back, no punch, no critical, no life steal); speeds and radii pass
// through the central speed and area managers. Projectiles come from a pool per template that
// lives as long as the world and go back to it; none is destroyed by the skills.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "game/arena/ArenaContracts.h"
#include "game/skills/SkillScriptBase.h"

class ArenaController;
namespace engine {
class Collider;
class World;
}  // namespace engine

namespace SkillSystem {

class CentralSkillAreaManager;
class CentralSkillSpeedManager;
class VfxManager;

// The skill projectiles' layer: they touch neither the hero, its swords, nor one another.
inline constexpr int kSkillProjectileLayer = 17;
// What the bomb's and the falling sword's blast searches: enemies and the boss.
int SkillAreaHitLayerMask();

// The projectile pools of one world, by template name. A template's own position is the
// offset above the skill at which its instances appear.
class SkillProjectilePools {
 public:
  explicit SkillProjectilePools(engine::World& world);
  // Null when no template of that name is registered.
  engine::ObjectPool* PoolOf(const std::string& templateName);
  engine::Vec3 OffsetOf(const std::string& templateName) const;

 private:
  struct Entry {
    std::unique_ptr<engine::ObjectPool> pool;
    engine::Vec3 offset{0};
  };
  engine::World& world_;
  std::unordered_map<std::string, Entry> pools_;
};

// Shared by the four projectiles: their pool, and the hit every one of them deals.
class SkillProjectile : public engine::Component, public engine::di::Injectable {
 public:
  IArenaDamagePipeline* centralDamageManager = nullptr;
  engine::ObjectPool* pool = nullptr;  // set by the skill that spawned it
  int damageValue = 0;
  bool isActive = false;

  void Inject(engine::di::Injector& in) override;

 protected:
  void HitTarget(IArenaDamageable* target);
  void ReturnToPool();
};

class DaggerProjectile : public SkillProjectile {
 public:
  float lifeTime = 0;
  float tempTime = 0;
  bool isPiercing = false;
  int penetrationCount = 0;
  int tempPenetrationCount = 0;

  void Initialize(int damageValue, float lifeTime, bool isPiercing, int penetrationCount);
  void DeSpawn();
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class BombProjectile : public SkillProjectile {
 public:
  VfxManager* vfxManager = nullptr;
  float damageRadius = 0;
  int layerMask = 0;

  void Initialize(int damageValue, float damageRadius);
  void Explode();
  void DeSpawn();
  void Inject(engine::di::Injector& in) override;
};

class BoomerangProjectile : public SkillProjectile {
 public:
  VfxManager* vfxManager = nullptr;

  // Also detaches it, faces it the world's way and starts its first child spinning.
  void Initialize(int damageValue);
  void DeSpawn();
  void OnTriggerEnter(engine::Collider& other) override;
  void Inject(engine::di::Injector& in) override;
};

class FallingSwordProjectile : public SkillProjectile {
 public:
  float damageRadius = 0;
  int layerMask = 0;

  void Initialize(int damageValue, float damageRadius);
  void Explode();
  void DeSpawn();
  void Awake() override;
};

// The timer, the volleys and the target choice the four skills share.
template <class So>
class ProjectileSkill : public SkillScript<So>, public engine::di::Injectable {
 public:
  ArenaController* arenaController = nullptr;
  IArenaHero* arenaCharacterController = nullptr;
  float tempTime = 0;

  void OnFrame() override;
  void Execute() override;
  void Inject(engine::di::Injector& in) override;
  engine::Routine DelayedInstantiate(int amount);

 protected:
  // Takes, configures and throws one projectile.
  virtual void SpawnOne() = 0;
  // An instance of the asset's projectile template at the skill plus the template's offset.
  engine::SceneObject* TakeProjectile(engine::ObjectPool*& pool);
  // TakeProjectile's instance as its projectile component, which goes back to that pool; null
  // when there is none.
  template <class Projectile>
  Projectile* TakeProjectileOf();
  // The current speed and radius as the central managers make them, as they are without one.
  float CurrentSpeed(const CentralSkillSpeedManager* manager) const;
  float CurrentRadius(const CentralSkillAreaManager* manager) const;
  // The enemies of the current battlefield, boss included, in registry order.
  std::vector<engine::Transform*> Candidates() const;
  engine::Transform* Closest(const engine::Transform& origin) const;
  // Closest, or null when it stands farther than `reach`.
  engine::Transform* ClosestWithin(const engine::Transform& origin, float reach) const;
  engine::Transform* RandomInRange(const engine::Transform& origin, float range) const;
  // Gives the projectile the swordman's world rotation and answers -forward of it.
  engine::Vec3 ForwardDirection(engine::Transform& projectile) const;
  // x and z uniform in [-half, half], y 0, normalised (zero when too short).
  static engine::Vec3 RandomDirection(float half);
};

class DaggerSkill : public ProjectileSkill<DaggerSkillSo> {
 public:
  static constexpr float kClosestReach = 13;
  CentralSkillSpeedManager* centralSkillSpeedManager = nullptr;
  const DaggerSkillSo* daggerSkillSo = nullptr;

  void Initialize() override;
  void Inject(engine::di::Injector& in) override;
  void SetTarget(TargetingType targetingType, engine::SceneObject& origin, DaggerProjectile& projectile,
                 float projectileSpeed);
  void ThrowProjectileToPlayerClosest(engine::SceneObject& origin, DaggerProjectile& projectile, float speed);
  void ThrowProjectileToPlayerForward(engine::SceneObject& origin, DaggerProjectile& projectile, float speed);
  void ThrowProjectileToRandomDirection(engine::SceneObject& origin, DaggerProjectile& projectile, float speed);

 protected:
  void SpawnOne() override;
};

class BombSkill : public ProjectileSkill<BombSkillSo> {
 public:
  CentralSkillSpeedManager* centralSkillSpeedManager = nullptr;
  CentralSkillAreaManager* centralSkillAreaManager = nullptr;
  const BombSkillSo* bombSkillSo = nullptr;

  void Initialize() override;
  void Inject(engine::di::Injector& in) override;
  void SetTarget(TargetingType targetingType, engine::SceneObject& origin, BombProjectile& projectile,
                 float projectileSpeed);
  void ThrowProjectileToPlayerClosest(engine::SceneObject& origin, BombProjectile& projectile, float speed);
  void ThrowProjectileToPlayerForward(engine::SceneObject& origin, BombProjectile& projectile, float speed);
  void ThrowProjectileToRandomDirection(engine::SceneObject& origin, BombProjectile& projectile, float speed);
  void ThrowProjectileToEnemyInRange(engine::SceneObject& origin, BombProjectile& projectile, float speed);

 protected:
  void SpawnOne() override;

 private:
  void JumpTo(BombProjectile& projectile, engine::Vec3 end, float duration);
};

class BoomerangSkill : public ProjectileSkill<BoomerangSkillSo> {
 public:
  static constexpr float kRandomReach = 13;
  CentralSkillSpeedManager* centralSkillSpeedManager = nullptr;
  const BoomerangSkillSo* boomerangSkillSo = nullptr;

  void Initialize() override;
  void Inject(engine::di::Injector& in) override;
  void SetTarget(TargetingType targetingType, engine::SceneObject& origin, BoomerangProjectile& projectile,
                 float projectileSpeed);
  void ThrowProjectileToPlayerClosest(engine::SceneObject& origin, BoomerangProjectile& projectile, float speed);
  void ThrowProjectileToPlayerForward(engine::SceneObject& origin, BoomerangProjectile& projectile, float speed);
  void ThrowProjectileToRandomDirection(engine::SceneObject& origin, BoomerangProjectile& projectile, float speed);
  void ThrowProjectileToEnemyInRange(engine::SceneObject& origin, BoomerangProjectile& projectile, float speed);

 protected:
  void SpawnOne() override;

 private:
  // Out to the point, then back under the skill to its local end.
  void FlyOutAndBack(BoomerangProjectile& projectile, engine::Vec3 out, float leg, float returnDelay,
                     bool keepHeight);
};

class FallingSwordSkill : public ProjectileSkill<FallingSwordSkillSo> {
 public:
  static constexpr float kClosestReach = 13;
  CentralSkillAreaManager* centralSkillAreaManager = nullptr;
  const FallingSwordSkillSo* fallingSwordSkillSo = nullptr;

  void Initialize() override;
  void Inject(engine::di::Injector& in) override;
  void SetTarget(TargetingType targetingType, engine::SceneObject& origin, FallingSwordProjectile& projectile);
  void ThrowProjectileToPlayerClosest(engine::SceneObject& origin, FallingSwordProjectile& projectile);
  void ThrowProjectileToPlayerForward(engine::SceneObject& origin, FallingSwordProjectile& projectile);
  void ThrowProjectileToRandomDirection(engine::SceneObject& origin, FallingSwordProjectile& projectile);

 protected:
  void SpawnOne() override;

 private:
  // Places it where `where` says at that moment, waits 0.2 s, strikes.
  void Strike(FallingSwordProjectile& projectile, engine::Handle<engine::SceneObject> enemy, engine::Vec3 point);
};

// Registers "BombSkill", "BoomerangSkill", "DaggerSkill", "FallingSwordSkill", their
// projectile templates and the bomb's explosion effect; idempotent.
void RegisterProjectileSkillTemplates();

}  // namespace SkillSystem
