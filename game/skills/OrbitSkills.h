#pragma once
// The skills that act around the hero. Four keep entities beside it, taken from the world's
// skill pools (SkillEntityPools) and kept for the skill object's life (never returned):
//   DamageOrbSkill       orbs on a spinning ring, shown for the life time, hidden for the
//                        cooldown (each switch a 0.6 s scale of the whole ring);
//   RotatingShieldSkill  shields on a spinning ring, facing out, pushing enemies back;
//   ShortSwordSkill      short swords on the anchors of the hero's sword layout (one set for
//                        one sword, one for two), turning with the hero's spinning body;
//   CompanionSkill       companions bobbing on a ring; the first shoots a homing shot at the
//                        closest enemy within attackRange every cooldown.
// Two act on an area: ForceFieldMajorSkill hits every damageable within its radius every
// cooldown; ImmunityBubbleSkill keeps the hero immortal while its bubble is shown, and opens
// a timed bubble for a revive (OpenTimedImmunity).
//
// Rings: n entities stand at the forward vector turned by 360 x i / n degrees (companions
// 90 more, 2 higher) times distanceFromPlayer; a spin is CalculateSpeed(speed) x 10 degrees
// a second. Shown/hidden cycles switch only when their timer strictly exceeds its limit;
// the pulse and the shot fire once their timer reaches the cooldown. All on scaled time.
// Every hit goes through the central damage pipeline; entities take their services from the
// scene's container when they are made.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaContracts.h"
#include "game/skills/SkillScriptBase.h"

class ArenaController;

namespace SkillSystem {

class CentralSkillSpeedManager;
class CentralSkillAreaManager;
class VfxManager;

// Entities --------------------------------------------------------------------------------

class DamageOrbMinorController : public engine::Component, public engine::di::Injectable {
 public:
  IArenaDamagePipeline* centralDamageManager = nullptr;
  VfxManager* vfxManager = nullptr;
  int damage = 0;

  void SetOrbValues(int damageValue) { damage = damageValue; }
  void Inject(engine::di::Injector& in) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class RotatingShieldMinorController : public engine::Component, public engine::di::Injectable {
 public:
  IArenaDamagePipeline* centralDamageManager = nullptr;
  int damage = 0;
  float pushBackForce = 0;

  void SetShieldValues(int damageValue, float force) {
    damage = damageValue;
    pushBackForce = force;
  }
  void Inject(engine::di::Injector& in) override { in.OptionalField(centralDamageManager); }
  void OnTriggerEnter(engine::Collider& other) override;
};

class ShortSwordMinorController : public engine::Component, public engine::di::Injectable {
 public:
  IArenaDamagePipeline* centralDamageManager = nullptr;
  int damage = 0;
  float pushBackForce = 0;

  void SetSwordValues(int damageValue, float force) {
    damage = damageValue;
    pushBackForce = force;
  }
  void Inject(engine::di::Injector& in) override { in.OptionalField(centralDamageManager); }
  void OnTriggerEnter(engine::Collider& other) override;
};

// Homes on its target and bursts there; back to its pool when it has burst or the target is
// gone.
class CompanionProjectileController : public engine::Component, public engine::di::Injectable {
 public:
  VfxManager* vfxManager = nullptr;
  IArenaDamagePipeline* centralDamageManager = nullptr;
  int damage = 0;
  float speed = 0;
  engine::Handle<engine::SceneObject> target;
  bool isOnce = false;  // already burst
  float initialY = 0;

  void Initialize(int damageValue, float speedValue, engine::Transform* targetTransform);
  void Explode();
  void Inject(engine::di::Injector& in) override;
  void Update() override;
};

class CompanionMinorController : public engine::Component {
 public:
  const CompanionSkillSo* companionSkillSo = nullptr;  // set on the template
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SceneObject> projectileSpawnPoint;
  int damage = 0;
  float speed = 0;
  engine::Handle<engine::SceneObject> target;

  // Turns to the target over 0.2 s, then plays "AttackAnim" and launches a shot.
  void SpawnProjectile(int damageValue, float speedValue, engine::Transform* targetTransform);
  // Grows in from nothing.
  void SpawnWithAnim();
  void Start() override;  // the bob starts
};

// Marks the force field's object.
class ForceFieldMinorController : public engine::Component {};

// Skills ----------------------------------------------------------------------------------

class DamageOrbSkill : public SkillScript<DamageOrbSkillSo>, public engine::di::Injectable {
 public:
  engine::di::Container* diContainer = nullptr;
  CentralSkillSpeedManager* centralSkillSpeedManager = nullptr;
  const DamageOrbSkillSo* damageOrbSkillSo = nullptr;
  engine::Handle<engine::SceneObject> damageOrbParentTransform;  // the spinning ring
  std::vector<engine::Handle<DamageOrbMinorController>> currentDamageOrbs;
  float tempLifeTime = 0;
  float tempCooldown = 0;
  bool isInCooldown = false;

  void Initialize() override;
  void OnFrame() override;
  void Execute() override { SpawnOrb(); }
  void UpgradeSkill() override;
  void ResetSkill() override;

  void SpawnOrb();
  void SetOrbsValues();
  void OrientateOrbs();
  void CollapseIn();
  void InflateOut();

