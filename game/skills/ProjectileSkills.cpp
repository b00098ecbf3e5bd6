/*
 * Drives four timed attack skills and the pooled projectiles they throw. A skill's frame tick runs
 * its cooldown, then a routine calls SpawnOne for each projectile of the volley: SpawnOne takes an
 * instance from the pool of the asset's template, initializes it with the skill's present values
 * and hands it to SetTarget, which picks the throw. From there a physics push or a tween carries
 * the projectile, and its own trigger, timer or tween callback deals the damage and returns it
 * through DeSpawn. Instances are reused, so Initialize, SetTarget and DeSpawn between them must
 * clear whatever the previous flight left behind.
 */
#include "game/skills/ProjectileSkills.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/BossSkillBase.h"
#include "game/skills/CentralStatManagers.h"
#include "game/skills/VfxManager.h"

namespace SkillSystem {

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {
constexpr float kVolleySpacing = 0.1f;
constexpr float kBombJumpPower = 6;
// Used twice in Strike, for the blade's fall and for the wait before the blast, so that the blade
// reaches the ground as the damage lands.
constexpr float kFallingSwordStrikeDelay = 0.2f;
// Counted from the strike, so a sword stays out about 0.2 + 1.5 = 1.7 s after it is placed.
constexpr float kFallingSwordReturnDelay = 1.5f;
constexpr float kFallingSwordDropHeight = 4;  // looks: where the blade starts its fall
// One full turn of the spinner, which makes 360 / 0.4 = 900 degrees a second.
constexpr float kBoomerangTurnSeconds = 0.4f;
// The pause at the far end of the random throw; the other boomerang throws pass 0 and turn back at
// once.
constexpr float kBoomerangRandomReturnDelay = 0.3f;
constexpr int kDefaultLayer = 0;  // the boss's
}  // namespace

// A layer mask holds one bit per layer number, so layer 0 contributes 1 << 0 = 1 and the two bits
// are or-ed together.
int SkillAreaHitLayerMask() { return (1 << kArenaEnemyLayer) | (1 << kDefaultLayer); }

// ---------------------------------------------------------------------------------------------
// Pools

SkillProjectilePools::SkillProjectilePools(engine::World& world) : world_(world) {
  engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
  for (int layer : {ArenaLayers::kArenaHero, ArenaLayers::kArenaSword, kSkillProjectileLayer,
                    SkillSystemBoss::kBossSkillLayer})
    physics.IgnoreLayerCollision(kSkillProjectileLayer, layer, true);
}

// Finds the pool or builds it on first use. An unknown name is turned away before anything is
// stored, so a template registered later under that name is still picked up.
engine::ObjectPool* SkillProjectilePools::PoolOf(const std::string& templateName) {
  auto it = pools_.find(templateName);
  if (it != pools_.end()) return it->second.pool.get();
  if (!engine::Templates::Has(templateName)) return nullptr;
  // The entry has to exist before the factory is made, because the factory keeps a pointer to its
  // offset. References to unordered_map elements survive a rehash, so that pointer holds while
  // other pools are added.
  Entry& entry = pools_[templateName];
  // The first instance tells where the template places itself: that is the offset.
  auto first = std::make_shared<bool>(true);
  Vec3* offset = &entry.offset;
  // The flag is shared through a pointer, so copies of this factory agree on whether the offset
  // has been read. A failed instantiation leaves it set, and the next success supplies the offset.
  entry.pool = std::make_unique<engine::ObjectPool>(world_, [templateName, first, offset](engine::World& w) {
    SceneObject* obj = engine::Templates::Instantiate(w, templateName);
    if (obj && *first) {
      *offset = obj->transform().localPosition();
      *first = false;
    }
    return obj;
  });
  // Building one instance now fills in the offset before the first projectile is placed.
  entry.pool->Prewarm(1);
  return entry.pool.get();
}

// Meaningful once PoolOf has succeeded for the same name; before that it answers zero.
Vec3 SkillProjectilePools::OffsetOf(const std::string& templateName) const {
  auto it = pools_.find(templateName);
  return it == pools_.end() ? Vec3(0) : it->second.offset;
}

// ---------------------------------------------------------------------------------------------
// Projectiles

void SkillProjectile::Inject(engine::di::Injector& in) { in.OptionalField(centralDamageManager); }

// Accepts null so that callers can pass the result of DamageableOn unchecked. Without a damage
// pipeline the projectile still flies but deals nothing.
void SkillProjectile::HitTarget(IArenaDamageable* target) {
  if (!target || !centralDamageManager) return;
  centralDamageManager->DamageToTarget(damageValue, target, SoundType::ArenaEnemyHitBySkill,
                                       gameObject().GetInstanceID(), false, false, false, 1, false);
}

// A projectile that was not handed out by a skill has no pool and is merely switched off.
void SkillProjectile::ReturnToPool() {
  if (pool)
    pool->Release(&gameObject());
  else
    gameObject().SetActive(false);
}

namespace {
IArenaDamageable* DamageableOn(engine::Collider& collider) {
  return collider.gameObject().GetComponent<IArenaDamageable>();
}

// Every collider in the sphere on the mask's layers that carries the hit contract, once each.
void HitArea(engine::World& world, Vec3 centre, float radius, int layerMask,
             const std::function<void(IArenaDamageable*)>& hit) {
  // Trigger colliders are asked for explicitly, so targets whose collider is a trigger are found
  // too.
  std::vector<engine::Collider*> found = world.Service<engine::PhysicsWorld>().OverlapSphere(
      centre, radius, layerMask, engine::QueryTriggerInteraction::Collide);
  for (engine::Collider* c : found)
    if (IArenaDamageable* target = DamageableOn(*c)) hit(target);
}
}  // namespace

// Sets the limits only. The running time and the contact count are not touched here: DeSpawn
// zeroes them at the end of each flight.
void DaggerProjectile::Initialize(int damage, float life, bool piercing, int count) {
  damageValue = damage;
  lifeTime = life;
  isPiercing = piercing;
  penetrationCount = count;
  isActive = true;
}

// Zeroing both counters here is what gives the next throw of this instance a full life time and
// its full number of contacts.
void DaggerProjectile::DeSpawn() {
  isActive = false;
  tempTime = 0;
  tempPenetrationCount = 0;
  ReturnToPool();
}

void DaggerProjectile::Update() {
  if (!isActive) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime >= lifeTime) DeSpawn();
}

