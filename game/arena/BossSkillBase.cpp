/*
 * Holds what the boss skills share: the launch push, the collision layer setup, the hit filter,
 * the named pools and the warning shape that fills up before a strike. An object's name is the key
 * to its pool, so it must stay unchanged between Take and Return. A template has to be registered
 * before its first Take, which gives null otherwise.
 */
#include "game/arena/BossSkillBase.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaContracts.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/feedback/HapticManager.h"

namespace SkillSystemBoss {

// With a mass of 2, a force of 10 adds 10 * 0.02 / 2 = 0.1 units per second. A mass of zero or
// less counts as 1, which keeps the division valid.
void LaunchPush(engine::Rigidbody& body, engine::Vec3 force) {
  const float mass = body.mass() > 0 ? body.mass() : 1.f;
  body.AddForce(force * (kLaunchPushStep / mass), engine::ForceMode::VelocityChange);
}

void RegisterBossSkillLayer() {
  engine::LayerMask::SetLayerName(kBossSkillLayer, "BossSkill");
  engine::Physics::IgnoreLayerCollision(kBossSkillLayer, kBossSkillLayer);
  engine::Physics::IgnoreLayerCollision(kBossSkillLayer, kArenaEnemyLayer);
}

IArenaDamageable* HitTarget(engine::Collider& other) {
  engine::SceneObject& obj = other.gameObject();
  // The enemy test climbs the parents, so a collider on an enemy's child object is passed over
  // too, while the hit contract must sit on the touched object itself.
  if (obj.GetComponentInParent<ArenaEnemyBase>(true)) return nullptr;
  return obj.GetComponent<IArenaDamageable>();
}

void HitWithSkill(IArenaDamageable& target, int damage) { target.TakeDamage(damage, false, 1, false); }

void PlayRigidImpact() {
  if (HapticManager* haptics = HapticManager::Find()) haptics->Haptic("RigidImpact");
}

void BossSkillPools::Register(const std::string& templateName, Factory factory) {
  if (Has(templateName)) return;
  auto named = [templateName, factory = std::move(factory)](engine::World& world) {
    engine::SceneObject* obj = factory(world);
    if (obj) obj->SetName(templateName);
    return obj;
  };
  pools_.emplace(templateName, std::make_unique<engine::ObjectPool>(world_, std::move(named)));
}

engine::ObjectPool* BossSkillPools::Pool(const std::string& templateName) {
  auto it = pools_.find(templateName);
  return it == pools_.end() ? nullptr : it->second.get();
}

engine::SceneObject* BossSkillPools::Take(const std::string& templateName, engine::Vec3 position,
                                          engine::Quat rotation) {
  engine::ObjectPool* pool = Pool(templateName);
  if (!pool) return nullptr;
  engine::SceneObject* obj = pool->Get(position, rotation);
  if (obj) obj->SetName(templateName);
  return obj;
}

void BossSkillPools::Return(engine::SceneObject* obj) {
  if (!obj) return;
  // An object whose name matches no pool is left as it is.
  if (engine::ObjectPool* pool = Pool(obj->name())) pool->Release(obj);
}

}  // namespace SkillSystemBoss

void SkillIndicatorBase::Start() { gameObject().SetActive(false); }

void FillableIndicator::Play(float playTime) {
  engine::SceneObject* fill = fillableSprite.get();
  engine::SceneObject* background = backgroundTr.get();
  if (!fill || !background) return;
  // A fill still growing from an earlier Play is dropped first, so that two tweens do not scale
  // the same shape.
  engine::tween::Kill(&fill->transform());
  gameObject().SetActive(true);
  fill->transform().SetLocalScale(engine::Vec3{0});
  // The tween may end after the indicator is gone, hence a handle that is tested before use.
  engine::Handle<engine::SceneObject> self(&gameObject());
  engine::tween::DOScale(fill->transform(), background->transform().localScale(), playTime)
      .SetEase(fillEase)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
}

void FillableIndicator::Stop() {
  if (engine::SceneObject* fill = fillableSprite.get()) engine::tween::Kill(&fill->transform());
  gameObject().SetActive(false);
}
