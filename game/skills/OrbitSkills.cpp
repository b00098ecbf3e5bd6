/*
 * Runs a set of arena skills whose entities surround or accompany the character: circling orbs and
 * shields, swords, companions, a pulsing field and an immunity bubble. A skill's Initialize stores
 * its typed settings, runs the base Initialize and then takes instances from the shared pool;
 * OnFrame afterwards advances spin, heading or timers. Orbs, shields and swords deal damage from
 * their own trigger contacts, the field from an overlap query, and a companion through a homing
 * projectile that goes back to the pool. The helpers in the unnamed namespace hold the shared ring
 * filling, even spacing and shown/hidden cycle. Entity lists hold handles that can go null, so
 * they are tested before use.
 */
#include "game/skills/OrbitSkills.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/skills/CentralStatManagers.h"
#include "game/skills/SkillEntityPools.h"
#include "game/skills/VfxManager.h"

namespace SkillSystem {

namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Vec3;
namespace tween = engine::tween;

// Length in seconds of both the collapse and the inflate. The cooldown starts counting while the
// collapse still plays, so this time is part of the hidden phase, not added to it.
constexpr float kRingScaleTime = 0.6f;
// Passed by the companion ring as well as the orb ring, so this text in the log can come from
// either skill.
constexpr const char* kOrbRingWarning = "Orb parent transform or current orbs list is null or empty";
constexpr const char* kShieldRingWarning =
    "RotatingShieldSkill: OrientateShields: rotatingShieldParentTransform or currentShields is null or "
    "currentShields.Count is 0";

SkillEntityPools& Pools(engine::Component& c) { return c.world().Service<SkillEntityPools>(); }

// The touched collider's own hit contract, if it has one.
IArenaDamageable* Touched(engine::Collider& other) { return other.gameObject().GetComponent<IArenaDamageable>(); }

// The manager is injected as optional; without it the raw value is the speed. Companion shots go
// through here too, not just ring turns.
float SpinSpeed(const CentralSkillSpeedManager* speed, float value) {
  return speed ? speed->CalculateSpeed(value) : value;
}

float AreaRadius(const CentralSkillAreaManager* area, float value) {
  return area ? area->CalculateRadius(value) : value;
}

// The turn of a ring this frame: 10 degrees a second per unit of speed.
void Spin(SceneObject* ring, float speed) {
  if (!ring) return;
  engine::Transform& t = ring->transform();
  // Speed 3 in a 0.02 s frame gives 3 * 0.02 * 10 = 0.6 degrees, and speed 36 makes a full turn
  // each second.
  const float degrees = speed * engine::Time::deltaTime() * 10.0f;
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), engine::vec::up));
}

// The placed and switched object of an entity: its ancestor right under the ring.
SceneObject* HolderOf(engine::Component& entity, const SceneObject& ring) {
  // The entity component may sit on a child of the pooled instance, so the walk climbs until the
  // parent is the ring. An entity directly under the ring is its own holder; if the ring is not an
  // ancestor, the walk ends at the topmost object.
  engine::Transform* t = &entity.transform();
  while (t->parent() && &t->parent()->gameObject() != &ring) t = t->parent();
  return &t->gameObject();
}

// Takes an entity instance from the pool at the ring's position under it and returns its
// entity component (among the instance's children), or null.
template <class Entity>
Entity* TakeRingEntity(engine::Component& skill, const std::string& templateName, SceneObject& ring) {
  // The ring's position is just a starting point: PlaceRing later gives the instance its real
  // place as a child of the ring.
  SceneObject* obj = Pools(skill).Take(templateName, ring.transform().position(), engine::Identity(), &ring);
  return obj ? obj->GetComponentInChildren<Entity>(true) : nullptr;
}