// Any contact counts, also one with a collider that carries no hit contract: it deals nothing but
// still ends a plain dagger or uses up one penetration.
void DaggerProjectile::OnTriggerEnter(engine::Collider& other) {
  HitTarget(DamageableOn(other));
  if (!isPiercing) {
    DeSpawn();
    return;
  }
  // The contact is counted before the test, so a count of 3 means three contacts and the dagger
  // leaves on the third; a count of 1 or less behaves like a dagger that does not pierce.
  tempPenetrationCount += 1;
  if (tempPenetrationCount >= penetrationCount) DeSpawn();
}

void BombProjectile::Inject(engine::di::Injector& in) {
  SkillProjectile::Inject(in);
  in.OptionalField(vfxManager);
}

void BombProjectile::Initialize(int damage, float radius) {
  damageValue = damage;
  damageRadius = radius;
  isActive = true;
}

// Called when the jump tween lands. DeSpawn clears isActive, so a second call before the next
// Initialize does nothing.
void BombProjectile::Explode() {
  if (!isActive) return;
  // The spot is read once, so the blast and its effect share the same centre, and both are done
  // before the bomb goes back to the pool.
  const Vec3 at = transform().position();
  HitArea(world(), at, damageRadius, layerMask, [this](IArenaDamageable* t) { HitTarget(t); });
  if (vfxManager) vfxManager->CreateVfx(SkillVfxType::BombExplosion, at, engine::Identity(), nullptr);
  DeSpawn();
}

void BombProjectile::DeSpawn() {
  isActive = false;
  ReturnToPool();
}

void BoomerangProjectile::Inject(engine::di::Injector& in) {
  SkillProjectile::Inject(in);
  in.OptionalField(vfxManager);
}

void BoomerangProjectile::Initialize(int damage) {
  damageValue = damage;
  isActive = true;
  // The last flight may have ended as a child of the skill. Detaching with the world position kept
  // stops the skill's movement from dragging the new throw along.
  gameObject().SetParent(nullptr, true);
  transform().SetRotation(engine::Identity());
  if (transform().childCount() == 0) return;
  Transform& spinner = *transform().GetChild(0);
  // Ends a spin that may still run from before, so that two endless tweens never turn the same
  // child.
  engine::tween::Kill(&spinner);
  // FastBeyond360 makes it travel the whole -360 degrees; as a shortest path that rotation would
  // be no movement at all. The incremental endless loop adds turn upon turn without a visible
  // restart.
  engine::tween::DOLocalRotate(spinner, {0, -360, 0}, kBoomerangTurnSeconds, engine::tween::RotateMode::FastBeyond360)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Incremental);
}

