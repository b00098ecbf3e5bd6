/*
 * Runs the boss skills as timed routines or per-frame timers that take pieces from the world's
 * BossSkillPools, set them up, and let each piece return itself. Arc and circle skills share one
 * pulse routine and differ in yaw and preparation; bombs travel by tween, and trail pieces stay
 * where they are dropped. A pooled piece keeps its old field values, so age, damage and lifetime
 * are written again on every use. The isActive flag separates a piece in play from one waiting in
 * its pool, and must be set only once the piece is ready.
 */
#include "game/arena/BossSkills.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaContracts.h"

namespace SkillSystemBoss {

namespace {

BossSkillPools& Pools(engine::Component& c) { return c.world().Service<BossSkillPools>(); }

// Places a taken projectile: world yaw, position, world height; then launches it.
void PlaceAndLaunch(engine::SceneObject& projectile, float yaw, engine::Vec3 origin, float radius, float height,
                    float speed) {
  // The yaw is set first because forward() depends on it for both the offset and the push. The
  // height replaces y outright, so the origin's own height has no effect.
  engine::Transform& t = projectile.transform();
  t.SetEulerAngles({0, yaw, 0});
  engine::Vec3 p = origin + t.forward() * radius;
  p.y = height;
  t.SetPosition(p);
  if (auto* body = projectile.GetComponent<engine::Rigidbody>()) {
    body->SetPosition(p);
    LaunchPush(*body, t.forward() * speed);
  }
}

}  // namespace

void SkillProjectileBase::Update() {
  if (!isActive) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime >= lifeTime) LifeEnded();
}

void SkillProjectileBase::OnTriggerEnter(engine::Collider& other) {
  // A hit clears isActive on its way to the pool, so a second contact reported in the same physics
  // step does no damage.
  if (!isActive) return;
  if (IArenaDamageable* target = HitTarget(other)) Hit(*target);
}

// Stops the body and marks the piece idle before it goes back to its pool. LaunchPush adds to the
// current velocity, so speed left from this flight would otherwise carry into the next launch.
void SkillProjectileBase::ResetMotion(bool resetRotation) {
  engine::SceneObject& obj = gameObject();
  if (auto* body = obj.GetComponentInParent<engine::Rigidbody>(true)) {
    body->SetVelocity(engine::Vec3{0});
    body->SetAngularVelocity(engine::Vec3{0});
  }
  if (resetRotation) obj.transform().SetRotation(engine::Quat(1, 0, 0, 0));
  isActive = false;
  tempTime = 0;
}

void ArcSkillMinorProjectileController::Hit(IArenaDamageable& target) {
  HitWithSkill(target, projectileDamage);
  PlayRigidImpact();
  DeSpawn();
}

void ArcSkillMinorProjectileController::DeSpawn() {
  ResetMotion(true);
  Pools(*this).Return(&gameObject());
}

void CircleSkillProjectileController::Hit(IArenaDamageable& target) {
  HitWithSkill(target, projectileDamage);
  PlayRigidImpact();
  DeSpawn();
}

// The rotation is left alone here; PlaceAndLaunch sets a new yaw at the next launch.
void CircleSkillProjectileController::DeSpawn() {
  ResetMotion(false);
  Pools(*this).Return(&gameObject());
}

void ArcSkillMajorProjectileController::Hit(IArenaDamageable& target) {
  HitWithSkill(target, projectileDamage);
  DeSpawn();
}

void ArcSkillMajorProjectileController::DeSpawn() {
  // The test must come before ResetMotion, which clears the flag it reads.
  if (!isActive) return;  // a hit and the life's end in one frame burst once
  projectileList.clear();
  BossSkillPools& pools = Pools(*this);
  const engine::Vec3 here = transform().position();
  // The amount is a float, so a fraction rounds up: 4 gives four pieces, and 2.5 gives three (k =
  // 0, 1, 2).
  for (int k = 0; static_cast<float>(k) < projectileAmount; ++k) {
    engine::SceneObject* obj = pools.Take(projectilePrefab, here + engine::vec::up * 20.f, engine::Quat(1, 0, 0, 0));
    if (!obj) break;
    auto* minor = obj->GetComponentInChildren<ArcSkillMinorProjectileController>(true);
    if (!minor) continue;
    minor->SetDamage(projectileDamage, projectileLifeTime);
    minor->tempTime = 0;
    projectileList.emplace_back(minor);
  }
  // The ring is spaced by the pieces really obtained, which is why launching waits for a second
  // loop. Four fly at 0, 90, 180 and 270 degrees; three at 0, 120 and 240. With none the loop is
  // skipped and nothing is divided by zero.
  const int m = static_cast<int>(projectileList.size());
  for (int k = 0; k < m; ++k) {
    auto* minor = projectileList[static_cast<std::size_t>(k)].get();
    PlaceAndLaunch(minor->gameObject(), 360.f / static_cast<float>(m) * static_cast<float>(k), here, 0,
                   projectileSpawnHeight, projectileSpeed);
  }
  transform().SetEulerAngles(engine::Vec3{0});
  ResetMotion(true);
  pools.Return(&gameObject());
}