// Places n entities evenly on the ring: holders off, positions set, holders on again (so
// their contacts start afresh).
template <class Entity>
void PlaceRing(SceneObject& ring, std::vector<Handle<Entity>>& list, float distance, float offsetDegrees,
               Vec3 raise, bool lookAtRing) {
  // Runs parallel to the list, with null for an entity that is gone. Such an entry keeps its index
  // and still counts in n, so it leaves a gap on the ring instead of shifting the others.
  std::vector<SceneObject*> holders;
  for (auto& e : list) holders.push_back(e ? HolderOf(*e, ring) : nullptr);
  // Every holder is off before the first one moves, and the last loop turns them on only once all
  // are in place, so no entity is active while the ring is half arranged.
  for (SceneObject* h : holders)
    if (h) h->SetActive(false);
  const auto n = static_cast<float>(list.size());
  for (std::size_t i = 0; i < holders.size(); ++i) {
    SceneObject* h = holders[i];
    if (!h) continue;
    // Three entities with no offset stand at 0, 120 and 240 degrees; two with an offset of 90
    // stand at 90 and 270. The division is reached only with a non-empty list, so n is never zero
    // here.
    const float theta = 360.0f * static_cast<float>(i) / n + offsetDegrees;
    // Angle 0 is the ring's forward direction. The position is local to the ring, so spinning the
    // ring carries the entities around and scaling it to zero draws them into its centre.
    const Vec3 local = glm::angleAxis(glm::radians(theta), engine::vec::up) * engine::vec::forward * distance + raise;
    h->transform().SetLocalPosition(local);
    // Has to follow the move, because the facing depends on where the holder now stands.
    if (lookAtRing) h->transform().LookAt(ring.transform().position());
  }
  for (SceneObject* h : holders)
    if (h) h->SetActive(true);
}

// Tops the list up to `amount` entities taken for the ring; each one taken is handed to
// `taken` before it joins the list. A take that fails still counts as a try.
template <class Entity, class OnTaken>
void FillRing(engine::Component& skill, const std::string& templateName, SceneObject& ring,
              std::vector<Handle<Entity>>& list, int amount, OnTaken taken) {
  // Starts from the current size, so a list of 1 with an amount of 3 makes two tries. An amount at
  // or below the size adds nothing and removes nothing.
  for (int k = static_cast<int>(list.size()); k < amount; ++k)
    if (Entity* e = TakeRingEntity<Entity>(skill, templateName, ring)) {
      // The callback runs before the entity is in the list, so it can set up the new instance
      // without touching those already on the ring.
      taken(*e);
      list.emplace_back(e);
    }
}

template <class Entity>
void FillRing(engine::Component& skill, const std::string& templateName, SceneObject& ring,
              std::vector<Handle<Entity>>& list, int amount) {
  FillRing(skill, templateName, ring, list, amount, [](Entity&) {});
}

// PlaceRing, or the warning when there is no ring or nothing on it.
template <class Entity>
void OrientateRing(SceneObject* ring, std::vector<Handle<Entity>>& list, float distance, float offsetDegrees,
                   Vec3 raise, bool lookAtRing, const char* warning) {
  // An empty list must stop here; one that holds nothing but null handles passes and simply places
  // nothing.
  if (!ring || list.empty()) {
    engine::Log::Warning(warning);
    return;
  }
  PlaceRing(*ring, list, distance, offsetDegrees, raise, lookAtRing);
}

// An upgrade's new entity: spawned (and logged) only while the list is short of `amount`.
template <class Spawn>
void GrowOnUpgrade(std::size_t have, int amount, Spawn spawn, const char* message) {
  // The size is cast to int so the comparison stays signed: a negative amount would otherwise turn
  // into a huge unsigned number. One spawn call fills the whole shortfall, so going from 1 to 3
  // logs the message once.
  if (static_cast<int>(have) >= amount) return;
  spawn();
  engine::Log::Info(message);
}

// An instance taken under `parent` and placed where its template stands, beside the skill.
SceneObject* TakeBesideSkill(engine::Component& skill, const std::string& templateName, SceneObject* parent) {
  SceneObject* obj = Pools(skill).Take(templateName, Vec3(0), engine::Identity(), parent);
  // The template's own position serves as an offset from the skill: a skill at (10, 0, 5) and a
  // template at (0, 1, 0) give (10, 1, 5). It is set in world space after parenting, replacing the
  // zero passed to Take.
  if (obj) obj->transform().SetPosition(skill.transform().position() + Pools(skill).TemplatePosition(templateName));
  return obj;
}