void BoomerangProjectile::DeSpawn() {
  isActive = false;
  // A waiting boomerang needs no spin; the next throw starts it again.
  if (transform().childCount() > 0) engine::tween::Kill(transform().GetChild(0));
  ReturnToPool();
}

// A contact does not end the flight, so an enemy on the line can be hit on the way out and again
// on the way back. Only FlyOutAndBack decides when it despawns.
void BoomerangProjectile::OnTriggerEnter(engine::Collider& other) { HitTarget(DamageableOn(other)); }

// Invoke finds its method by name, so this string has to match the one used in Explode.
void FallingSwordProjectile::Awake() { RegisterMethod("DeSpawn", [this] { DeSpawn(); }); }

void FallingSwordProjectile::Initialize(int damage, float radius) {
  damageValue = damage;
  damageRadius = radius;
  isActive = true;
}

// Damages the area at once but leaves the sword standing; the delayed DeSpawn clears isActive and
// returns it.
void FallingSwordProjectile::Explode() {
  if (!isActive) return;
  HitArea(world(), transform().position(), damageRadius, layerMask, [this](IArenaDamageable* t) { HitTarget(t); });
  Invoke("DeSpawn", kFallingSwordReturnDelay);
}

void FallingSwordProjectile::DeSpawn() {
  isActive = false;
  ReturnToPool();
}

// ---------------------------------------------------------------------------------------------
// The shared skill body

template <class So>
void ProjectileSkill<So>::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(arenaCharacterController);
}

// While the skill is disabled the timer stands still and keeps its value, so it resumes where it
// stopped. The cooldown is compared afresh each frame, so a shortened one applies to the wait
// already under way.
template <class So>
void ProjectileSkill<So>::OnFrame() {
  if (!this->isEnable) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime < this->currentCooldown) return;
  Execute();
  tempTime = 0;
}

template <class So>
void ProjectileSkill<So>::Execute() {
  this->StartRoutine(DelayedInstantiate(this->currentEntityAmountMultiplier));
}

// The amount is fixed when the volley starts, while SpawnOne reads damage, speed and radius for
// each projectile. With amount 3 they appear at about 0, 0.1 and 0.2 s; with 0 or less none does.
template <class So>
engine::Routine ProjectileSkill<So>::DelayedInstantiate(int amount) {
  for (int i = 0; i < amount; ++i) {
    SpawnOne();
    co_await engine::WaitForSeconds{kVolleySpacing};
  }
}

// Hands back the instance and, through the reference, the pool it came from. Null when the skill
// has no asset, the template is unknown or the pool gives nothing.
template <class So>
SceneObject* ProjectileSkill<So>::TakeProjectile(engine::ObjectPool*& pool) {
  const So* so = this->dedicatedSkillSo;
  if (!so) return nullptr;
  SkillProjectilePools& pools = this->world().template Service<SkillProjectilePools>();
  pool = pools.PoolOf(so->projectilePrefab);
  if (!pool) return nullptr;
  // Must come after PoolOf, which is what learns the offset. A skill at (2, 0, 5) with a template
  // placed at (0, 1, 0) puts the projectile at (2, 1, 5).
  const Vec3 at = this->transform().position() + pools.OffsetOf(so->projectilePrefab);
  return pool->Get(at, engine::Identity(), nullptr);
}

template <class So>
template <class Projectile>
Projectile* ProjectileSkill<So>::TakeProjectileOf() {
  engine::ObjectPool* pool = nullptr;
  SceneObject* obj = TakeProjectile(pool);
  auto* projectile = obj ? obj->GetComponent<Projectile>() : nullptr;
  if (!projectile) return nullptr;
  // Without this ReturnToPool would only deactivate the instance and the pool would never get it
  // back.
  projectile->pool = pool;
  return projectile;
}

template <class So>
float ProjectileSkill<So>::CurrentSpeed(const CentralSkillSpeedManager* manager) const {
  return manager ? manager->CalculateSpeed(this->currentSpeedMultiplier) : this->currentSpeedMultiplier;
}