void PulseSkillBase::Execute() {
  // A call during a running sequence is ignored, not queued.
  if (IsRunning()) return;
  sequnceRoutine = StartRoutine(Sequence());
}

engine::Routine PulseSkillBase::Sequence() {
  for (int j = 0; j < sequencePulseAmount; ++j) {
    projectileList.clear();
    BossSkillPools& pools = Pools(*this);
    // The position is read once per pulse, so a pulse shares one centre while the next one starts
    // from wherever the skill has moved to.
    const engine::Vec3 origin = transform().position();
    for (int k = 0; k < projectileAmountPerPulse; ++k) {
      engine::SceneObject* obj =
          pools.Take(projectilePrefab, origin + engine::vec::up * 20.f, engine::Quat(1, 0, 0, 0));
      if (!obj) break;
      auto* projectile = obj->GetComponentInChildren<SkillProjectileBase>(true);
      if (!projectile) continue;
      projectile->SetDamage(projectileDamage, projectileLifeTime);
      projectile->tempTime = 0;
      // Runs after the common values are set and before the launch, so a skill can still adjust
      // its own projectile type.
      Prepare(*projectile);
      projectileList.emplace_back(projectile);
    }
    const int n = static_cast<int>(projectileList.size());
    for (int i = 0; i < n; ++i) {
      SkillProjectileBase* projectile = projectileList[static_cast<std::size_t>(i)].get();
      if (!projectile) continue;
      PlaceAndLaunch(projectile->gameObject(), ProjectileYaw(i, n), origin, projectileSpawnRadius,
                     projectileSpawnHeight, projectileSpeed);
    }
    // The wait also follows the last pulse, so the routine lasts as long as GetSkillTime says:
    // three pulses at 0.5 leave at 0, 0.5 and 1 and end at 1.5 seconds, frame rounding aside.
    co_await engine::WaitForSeconds{intervalBetweenPulses};
  }
  sequnceRoutine = 0;
}

float ArcSkill::FanYaw(float facingYaw, int i, int n) {
  // Guards the division by n - 1. For five projectiles the step is 90 / 4 = 22.5, giving -45,
  // -22.5, 0, 22.5 and 45 around the facing; for two, only the edges are used and nothing flies
  // straight ahead.
  if (n < 2) return facingYaw;
  return facingYaw + 90.f / static_cast<float>(n - 1) * static_cast<float>(i) - 45.f;
}

float ArcSkill::ProjectileYaw(int i, int n) const { return FanYaw(transform().eulerAngles().y, i, n); }

// Copies the burst settings on every launch, because a pooled projectile may still hold those of
// an earlier use. The ring's damage is not set here: it is the projectile's own. Other projectile
// types pass through unchanged.
void ArcSkill::Prepare(SkillProjectileBase& projectile) {
  if (auto* major = dynamic_cast<ArcSkillMajorProjectileController*>(&projectile)) {
    major->projectileAmount = burstProjectileAmount;
    major->projectileSpeed = burstProjectileSpeed;
    major->projectileLifeTime = burstProjectileLifeTime;
    major->projectileSpawnHeight = projectileSpawnHeight;
  }
}

float CircleSkill::ProjectileYaw(int i, int n) const {
  // Divides by n, not n - 1, so the last projectile does not fall on the first: five give 0, 72,
  // 144, 216 and 288.
  return 360.f / static_cast<float>(n) * static_cast<float>(i);
}