// The shown/hidden cycle: shown while tempLifeTime stays within the life time, then hidden
// while tempCooldown stays within the cooldown.
template <class Skill>
void StepShownHidden(Skill& skill, float dt) {
  // One timer advances per call. With a life time of 1 and steps of 0.5 the skill is still shown
  // at 1.0 and hides at 1.5; the excess is dropped when the timer is zeroed. The phase flag flips
  // before the skill's CollapseIn or InflateOut runs.
  if (!skill.isInCooldown) {
    skill.tempLifeTime += dt;
    if (skill.tempLifeTime <= skill.currentLifeTimeDuration) return;
    skill.isInCooldown = true;
    skill.tempLifeTime = 0;
    skill.CollapseIn();
    return;
  }
  skill.tempCooldown += dt;
  if (skill.tempCooldown <= skill.currentCooldown) return;
  skill.isInCooldown = false;
  skill.tempCooldown = 0;
  skill.InflateOut();
}

void ScaleRing(SceneObject* ring, Vec3 to) {
  if (!ring) return;
  // Ends a scaling that is still under way, for instance when the cooldown is shorter than the
  // tween. Two tweens would otherwise both write the scale; the new one carries on from the size
  // reached so far.
  tween::Kill(&ring->transform());
  tween::DOScale(ring->transform(), to, kRingScaleTime);
}

}  // namespace

// Entities --------------------------------------------------------------------------------

void DamageOrbMinorController::Inject(engine::di::Injector& in) {
  // Both services are optional and may stay null, which is why the contact handler tests each one
  // separately.
  in.OptionalField(centralDamageManager);
  in.OptionalField(vfxManager);
}

// Hits on contact with anything that carries the damage contract and ignores other colliders. The
// orb passes a fixed 1 in the argument where the shield and the sword pass pushBackForce.
void DamageOrbMinorController::OnTriggerEnter(engine::Collider& other) {
  IArenaDamageable* target = Touched(other);
  if (!target) return;
  if (centralDamageManager)
    centralDamageManager->DamageToTarget(damage, target, SoundType::ArenaEnemyHitBySkill, gameObject().GetInstanceID(),
                                         false, false, false, 1, false);
  if (vfxManager) {
    // The effect appears halfway between the two objects: an orb at (0, 1, 0) and a target at (2,
    // 1, 0) give (1, 1, 0).
    const Vec3 at = (transform().position() + other.transform().position()) * 0.5f;
    vfxManager->CreateVfx(SkillVfxType::OrbExplosion, at, engine::Identity(), nullptr);
  }
}

void RotatingShieldMinorController::OnTriggerEnter(engine::Collider& other) {
  IArenaDamageable* target = Touched(other);
  if (!target || !centralDamageManager) return;
  centralDamageManager->DamageToTarget(damage, target, SoundType::ArenaEnemyHitBySkill, gameObject().GetInstanceID(),
                                       true, false, false, pushBackForce, false);
}

// Works like the shield's contact, but with the sword hit sound and one more flag set in the
// damage call.
void ShortSwordMinorController::OnTriggerEnter(engine::Collider& other) {
  IArenaDamageable* target = Touched(other);
  if (!target || !centralDamageManager) return;
  centralDamageManager->DamageToTarget(damage, target, SoundType::ArenaEnemyHitBySword, gameObject().GetInstanceID(),
                                       true, false, true, pushBackForce, false);
}

void CompanionProjectileController::Inject(engine::di::Injector& in) {
  in.OptionalField(vfxManager);
  in.OptionalField(centralDamageManager);
}

// Must be called for every shot taken from the pool, since a reused instance still holds the state
// of its last flight. A null target is allowed: the next Update then returns the shot to the pool.
void CompanionProjectileController::Initialize(int damageValue, float speedValue, engine::Transform* targetTransform) {
  damage = damageValue;
  speed = speedValue;
  target = targetTransform ? &targetTransform->gameObject() : nullptr;
  // A reused shot has this set from its last hit, and Update would leave it hanging in place if it
  // were not cleared.
  isOnce = false;
  initialY = transform().position().y;
}

void CompanionProjectileController::Update() {
  SceneObject* aim = target.get();
  // A target lost in flight ends the shot without damage or effect.
  if (!aim || aim->IsBeingDestroyed()) {
    Pools(*this).Return(&gameObject());
    return;
  }
  if (isOnce) return;
  const Vec3 to = aim->transform().position();
  // Looking at its own position would give no direction, so the turn is skipped when the shot is
  // exactly on the target.
  if (to != transform().position()) transform().LookAt(to);
  // The step never passes the target. At speed 30 and 0.02 s it is 0.6 long: from 1.0 away the
  // shot stops 0.4 short, and in the next frame it lands exactly and counts as a hit.
  transform().SetPosition(engine::MoveTowards(transform().position(), to, speed * engine::Time::deltaTime()));
  if (engine::Distance(transform().position(), to) >= 0.2f) return;
  isOnce = true;
  Explode();
}