template <class So>
float ProjectileSkill<So>::CurrentRadius(const CentralSkillAreaManager* manager) const {
  return manager ? manager->CalculateRadius(this->currentDamageRadius) : this->currentDamageRadius;
}

// Yields an empty list when there is no arena controller or no current enemy controller. The
// targeted throws then find nobody and fall back to the random throw.
template <class So>
std::vector<Transform*> ProjectileSkill<So>::Candidates() const {
  std::vector<Transform*> out;
  ArenaEnemyController* registry = arenaController ? arenaController->GetCurrentArenaEnemyController() : nullptr;
  if (!registry) return out;
  for (ArenaEnemyBase* enemy : registry->GetAllEnemiesList())
    if (enemy) out.push_back(&enemy->transform());
  return out;
}

template <class So>
Transform* ProjectileSkill<So>::Closest(const Transform& origin) const {
  const Vec3 from = origin.position();
  Transform* best = nullptr;
  float bestDistance = 0;
  for (Transform* t : Candidates()) {
    const float d = engine::Distance(t->position(), from);
    // The first candidate is taken whatever its distance, since bestDistance starts at 0 and
    // nothing could be smaller.
    if (!best || d < bestDistance) {
      best = t;
      bestDistance = d;
    }
  }
  return best;
}

// The limit itself still counts: with a reach of 13 an enemy at exactly 13 is accepted, whereas
// RandomInRange would leave it out for a range of 13.
template <class So>
Transform* ProjectileSkill<So>::ClosestWithin(const Transform& origin, float reach) const {
  Transform* target = Closest(origin);
  if (!target || engine::Distance(target->position(), origin.position()) > reach) return nullptr;
  return target;
}

template <class So>
Transform* ProjectileSkill<So>::RandomInRange(const Transform& origin, float range) const {
  const Vec3 from = origin.position();
  std::vector<Transform*> inRange;
  for (Transform* t : Candidates())
    if (engine::Distance(t->position(), from) < range) inRange.push_back(t);
  if (inRange.empty()) return nullptr;
  // Relies on the integer Range excluding its upper bound: three enemies in range give index 0, 1
  // or 2. The empty list is handled above, as it has no valid index.
  return inRange[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(inRange.size())))];
}

// Also turns the projectile, not just computes a direction. With no hero it answers from the
// rotation the projectile already has, which SetTarget has just reset.
template <class So>
Vec3 ProjectileSkill<So>::ForwardDirection(Transform& projectile) const {
  if (arenaCharacterController) {
    SceneObject& obj = projectile.gameObject();
    SceneObject* parent = obj.parent();
    // Under the swordman an identity local rotation equals his world rotation. Both parent changes
    // keep the world pose, so the projectile takes over his facing without moving, then returns to
    // its former parent.
    obj.SetParent(&arenaCharacterController->ReturnSwordmanTransform().gameObject(), true);
    projectile.SetLocalRotation(engine::Identity());
    obj.SetParent(parent, true);
  }
  return -projectile.forward();
}

// Normalising discards the length, so `half` does not set how far a throw goes; callers multiply
// by their own distance. For x 0.3 and z 0.4 the length is 0.5 and the result (0.6, 0, 0.8).
template <class So>
Vec3 ProjectileSkill<So>::RandomDirection(float half) {
  const float x = engine::Random::Range(-half, half);
  const float z = engine::Random::Range(-half, half);
  return engine::Normalized(Vec3(x, 0, z));
}

// The template's bodies live in this source file, so each asset type needs its instantiation here.
// A skill built on a new asset type fails to link from elsewhere until it gets a line too.
template class ProjectileSkill<DaggerSkillSo>;
template class ProjectileSkill<BombSkillSo>;
template class ProjectileSkill<BoomerangSkillSo>;
template class ProjectileSkill<FallingSwordSkillSo>;

// ---------------------------------------------------------------------------------------------
// Dagger

void DaggerSkill::Initialize() {
  // SpawnOne tests this pointer, so nothing is thrown before Initialize has run with an asset
  // present.
  daggerSkillSo = dedicatedSkillSo;
  ProjectileSkill::Initialize();
}

void DaggerSkill::Inject(engine::di::Injector& in) {
  ProjectileSkill::Inject(in);
  in.OptionalField(centralSkillSpeedManager);
}