// Called when the bomb lands. Until then the area lies at the landing point with isActive false,
// and its lifetime does not run.
void BombardingAreaController::Initialize(float areaLife, float tickInterval, int damagePerTick) {
  if (auto* fake = fakeAreaVfx.get()) fake->SetActive(false);
  if (auto* live = damageVfx.get()) live->SetActive(true);
  isActive = true;
  lifeTime = areaLife;
  areaDamageTickInterval = tickInterval;
  areaDamagePerTick = damagePerTick;
}

void BombardingAreaController::Update() {
  if (!isActive) return;
  const float dt = engine::Time::deltaTime();
  // Here lifeTime itself counts down, unlike the projectiles, which compare an age with a fixed
  // lifetime.
  lifeTime -= dt;
  if (lifeTime <= 0) {
    if (auto* fake = fakeAreaVfx.get()) fake->SetActive(true);
    if (auto* live = damageVfx.get()) live->SetActive(false);
    isActive = false;
    Pools(*this).Return(&gameObject());
    return;
  }
  // A ready tick waits until it is spent on a hit, and only then does the countdown run. With a
  // 0.1 interval and 0.05 second frames, two frames empty the timer and the third makes the area
  // ready again.
  if (canDamage) return;
  if (tempAreaDamageTickInterval > 0) {
    tempAreaDamageTickInterval -= dt;
  } else {
    canDamage = true;
    tempAreaDamageTickInterval = areaDamageTickInterval;
  }
}

void BombardingAreaController::OnTriggerStay(engine::Collider& other) {
  if (!canDamage) return;
  IArenaDamageable* target = HitTarget(other);
  if (!target) return;
  HitWithSkill(*target, areaDamagePerTick);
  PlayRigidImpact();
  // Spent only on a real target, so an enemy standing in the area does not use up the tick.
  canDamage = false;
}

void BombardingMinorController::SetDamage(engine::Vec3 origin, int damageValue, float speedValue, engine::Vec2 range,
                                          float areaLife, float tickInterval, int damagePerTick) {
  originPos = origin;
  damage = damageValue;
  speed = speedValue;
  projectileAttackRange = range;
  areaDamageLifeTime = areaLife;
  areaDamageTickInterval = tickInterval;
  areaDamagePerTick = damagePerTick;
  // The throw starts at once and reads the fields above, so they must all be set by now.
  ThrowProjectiles();
}

engine::Vec3 BombardingMinorController::LandingPoint(engine::Vec3 origin, engine::Vec2 range) {
  engine::Vec3 d{engine::Random::Range(-0.5f, 0.5f), 0, engine::Random::Range(-0.5f, 0.5f)};
  const float length = glm::length(d);
  // An offset of (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8); at a distance of 2 the bomb
  // lands 1.2 and 1.6 from the origin. An offset too short to normalise lands on the origin
  // itself.
  d = length > 0.00001f ? d / length : engine::Vec3{0};
  const float r = engine::Random::Range(range.x, range.y);
  return {origin.x + d.x * r, 0, origin.z + d.z * r};
}

void BombardingMinorController::ThrowProjectiles() {
  BossSkillPools& pools = Pools(*this);
  engine::SceneObject* bomb =
      pools.Take(projectilePrefab, transform().position() + engine::vec::up * 20.f, engine::Quat(1, 0, 0, 0));
  const engine::Vec3 landing = LandingPoint(originPos, projectileAttackRange);
  engine::SceneObject* area = pools.Take(areaOfEffectPrefab, landing, engine::Quat(1, 0, 0, 0));
  engine::Handle<engine::SceneObject> thrower(&gameObject()), bombHandle(bomb), areaHandle(area);
  const float life = areaDamageLifeTime, tick = areaDamageTickInterval;
  const int perTick = areaDamagePerTick;
  // Captures handles and copied values, because the thrower, bomb or area may be gone when the
  // tween ends. The bomb is the thrower's child, so it is returned first.
  auto landed = [&pools, thrower, bombHandle, areaHandle, life, tick, perTick] {
    if (areaHandle)
      if (auto* a = areaHandle->GetComponent<BombardingAreaController>()) a->Initialize(life, tick, perTick);
    if (bombHandle) pools.Return(bombHandle.get());
    if (thrower) pools.Return(thrower.get());
  };
  // Without a bomb no tween would report a landing, so the area starts and the thrower returns
  // right away.
  if (!bomb) {
    landed();
    return;
  }
  bomb->transform().SetPosition(originPos);
  bomb->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  bomb->SetParent(&gameObject());
  // A higher speed shortens the flight whatever the distance: speed 10 gives 0.5 / 10 = 0.05
  // seconds.
  engine::tween::DOJump(bomb->transform(), landing, 4, 1, 0.5f / speed)
      .SetEase(engine::tween::Ease::InQuad)
      .OnComplete(landed);
}