void CompanionProjectileController::Explode() {
  // The target is looked up again through its handle. The effect needs a damageable target, but
  // the shot goes back to the pool in every case.
  SceneObject* aim = target.get();
  if (aim && !aim->IsBeingDestroyed()) {
    if (auto* damageable = aim->GetComponent<IArenaDamageable>()) {
      if (centralDamageManager)
        centralDamageManager->DamageToTarget(damage, damageable, SoundType::ArenaEnemyHitBySkill,
                                             gameObject().GetInstanceID(), false, false, false, 1, false);
      if (vfxManager)
        vfxManager->CreateVfx(SkillVfxType::OrbExplosion, aim->transform().position(), engine::Identity(), nullptr);
    }
  }
  Pools(*this).Return(&gameObject());
}

void CompanionMinorController::Start() {
  // Bobs without end between the starting local height and 1, one second each way. Only the local
  // Y is animated, so the sideways position is left alone.
  tween::DOLocalMoveY(transform(), 1, 1).SetLoops(-1, tween::LoopType::Yoyo).SetEase(tween::Ease::InOutQuad);
}

void CompanionMinorController::SpawnWithAnim() {
  const Vec3 full = transform().localScale();
  transform().SetLocalScale(Vec3(0));
  tween::DOScale(transform(), full, 0.3f).SetEase(tween::Ease::OutBack);
}

// Turns to the target first and fires when the 0.2 s turn completes. The values are kept in fields
// because the completion callback reads them at that later moment, not at the time of the call.
void CompanionMinorController::SpawnProjectile(int damageValue, float speedValue, engine::Transform* targetTransform) {
  damage = damageValue;
  speed = speedValue;
  target = targetTransform ? &targetTransform->gameObject() : nullptr;
  if (!targetTransform) return;
  // The companion may be destroyed during the turn. A captured handle then yields null and the
  // callback stops, where a plain pointer would dangle.
  Handle<CompanionMinorController> self(this);
  tween::DOLookAt(transform(), targetTransform->position(), 0.2f).OnComplete([self] {
    CompanionMinorController* c = self.get();
    if (!c) return;
    if (engine::Animator* a = c->animator.get()) a->SetTrigger("AttackAnim");
    if (!c->companionSkillSo) return;
    SceneObject* point = c->projectileSpawnPoint.get();
    const Vec3 from = point ? point->transform().position() : c->transform().position();
    SceneObject* shot = Pools(*c).Take(c->companionSkillSo->projectilePrefab, from, engine::Identity());
    if (!shot) return;
    auto* projectile = shot->GetComponentInChildren<CompanionProjectileController>(true);
    // The target may also vanish during the turn. Initialize then gets null and the shot goes back
    // to the pool on its first Update.
    SceneObject* aim = c->target.get();
    if (projectile) projectile->Initialize(c->damage, c->speed, aim ? &aim->transform() : nullptr);
  });
}

// Damage orb ------------------------------------------------------------------------------

void DamageOrbSkill::Inject(engine::di::Injector& in) { in.OptionalField(centralSkillSpeedManager); }

void DamageOrbSkill::Initialize() {
  damageOrbSkillSo = dedicatedSkillSo;
  SkillScript::Initialize();
  // Opened: the orbs show at once.
  tempLifeTime = 0;
  tempCooldown = 0;
  isInCooldown = false;
  if (SceneObject* ring = damageOrbParentTransform.get()) {
    // A collapse still running from an earlier opening would go on shrinking the ring after the
    // scale is set to one here.
    tween::Kill(&ring->transform());
    ring->transform().SetLocalScale(engine::vec::one);
  }
  SpawnOrb();
}

// Adding an orb changes the spacing of all of them: two orbs at 0 and 180 degrees become three at
// 0, 120 and 240. Damage and positions are therefore set again for the whole list, not just for
// the newcomers.
void DamageOrbSkill::SpawnOrb() {
  SceneObject* ring = damageOrbParentTransform.get();
  if (ring && damageOrbSkillSo) {
    FillRing(*this, damageOrbSkillSo->damageOrbPrefab, *ring, currentDamageOrbs, currentEntityAmountMultiplier);
  }
  SetOrbsValues();
  OrientateOrbs();
}