void DaggerSkill::SpawnOne() {
  if (!daggerSkillSo) return;  // not opened
  auto* projectile = TakeProjectileOf<DaggerProjectile>();
  if (!projectile) return;
  projectile->Initialize(currentDamage, currentLifeTimeDuration, daggerSkillSo->hitType == HitType::Pierce,
                         currentPierceAmount);
  const float speed = CurrentSpeed(centralSkillSpeedManager);
  SetTarget(daggerSkillSo->targetingType, gameObject(), *projectile, speed);
}

namespace {
// The push of a continuous force of `speed` for one physics step, as the velocity change one
// step of the normal tier gives: the dagger flies as fast on a slow device's longer step.
void Push(engine::Rigidbody& body, Vec3 direction, float speed) { SkillSystemBoss::LaunchPush(body, direction * speed); }
}  // namespace

// Prepares a reused dagger and then picks the throw. The reset must come first, because each throw
// sets its own heading and push on top of it.
void DaggerSkill::SetTarget(TargetingType targetingType, SceneObject& origin, DaggerProjectile& projectile,
                            float projectileSpeed) {
  projectile.transform().SetLocalRotation(engine::Identity());
  if (auto* body = projectile.GetComponent<engine::Rigidbody>()) {
    // The push changes the velocity rather than replacing it, so speed left from the last flight
    // would bend and quicken this one.
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
  }
  switch (targetingType) {
    case TargetingType::ClosestTarget:
      return ThrowProjectileToPlayerClosest(origin, projectile, projectileSpeed);
    case TargetingType::PlayerForward:
      return ThrowProjectileToPlayerForward(origin, projectile, projectileSpeed);
    case TargetingType::RandomDirection:
      return ThrowProjectileToRandomDirection(origin, projectile, projectileSpeed);
    default:
      return;
  }
}

void DaggerSkill::ThrowProjectileToPlayerClosest(SceneObject& origin, DaggerProjectile& projectile, float speed) {
  Transform* target = ClosestWithin(origin.transform(), kClosestReach);
  if (!target) return ThrowProjectileToRandomDirection(origin, projectile, speed);
  Transform& t = projectile.transform();
  Vec3 aim = target->position();
  // Aiming at the dagger's own height keeps the flight level: from y 1 at an enemy standing at y 0
  // it still looks straight ahead, not down.
  aim.y = t.position().y;
  t.LookAt(aim);
  if (auto* body = projectile.GetComponent<engine::Rigidbody>()) Push(*body, t.forward(), speed);
}

void DaggerSkill::ThrowProjectileToPlayerForward(SceneObject&, DaggerProjectile& projectile, float speed) {
  const Vec3 direction = ForwardDirection(projectile.transform());
  if (auto* body = projectile.GetComponent<engine::Rigidbody>()) Push(*body, direction, speed);
}

// Takes a random point on the unit sphere and drops its height. The remainder varies in length, so
// it is normalised before the push to give every throw the same speed.
void DaggerSkill::ThrowProjectileToRandomDirection(SceneObject&, DaggerProjectile& projectile, float speed) {
  const Vec3 u = engine::Random::onUnitSphere();
  const Vec3 flat(u.x, 0, u.z);
  Transform& t = projectile.transform();
  // A pick almost straight up or down leaves no heading to normalise. The dagger then gets no push
  // and stays until its life time or a contact ends it.
  if (engine::Magnitude(flat) <= 1e-5f) return;
  t.LookAt(t.position() + flat);
  if (auto* body = projectile.GetComponent<engine::Rigidbody>()) Push(*body, engine::Normalized(flat), speed);
}