void BombardingSkill::Execute() {
  if (IsRunning()) return;
  sequnceRoutine = StartRoutine(Sequence());
}

// Waits after every throw and again after every pulse, so it can outlast GetSkillTime: two pulses
// of five at 0.1 intervals take about 1.2 seconds against a reported 0.5. Execute is ignored for
// that whole time.
engine::Routine BombardingSkill::Sequence() {
  for (int j = 0; j < sequencePulseAmount; ++j) {
    for (int i = 0; i < projectileAmountPerPulse; ++i) {
      BossSkillPools& pools = Pools(*this);
      const engine::Vec3 here = transform().position();
      if (engine::SceneObject* obj = pools.Take(projectilePrefab, here + engine::vec::up, engine::Quat(1, 0, 0, 0))) {
        if (auto* thrower = obj->GetComponent<BombardingMinorController>()) {
          thrower->SetDamage(here + engine::vec::up * projectileSpawnHeight, areaDamagePerTick, projectileSpeed,
                             projectileAttackRange, damageAreaLifeTime, areaDamageTickInterval, areaDamagePerTick);
        }
      }
      co_await engine::WaitForSeconds{intervalBetweenProjectileLaunch};
    }
    co_await engine::WaitForSeconds{intervalBetweenPulses};
  }
  sequnceRoutine = 0;
}

void TrailSkillProjectileController::SetValues(float life, TrailSkill* skill) {
  lifeTime = life;
  trailSkill = skill;
  isActive = true;
}

void TrailSkillProjectileController::Update() {
  if (!isActive) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime < lifeTime) return;
  isActive = false;
  tempTime = 0;
  world().Service<BossSkillPools>().Return(&gameObject());
}

void TrailSkillProjectileController::OnTriggerStay(engine::Collider& other) {
  if (!isActive) return;
  IArenaDamageable* target = HitTarget(other);
  if (!target) return;
  // Damage goes through the skill, whose cooldown all its pieces share. The piece stays in play
  // after a hit and leaves only when its life ends.
  if (TrailSkill* skill = trailSkill.get()) skill->DamageToPlayer(*target);
  PlayRigidImpact();
}

void TrailSkill::Execute() {
  isStarted = true;
  for (auto& p : trailParticleSystems)
    if (p) p->Play();
}

// Ends the dropping only; pieces already on the ground live on and can still hurt.
void TrailSkill::Stop() {
  isStarted = false;
  for (auto& p : trailParticleSystems)
    if (p) p->Stop();
}

void TrailSkill::DamageToPlayer(IArenaDamageable& target) {
  if (!canDamage) return;
  HitWithSkill(target, projectileDamage);
  canDamage = false;
}

void TrailSkill::Update() {
  const float dt = engine::Time::deltaTime();
  if (isStarted) {
    // Drops at most one piece a frame, and the dropping frame adds no time: with a 0.1 interval
    // and 0.05 second frames, every third frame drops one.
    if (tempIntervalBetweenProjectileSpawn >= intervalBetweenProjectileSpawn) {
      BossSkillPools& pools = world().Service<BossSkillPools>();
      engine::SceneObject* obj = pools.Take(
          projectilePrefab, transform().position() + engine::vec::up * projectileSpawnHeight, engine::Quat(1, 0, 0, 0));
      if (obj)
        if (auto* p = obj->GetComponent<TrailSkillProjectileController>()) {
          p->tempTime = 0;
          p->SetValues(projectileLifeTime, this);
        }
      tempIntervalBetweenProjectileSpawn = 0;
    } else {
      tempIntervalBetweenProjectileSpawn += dt;
    }
  }
  // Runs even when the trail is stopped, since leftover pieces still ask for damage. canDamage
  // starts false, so the first hit also needs one full cooldown to pass.
  if (!canDamage) {
    tempCooldownBetweenDamage += dt;
    if (tempCooldownBetweenDamage >= cooldownBetweenDamage) {
      canDamage = true;
      tempCooldownBetweenDamage = 0;
    }
  }
}

}  // namespace SkillSystemBoss