void DamageOrbSkill::SetOrbsValues() {
  for (auto& orb : currentDamageOrbs)
    if (orb) orb->SetOrbValues(currentDamage);
}

void DamageOrbSkill::OrientateOrbs() {
  OrientateRing(damageOrbParentTransform.get(), currentDamageOrbs,
                damageOrbSkillSo ? damageOrbSkillSo->distanceFromPlayer : 0, 0, Vec3(0), false, kOrbRingWarning);
}

void DamageOrbSkill::OnFrame() {
  if (!isEnable) return;
  // The ring keeps turning while it is hidden, so the orbs come back at a different angle from
  // where they vanished.
  Spin(damageOrbParentTransform.get(), SpinSpeed(centralSkillSpeedManager, currentSpeedMultiplier));
  StepShownHidden(*this, engine::Time::deltaTime());
}

// Hiding only scales the ring; the orbs stay in the list and keep their local places, so inflating
// needs no new placement.
void DamageOrbSkill::CollapseIn() { ScaleRing(damageOrbParentTransform.get(), Vec3(0)); }
void DamageOrbSkill::InflateOut() { ScaleRing(damageOrbParentTransform.get(), engine::vec::one); }

void DamageOrbSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  GrowOnUpgrade(currentDamageOrbs.size(), currentEntityAmountMultiplier, [this] { SpawnOrb(); }, "Add new orb");
  // Needed even when no orb was added: SpawnOrb is skipped if the count is already reached, and
  // the orbs present must still get the current damage.
  SetOrbsValues();
}

void DamageOrbSkill::ResetSkill() {
  SkillScript::ResetSkill();
  // Entries left here would count as orbs already present, and the next Initialize would take too
  // few from the pool.
  currentDamageOrbs.clear();
}

// Rotating shield -------------------------------------------------------------------------

void RotatingShieldSkill::Inject(engine::di::Injector& in) { in.OptionalField(centralSkillSpeedManager); }

void RotatingShieldSkill::Initialize() {
  rotatingShieldSkillSo = dedicatedSkillSo;
  SkillScript::Initialize();
  SpawnShield();
}

void RotatingShieldSkill::SpawnShield() {
  SceneObject* ring = rotatingShieldParentTransform.get();
  if (ring && rotatingShieldSkillSo) {
    FillRing(*this, rotatingShieldSkillSo->shieldPrefab, *ring, currentShields, currentEntityAmountMultiplier,
             [&](RotatingShieldMinorController& shield) {
               // The scale goes on the holder rather than on the shield component's own object,
               // which may be a child of it. Only newly taken shields pass through here.
               HolderOf(shield, *ring)->transform().SetLocalScale(rotatingShieldSkillSo->prefabScale);
             });
  }
  SetShieldValues();
  OrientateShields();
}

void RotatingShieldSkill::SetShieldValues() {
  for (auto& shield : currentShields)
    if (shield) shield->SetShieldValues(currentDamage, currentCollisionPushbackDistance);
}

void RotatingShieldSkill::OrientateShields() {
  // Unlike orbs, shields are turned to face the ring's centre once they are placed.
  OrientateRing(rotatingShieldParentTransform.get(), currentShields,
                rotatingShieldSkillSo ? rotatingShieldSkillSo->distanceFromPlayer : 0, 0, Vec3(0), true,
                kShieldRingWarning);
}

void RotatingShieldSkill::OnFrame() {
  if (!isEnable) return;
  Spin(rotatingShieldParentTransform.get(), SpinSpeed(centralSkillSpeedManager, currentSpeedMultiplier));
}

void RotatingShieldSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  GrowOnUpgrade(currentShields.size(), currentEntityAmountMultiplier, [this] { SpawnShield(); }, "Add new shield");
}

void RotatingShieldSkill::ResetSkill() {
  SkillScript::ResetSkill();
  currentShields.clear();
}

// Short sword -----------------------------------------------------------------------------