namespace {
// The bomb's and the boomerang's throw: faced the world's way, then thrown as the targeting
// type says; other types leave it where it appeared.
template <class Skill, class Projectile>
void ThrowByTargeting(Skill& skill, TargetingType targetingType, SceneObject& origin, Projectile& projectile,
                      float speed) {
  // Comes before the choice of throw, since ForwardDirection falls back on this rotation when
  // there is no hero.
  projectile.transform().SetLocalRotation(engine::Identity());
  switch (targetingType) {
    case TargetingType::ClosestTarget:
      return skill.ThrowProjectileToPlayerClosest(origin, projectile, speed);
    case TargetingType::PlayerForward:
      return skill.ThrowProjectileToPlayerForward(origin, projectile, speed);
    case TargetingType::RandomDirection:
      return skill.ThrowProjectileToRandomDirection(origin, projectile, speed);
    case TargetingType::RandomEnemyWithInRange:
      return skill.ThrowProjectileToEnemyInRange(origin, projectile, speed);
    default:
      return;
  }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Bomb

void BombSkill::Initialize() {
  bombSkillSo = dedicatedSkillSo;
  ProjectileSkill::Initialize();
}

void BombSkill::Inject(engine::di::Injector& in) {
  ProjectileSkill::Inject(in);
  in.OptionalField(centralSkillSpeedManager);
  in.OptionalField(centralSkillAreaManager);
}

void BombSkill::SpawnOne() {
  if (!bombSkillSo) return;  // not opened
  auto* projectile = TakeProjectileOf<BombProjectile>();
  if (!projectile) return;
  projectile->Initialize(currentDamage, CurrentRadius(centralSkillAreaManager));
  const float speed = CurrentSpeed(centralSkillSpeedManager);
  SetTarget(bombSkillSo->targetingType, gameObject(), *projectile, speed);
}

void BombSkill::SetTarget(TargetingType targetingType, SceneObject& origin, BombProjectile& projectile,
                          float projectileSpeed) {
  ThrowByTargeting(*this, targetingType, origin, projectile, projectileSpeed);
}

// The landing is what sets the bomb off. The handle lets the callback find out that the bomb was
// destroyed during the jump, where a plain pointer would dangle.
void BombSkill::JumpTo(BombProjectile& projectile, Vec3 end, float duration) {
  engine::Handle<BombProjectile> bomb(&projectile);
  engine::tween::DOJump(projectile.transform(), end, kBombJumpPower, 1, duration)
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([bomb] {
        if (BombProjectile* b = bomb.get()) b->Explode();
      });
}

void BombSkill::ThrowProjectileToPlayerClosest(SceneObject& origin, BombProjectile& projectile, float speed) {
  Transform* target = ClosestWithin(origin.transform(), bombSkillSo->attackRange);
  if (!target) return ThrowProjectileToRandomDirection(origin, projectile, speed);
  // Speed divides the flight time and must not be zero: 1 gives 0.5 s, 2 gives 0.25 s. The time is
  // the same for every distance, so a farther target means a faster bomb. The position is read
  // now, so an enemy that walks on is not followed.
  JumpTo(projectile, target->position(), 0.5f / speed);
}

void BombSkill::ThrowProjectileToEnemyInRange(SceneObject& origin, BombProjectile& projectile, float speed) {
  Transform* target = RandomInRange(origin.transform(), bombSkillSo->attackRange);
  if (!target) return ThrowProjectileToRandomDirection(origin, projectile, speed);
  JumpTo(projectile, target->position(), 0.5f / speed);
}

// Lands 6 to 10 units from the skill, measured from the skill and not from the raised spot where
// the bomb appears, and takes a little longer than the other throws.
void BombSkill::ThrowProjectileToPlayerForward(SceneObject&, BombProjectile& projectile, float speed) {
  const Vec3 direction = ForwardDirection(projectile.transform());
  const Vec3 end = transform().position() + direction * engine::Random::Range(6.0f, 10.0f);
  JumpTo(projectile, end, 0.8f / speed);
}

// Lands 4 to 6 units away at the skill's height. Should the direction come out as zero, the bomb
// comes down on the skill itself.
void BombSkill::ThrowProjectileToRandomDirection(SceneObject&, BombProjectile& projectile, float speed) {
  const Vec3 direction = RandomDirection(0.5f);
  Vec3 end = transform().position() + direction * engine::Random::Range(4.0f, 6.0f);
  end.y = transform().position().y;
  JumpTo(projectile, end, 0.5f / speed);
}

// ---------------------------------------------------------------------------------------------
// Boomerang

void BoomerangSkill::Initialize() {
  boomerangSkillSo = dedicatedSkillSo;
  ProjectileSkill::Initialize();
}

void BoomerangSkill::Inject(engine::di::Injector& in) {
  ProjectileSkill::Inject(in);
  in.OptionalField(centralSkillSpeedManager);
}

void BoomerangSkill::SpawnOne() {
  if (!boomerangSkillSo) return;  // not opened
  auto* projectile = TakeProjectileOf<BoomerangProjectile>();
  if (!projectile) return;
  projectile->Initialize(currentDamage);
  const float speed = CurrentSpeed(centralSkillSpeedManager);
  SetTarget(boomerangSkillSo->targetingType, gameObject(), *projectile, speed);
}

void BoomerangSkill::SetTarget(TargetingType targetingType, SceneObject& origin, BoomerangProjectile& projectile,
                               float projectileSpeed) {
  ThrowByTargeting(*this, targetingType, origin, projectile, projectileSpeed);
}

// Chains the outward tween, an optional pause and the return, each leg lasting `leg` seconds. A
// random throw at speed 1 takes 0.5 + 0.3 + 0.5 = 1.3 s. The callbacks hold handles because the
// boomerang or the skill may be destroyed in between.
void BoomerangSkill::FlyOutAndBack(BoomerangProjectile& projectile, Vec3 out, float leg, float returnDelay,
                                   bool keepHeight) {
  engine::Handle<BoomerangProjectile> boomerang(&projectile);
  engine::Handle<BoomerangSkill> skill(this);
  auto comeBack = [boomerang, skill, leg, keepHeight] {
    BoomerangProjectile* b = boomerang.get();
    BoomerangSkill* s = skill.get();
    if (!b) return;
    // The skill is gone: nothing to come back to.
    if (!s) return b->DeSpawn();
    const float height = b->transform().position().y;
    // As a child of the skill the boomerang is carried along with it, so a local target brings it
    // home even when the skill moves during the return.
    b->gameObject().SetParent(&s->gameObject(), true);
    const Vec3 end = keepHeight ? Vec3(0, height, 0) : Vec3(0);
    engine::tween::DOLocalMove(b->transform(), end, leg)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([boomerang] {
          if (BoomerangProjectile* done = boomerang.get()) done->DeSpawn();
        });
  };
  auto outbound = engine::tween::DOMove(projectile.transform(), out, leg).SetEase(engine::tween::Ease::Linear);
  if (returnDelay <= 0) {
    outbound.OnComplete(comeBack);
    return;
  }
  // The pause is linked to the boomerang's object, so the waiting call does not outlive it.
  outbound.OnComplete([boomerang, comeBack, returnDelay] {
    if (BoomerangProjectile* b = boomerang.get())
      engine::tween::DelayedCall(returnDelay, comeBack, false).SetLink(&b->gameObject());
  });
}

// Heads for where the enemy stands at the moment of the throw; the turn-back follows from the
// tween's end, not from a hit.
void BoomerangSkill::ThrowProjectileToPlayerClosest(SceneObject& origin, BoomerangProjectile& projectile,
                                                    float speed) {
  Transform* target = ClosestWithin(origin.transform(), boomerangSkillSo->attackRange);
  if (!target) return ThrowProjectileToRandomDirection(origin, projectile, speed);
  FlyOutAndBack(projectile, target->position(), 0.5f / speed, 0, false);
}

void BoomerangSkill::ThrowProjectileToEnemyInRange(SceneObject& origin, BoomerangProjectile& projectile,
                                                   float speed) {
  Transform* target = RandomInRange(origin.transform(), boomerangSkillSo->attackRange);
  if (!target) return ThrowProjectileToRandomDirection(origin, projectile, speed);
  FlyOutAndBack(projectile, target->position(), 0.5f / speed, 0, false);
}

void BoomerangSkill::ThrowProjectileToPlayerForward(SceneObject&, BoomerangProjectile& projectile, float speed) {
  const Vec3 direction = ForwardDirection(projectile.transform());
  const Vec3 out = transform().position() + direction * engine::Random::Range(6.0f, 10.0f);
  FlyOutAndBack(projectile, out, 0.5f / speed, 0, false);
}

void BoomerangSkill::ThrowProjectileToRandomDirection(SceneObject&, BoomerangProjectile& projectile, float speed) {
  const Vec3 direction = RandomDirection(0.1f);
  const Vec3 skill = transform().position();
  // The boomerang keeps the height at which it appeared, while x and z lie 13 units from the
  // skill. With direction (0.6, 0, 0.8) that is 7.8 along x and 10.4 along z.
  const Vec3 out(skill.x + direction.x * kRandomReach, projectile.transform().position().y,
                 skill.z + direction.z * kRandomReach);
  FlyOutAndBack(projectile, out, 0.5f / speed, kBoomerangRandomReturnDelay, true);
}

// ---------------------------------------------------------------------------------------------
// Falling sword

void FallingSwordSkill::Initialize() {
  fallingSwordSkillSo = dedicatedSkillSo;
  ProjectileSkill::Initialize();
}

void FallingSwordSkill::Inject(engine::di::Injector& in) {
  ProjectileSkill::Inject(in);
  in.OptionalField(centralSkillAreaManager);
}

// No speed is involved: the sword is placed at its point rather than flown there, so only damage
// and radius are passed on.
void FallingSwordSkill::SpawnOne() {
  if (!fallingSwordSkillSo) return;  // not opened
  auto* projectile = TakeProjectileOf<FallingSwordProjectile>();
  if (!projectile) return;
  projectile->Initialize(currentDamage, CurrentRadius(centralSkillAreaManager));
  SetTarget(fallingSwordSkillSo->targetingType, gameObject(), *projectile);
}

void FallingSwordSkill::SetTarget(TargetingType targetingType, SceneObject& origin,
                                  FallingSwordProjectile& projectile) {
  projectile.transform().SetLocalRotation(engine::Identity());
  switch (targetingType) {
    case TargetingType::ClosestTarget:
      return ThrowProjectileToPlayerClosest(origin, projectile);
    case TargetingType::PlayerForward:
      return ThrowProjectileToPlayerForward(origin, projectile);
    case TargetingType::RandomDirection:
      return ThrowProjectileToRandomDirection(origin, projectile);
    default:
      return;
  }
}

// Runs placing, wait and blast as one sequence. `enemy` may be an empty handle, in which case
// `point` decides the place.
void FallingSwordSkill::Strike(FallingSwordProjectile& projectile, engine::Handle<SceneObject> enemy, Vec3 point) {
  engine::Handle<FallingSwordProjectile> sword(&projectile);
  Transform& t = projectile.transform();
  auto strike = engine::tween::NewSequence();
  strike.SetTarget(&t);
  strike.AppendCallback([sword, enemy, point] {
    FallingSwordProjectile* s = sword.get();
    if (!s) return;
    // An enemy's position is read as the sword is placed (where it stood, should it be gone).
    SceneObject* e = enemy.get();
    // Moves the root to the strike point at once, and Explode measures its area from the root. An
    // enemy that leaves the radius during the wait is therefore missed.
    s->transform().SetPosition(e ? e->transform().position() : point);
    // The blade drops from above in the wait before the strike.
    if (s->transform().childCount() > 0) {
      Transform& model = *s->transform().GetChild(0);
      // Only the child is lifted, so the fall is purely visual and the strike point stays put.
      // Setting the height each time also restores it on a reused sword.
      model.SetLocalPosition({0, kFallingSwordDropHeight, 0});
      engine::tween::DOLocalMoveY(model, 0, kFallingSwordStrikeDelay).SetEase(engine::tween::Ease::InQuad);
    }
  });
  strike.AppendInterval(kFallingSwordStrikeDelay);
  strike.AppendCallback([sword] {
    if (FallingSwordProjectile* s = sword.get()) s->Explode();
  });
}

void FallingSwordSkill::ThrowProjectileToPlayerClosest(SceneObject& origin, FallingSwordProjectile& projectile) {
  Transform* target = ClosestWithin(origin.transform(), kClosestReach);
  if (!target) return ThrowProjectileToRandomDirection(origin, projectile);
  // The position goes along as a fallback for an enemy that is gone by the time the sword is
  // placed.
  Strike(projectile, &target->gameObject(), target->position());
}

void FallingSwordSkill::ThrowProjectileToPlayerForward(SceneObject&, FallingSwordProjectile& projectile) {
  const Vec3 direction = ForwardDirection(projectile.transform());
  Strike(projectile, nullptr, transform().position() + direction * engine::Random::Range(6.0f, 10.0f));
}

// Uses the same 4 to 6 unit ring around the skill as the bomb's random throw, with an empty enemy
// handle so that the point is used as it is.
void FallingSwordSkill::ThrowProjectileToRandomDirection(SceneObject&, FallingSwordProjectile& projectile) {
  const Vec3 direction = RandomDirection(0.5f);
  Vec3 point = transform().position() + direction * engine::Random::Range(4.0f, 6.0f);
  point.y = transform().position().y;
  Strike(projectile, nullptr, point);
}

}  // namespace SkillSystem