  void Inject(engine::di::Injector& in) override;
};

class RotatingShieldSkill : public SkillScript<RotatingShieldSkillSo>, public engine::di::Injectable {
 public:
  engine::di::Container* diContainer = nullptr;
  CentralSkillSpeedManager* centralSkillSpeedManager = nullptr;
  const RotatingShieldSkillSo* rotatingShieldSkillSo = nullptr;
  engine::Handle<engine::SceneObject> rotatingShieldParentTransform;  // the spinning ring
  std::vector<engine::Handle<RotatingShieldMinorController>> currentShields;

  void Initialize() override;
  void OnFrame() override;
  void Execute() override { SpawnShield(); }
  void UpgradeSkill() override;
  void ResetSkill() override;

  void SpawnShield();
  void SetShieldValues();
  void OrientateShields();

  void Inject(engine::di::Injector& in) override;
};

class ShortSwordSkill : public SkillScript<ShortSwordSkillSo>, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;
  engine::di::Container* diContainer = nullptr;
  const ShortSwordSkillSo* shortSwordSkillSo = nullptr;
  engine::Handle<engine::SceneObject> shortSwordsParentTransform;
  // Anchor sets: their children, in order, are the sword slots.
  engine::Handle<engine::SceneObject> singleSwordParentTransform;
  engine::Handle<engine::SceneObject> doubleSwordParentTransform;
  std::vector<engine::Handle<ShortSwordMinorController>> currentShortSwords;

  void Initialize() override;
  void OnFrame() override;
  void Execute() override { SpawnSword(); }
  void UpgradeSkill() override;
  void ResetSkill() override;

  void SpawnSword();
  void SetSwordsValues();
  void OrientateSwords();
  void SecondSwordEnabled() { OrientateSwords(); }
  void SecondSwordDisabled() { OrientateSwords(); }

  void Inject(engine::di::Injector& in) override { in.OptionalField(arenaCharacterController); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Scoped: a skill destroyed without being disabled first leaves no listener behind.
  engine::Connection secondSwordEnabled_;
  engine::Connection secondSwordDisabled_;
};

class CompanionSkill : public SkillScript<CompanionSkillSo>, public engine::di::Injectable {
 public:
  ArenaController* arenaController = nullptr;
  engine::di::Container* diContainer = nullptr;
  CentralSkillSpeedManager* centralSkillSpeedManager = nullptr;
  const CompanionSkillSo* companionSkillSo = nullptr;
  engine::Handle<engine::SceneObject> companionParentTransform;  // the ring
  std::vector<engine::Handle<CompanionMinorController>> currentCompanions;
  float tempTime = 0;

  void Initialize() override;
  void OnFrame() override;
  void Execute() override { SpawnCompanion(); }
  void UpgradeSkill() override;
  void ResetSkill() override;

  void SpawnCompanion();
  void OrientateCompanies();
  void CollapseIn();
  void InflateOut();
  // The shooting routine: amount shots, 0.1 s of game time apart.
  engine::Routine DelayedInstantiate(int amount);
  // The speed argument is not used: the shot reads the skill's current speed.
  void ThrowProjectileToPlayerClosest(engine::SceneObject& origin, float speed);

  void Inject(engine::di::Injector& in) override;
};

class ForceFieldMajorSkill : public SkillScript<ForceFieldSkillSo>, public engine::di::Injectable {
 public:
  IArenaDamagePipeline* centralDamageManager = nullptr;
  CentralSkillAreaManager* centralSkillAreaManager = nullptr;
  engine::di::Container* diContainer = nullptr;
  const ForceFieldSkillSo* forceFieldSkillSo = nullptr;
  engine::Handle<engine::SceneObject> forceField;  // the spawned field object
  float tempTime = 0;
  int layerMask = 0;  // layers searched by the pulse

  void Initialize() override;
  void OnFrame() override;
  void Execute() override;
  void UpgradeSkill() override;
  void ResetSkill() override;

  void Inject(engine::di::Injector& in) override;
};

class ImmunityBubbleSkill : public SkillScript<ImmunityBubbleSkillSo>, public engine::di::Injectable {
 public:
  IArenaHeroImmortality* arenaCharacterController = nullptr;
  engine::di::Container* diContainer = nullptr;
  const ImmunityBubbleSkillSo* immunityBubbleSkillSo = nullptr;
  float tempLifeTime = 0;
  float tempCooldown = 0;
  bool isInCooldown = false;
  engine::Handle<engine::SceneObject> immunityBubble;  // the spawned bubble

  void Initialize() override;
  void OnFrame() override;
  void Execute() override;
  void UpgradeSkill() override { SkillScript::UpgradeSkill(); }
  void ResetSkill() override;

  void CollapseIn();
  void InflateOut();
  // A revive's protection: shows a bubble when there is none, and collapses it after time
  // seconds of game time.
  void OpenTimedImmunity(float time);

  void Inject(engine::di::Injector& in) override { in.OptionalField(arenaCharacterController); }
  void Awake() override;
};

// Registers the six skills by their skill-list names, their entity and shot templates and the
// orb burst effect; idempotent.
void RegisterOrbitSkillTemplates();

}  // namespace SkillSystem