void ShortSwordSkill::OnEnable() {
  // The handlers capture this skill, so the connections are kept and OnDisable cuts them; a
  // disabled skill no longer reacts to the events.
  secondSwordEnabled_ = EventManager::SecondSwordEnabled.Connect([this] { SecondSwordEnabled(); });
  secondSwordDisabled_ = EventManager::SecondSwordDisabled.Connect([this] { SecondSwordDisabled(); });
}

void ShortSwordSkill::OnDisable() {
  secondSwordEnabled_.Disconnect();
  secondSwordDisabled_.Disconnect();
}

void ShortSwordSkill::Initialize() {
  shortSwordSkillSo = dedicatedSkillSo;
  SkillScript::Initialize();
  SpawnSword();
}

void ShortSwordSkill::SpawnSword() {
  SceneObject* parent = shortSwordsParentTransform.get();
  if (parent && shortSwordSkillSo) {
    // Swords are not spread on a ring, so FillRing is not used: an instance is set beside the
    // skill, and the sword component is looked for on the instance itself, not among its children.
    for (int k = static_cast<int>(currentShortSwords.size()); k < currentEntityAmountMultiplier; ++k) {
      SceneObject* obj = TakeBesideSkill(*this, shortSwordSkillSo->shortSwordPrefab, parent);
      if (!obj) continue;
      if (auto* sword = obj->GetComponent<ShortSwordMinorController>()) currentShortSwords.emplace_back(sword);
    }
  }
  SetSwordsValues();
  OrientateSwords();
}

void ShortSwordSkill::SetSwordsValues() {
  for (auto& sword : currentShortSwords)
    if (sword) sword->SetSwordValues(currentDamage, currentCollisionPushbackDistance);
}

void ShortSwordSkill::OrientateSwords() {
  // The query is a callable that may be unset; that counts as a single sword.
  const bool doubleSword = EventManager::IsDoubleSwordActive && EventManager::IsDoubleSwordActive();
  SceneObject* anchors = (doubleSword ? doubleSwordParentTransform : singleSwordParentTransform).get();
  if (!anchors) return;
  const int slots = anchors->transform().childCount();
  for (std::size_t i = 0; i < currentShortSwords.size(); ++i) {
    ShortSwordMinorController* sword = currentShortSwords[i].get();
    // More swords than anchors is a data fault: the extra ones stay where they are.
    if (!sword || static_cast<int>(i) >= slots) continue;
    const engine::Transform* slot = anchors->transform().GetChild(static_cast<int>(i));
    // Sword i takes the pose of child i, so the order of the anchor's children decides which sword
    // goes where. The pose is copied in world space because the swords hang under a different
    // parent and are not attached to the anchors.
    sword->transform().SetPosition(slot->position());
    sword->transform().SetRotation(slot->rotation());
  }
}

void ShortSwordSkill::OnFrame() {
  if (!arenaCharacterController) return;
  const engine::Quat turn = arenaCharacterController->ReturnSwordmanTransform().rotation();
  // The swords and both anchor sets get the same turn. Copied poses thus stay aligned with their
  // anchors, and a later OrientateSwords reads anchors that already face the right way.
  for (auto* parent : {shortSwordsParentTransform.get(), singleSwordParentTransform.get(),
                       doubleSwordParentTransform.get()})
    if (parent) parent->transform().SetRotation(turn);
}

void ShortSwordSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  GrowOnUpgrade(currentShortSwords.size(), currentEntityAmountMultiplier, [this] { SpawnSword(); }, "Add new sword");
}

void ShortSwordSkill::ResetSkill() {
  SkillScript::ResetSkill();
  currentShortSwords.clear();
}

// Companion -------------------------------------------------------------------------------

void CompanionSkill::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(centralSkillSpeedManager);
}

void CompanionSkill::Initialize() {
  companionSkillSo = dedicatedSkillSo;
  SkillScript::Initialize();
  SpawnCompanion();
}

void CompanionSkill::SpawnCompanion() {
  SceneObject* ring = companionParentTransform.get();
  if (ring && companionSkillSo) {
    FillRing(*this, companionSkillSo->companionPrefab, *ring, currentCompanions, currentEntityAmountMultiplier);
  }
  OrientateCompanies();
}

void CompanionSkill::OrientateCompanies() {
  // The 90 degree offset puts a lone companion a quarter turn from the ring's forward direction,
  // and the raise lifts it 2 units above the ring.
  OrientateRing(companionParentTransform.get(), currentCompanions,
                companionSkillSo ? companionSkillSo->distanceFromPlayer : 0, 90, Vec3(0, 2, 0), false, kOrbRingWarning);
}

void CompanionSkill::CollapseIn() { ScaleRing(companionParentTransform.get(), Vec3(0)); }
void CompanionSkill::InflateOut() { ScaleRing(companionParentTransform.get(), engine::vec::one); }

void CompanionSkill::OnFrame() {
  if (!isEnable) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime < currentCooldown) return;
  // The timer restarts whether or not a shot results, so with no enemy in range the next try comes
  // a full cooldown later.
  StartRoutine(DelayedInstantiate(1));
  tempTime = 0;
}

engine::Routine CompanionSkill::DelayedInstantiate(int amount) {
  for (int i = 0; i < amount; ++i) {
    // No wait before the first shot: an amount of 3 would fire at about 0, 0.1 and 0.2 seconds.
    if (i > 0) co_await engine::WaitForSeconds{0.1f};
    ThrowProjectileToPlayerClosest(gameObject(), currentSpeedMultiplier);
  }
}

void CompanionSkill::ThrowProjectileToPlayerClosest(SceneObject& origin, float) {
  ArenaEnemyController* registry = arenaController ? arenaController->GetCurrentArenaEnemyController() : nullptr;
  if (!registry) return;
  const Vec3 from = origin.transform().position();
  ArenaEnemyBase* closest = nullptr;
  // Starting at infinity lets the first enemy found win; on equal distances the earlier one in the
  // list stays.
  float best = std::numeric_limits<float>::infinity();
  for (ArenaEnemyBase* enemy : registry->GetAllEnemiesList()) {
    if (!enemy) continue;
    const float d = engine::Distance(from, enemy->transform().position());
    if (d < best) {
      best = d;
      closest = enemy;
    }
  }
  // The range is measured from the origin object, not from the companion that fires. An enemy
  // exactly at attackRange is still a target.
  if (!closest || !companionSkillSo || best > companionSkillSo->attackRange) return;
  if (currentCompanions.empty() || !currentCompanions.front()) return;
  // The first companion in the list fires, however many are on the ring. The handle is tested just
  // above because it may have gone null.
  currentCompanions.front()->SpawnProjectile(
      currentDamage, SpinSpeed(centralSkillSpeedManager, currentSpeedMultiplier), &closest->transform());
}

void CompanionSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  GrowOnUpgrade(currentCompanions.size(), currentEntityAmountMultiplier, [this] { SpawnCompanion(); }, "Add new companion");
}

void CompanionSkill::ResetSkill() {
  SkillScript::ResetSkill();
  currentCompanions.clear();
}

// Force field -----------------------------------------------------------------------------

void ForceFieldMajorSkill::Inject(engine::di::Injector& in) {
  in.OptionalField(centralDamageManager);
  in.OptionalField(centralSkillAreaManager);
}

void ForceFieldMajorSkill::Initialize() {
  forceFieldSkillSo = dedicatedSkillSo;
  SkillScript::Initialize();
  // A field that already exists is kept, so a repeated Initialize does not stack a second one;
  // ResetSkill clears the handle and lets a new one be taken.
  if (forceField || !forceFieldSkillSo) return;
  SceneObject* field = TakeBesideSkill(*this, forceFieldSkillSo->forceFieldPrefab, &gameObject());
  if (!field) return;
  forceField = field;
}

void ForceFieldMajorSkill::OnFrame() {
  if (!isEnable) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime < currentCooldown) return;
  Execute();
  tempTime = 0;
}

void ForceFieldMajorSkill::Execute() {
  // UpgradeSkill sizes the visible field with this same calculation, so a change to the radius has
  // to go through AreaRadius in both places to keep sight and effect matched.
  const float radius = AreaRadius(centralSkillAreaManager, currentDamageRadius);
  const int id = gameObject().GetInstanceID();
  for (engine::Collider* c : engine::Physics::OverlapSphere(transform().position(), radius, layerMask)) {
    auto* target = c->gameObject().GetComponent<IArenaDamageable>();
    if (target && centralDamageManager)
      centralDamageManager->DamageToTarget(currentDamage, target, SoundType::ArenaEnemyHitBySkill, id, false, false,
                                           false, 1, false);
  }
  // The pulse shows on the field's ring.
  if (SceneObject* field = forceField.get())
    if (engine::Transform* pulse = field->transform().Find("Pulse")) {
      // A punch swings around the scale it starts from. Without stopping the old one and going
      // back to one, a pulse that interrupts another would take a half-swung size as its base and
      // the ring would drift.
      tween::Kill(pulse);
      pulse->SetLocalScale(engine::vec::one);
      tween::DOPunchScale(*pulse, Vec3(0.3f, 0, 0.3f), 0.4f, 1, 0);
    }
}

void ForceFieldMajorSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SceneObject* field = forceField.get();
  if (!field || !forceFieldSkillSo) return;
  const float r = AreaRadius(centralSkillAreaManager, currentDamageRadius);
  // With a prefab scale of 1 and a radius of 4 the scale is 1 * 4 * 0.5 = 2, and the field is
  // lowered by 0.375 * 2 = 0.75, so the drop grows with the size.
  const Vec3 scale = forceFieldSkillSo->prefabScale * r * 0.5f;
  field->transform().SetLocalScale(scale);
  field->transform().SetLocalPosition({0, -0.375f * scale.x, 0});
}

void ForceFieldMajorSkill::ResetSkill() {
  SkillScript::ResetSkill();
  forceField = nullptr;
}

// Protective bubble -----------------------------------------------------------------------

void ImmunityBubbleSkill::Awake() {
  // OpenTimedImmunity calls this by name through Invoke, so the string must match the one used
  // there.
  RegisterMethod("CollapseIn", [this] { CollapseIn(); });
}

void ImmunityBubbleSkill::Initialize() {
  immunityBubbleSkillSo = dedicatedSkillSo;
  SkillScript::Initialize();
  Execute();
}

void ImmunityBubbleSkill::Execute() {
  if (!immunityBubbleSkillSo) return;
  SceneObject* bubble = Pools(*this).Take(immunityBubbleSkillSo->immunityBubblePrefab, Vec3(0), engine::Identity());
  if (bubble) {
    bubble->SetParent(&gameObject(), true);
    // Centres the bubble on the skill, and so has to come after the parent is set.
    bubble->transform().SetLocalPosition(Vec3(0));
    immunityBubble = bubble;
  }
  // Stands outside the bubble test: immunity starts even if the pool hands out no instance.
  if (arenaCharacterController) arenaCharacterController->SetImmortalStatus(true);
}

void ImmunityBubbleSkill::OnFrame() {
  if (!isEnable) return;
  StepShownHidden(*this, engine::Time::deltaTime());
}

// Immunity ends as the shrinking begins, not when the bubble has disappeared. InflateOut mirrors
// this and grants it from the first moment of growth.
void ImmunityBubbleSkill::CollapseIn() {
  ScaleRing(immunityBubble.get(), Vec3(0));
  if (arenaCharacterController) arenaCharacterController->SetImmortalStatus(false);
}

void ImmunityBubbleSkill::InflateOut() {
  // The bubble object itself is scaled here, not a parent ring, so it has to grow back to the
  // settings' scale; one is the fallback without settings.
  ScaleRing(immunityBubble.get(), immunityBubbleSkillSo ? immunityBubbleSkillSo->prefabScale : engine::vec::one);
  if (arenaCharacterController) arenaCharacterController->SetImmortalStatus(true);
}

void ImmunityBubbleSkill::OpenTimedImmunity(float time) {
  if (!immunityBubble) {
    // Lets the immunity open without Initialize: the settings pointers are filled here because
    // Execute gives up without them.
    skillSo = dedicatedSkillSo;
    typedSkillSo = dedicatedSkillSo;
    immunityBubbleSkillSo = dedicatedSkillSo;
    Execute();
  }
  // After `time` seconds CollapseIn shrinks the bubble and ends the immunity; a time of 3 gives
  // about three seconds of protection.
  Invoke("CollapseIn", time);
}

void ImmunityBubbleSkill::ResetSkill() {
  SkillScript::ResetSkill();
  immunityBubble = nullptr;
  // A reset can come while the bubble is shown, and the character would otherwise stay immortal
  // with no bubble left to collapse.
  if (arenaCharacterController) arenaCharacterController->SetImmortalStatus(false);
}

}  // namespace SkillSystem
