#pragma once
// What every boss skill and warning indicator shares, and the pools their pieces come from.
//
// A skill attacks only when its Execute is called (hooked by the boss's data to its
// animation's events or its pattern's events, never by the pattern itself); the skill
// pattern reads GetSkillTime to know how long the boss stays in the skill. Every hit goes
// through the arena hit contract with TakeDamage(damage, false, 1, false).
//
// Projectiles are launched by one push. A push given as a force for one physics step would
// give a speed that depends on the step length, which the device's quality tier picks; the
// push is applied as the velocity change that one step of the normal tier gives, so a
// projectile flies as fast on every tier.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Ease.h"

namespace engine {
class Collider;
class Rigidbody;
class World;
}  // namespace engine
class IArenaDamageable;

namespace SkillSystemBoss {

class BossSkillBase : public engine::Component {
 public:
  virtual void Execute() = 0;
  virtual void Stop() {}
  virtual float GetSkillTime() const = 0;
};

// The physics step of the normal quality tier: a launch push gives the velocity change of
// one such step (see above).
inline constexpr float kLaunchPushStep = 0.02f;
// forward * force as one step's push of the normal tier, on whatever tier runs.
void LaunchPush(engine::Rigidbody& body, engine::Vec3 force);

// The layer of the skills' projectiles and areas: they touch neither each other nor the
// enemies' layer, where the bosses are too (and HitTarget passes over any enemy).
inline constexpr int kBossSkillLayer = 20;
void RegisterBossSkillLayer();

// The hit contract of the touched collider's object, when it has one and is not an enemy or
// a boss (their own skills pass through them); null otherwise.
IArenaDamageable* HitTarget(engine::Collider& other);
void HitWithSkill(IArenaDamageable& target, int damage);
// The haptic preset of a skill's hit on the hero.
void PlayRigidImpact();

// The pools of the skills' pieces by template name, one set per world. A template's factory is
// registered once; every taken instance carries the template's name.
class BossSkillPools {
 public:
  using Factory = engine::ObjectPool::Factory;
  explicit BossSkillPools(engine::World& world) : world_(world) {}
  void Register(const std::string& templateName, Factory factory);
  bool Has(const std::string& templateName) const { return pools_.count(templateName) != 0; }
  // Null for an unknown template.
  engine::SceneObject* Take(const std::string& templateName, engine::Vec3 position, engine::Quat rotation);
  void Return(engine::SceneObject* obj);
  engine::ObjectPool* Pool(const std::string& templateName);

 private:
  engine::World& world_;
  std::map<std::string, std::unique_ptr<engine::ObjectPool>, std::less<>> pools_;
};

}  // namespace SkillSystemBoss

// A ground warning: shown by Play for the time the skill takes to strike, hidden on Stop.
class SkillIndicatorBase : public engine::Component {
 public:
  virtual void Play(float playTime) = 0;
  virtual void Stop() = 0;
  void Start() override;
};

// A warning shape whose fill grows from nothing to the shape's size over the play time, then
// hides the indicator.
class FillableIndicator : public SkillIndicatorBase {
 public:
  engine::Handle<engine::SceneObject> backgroundTr;
  engine::Handle<engine::SceneObject> fillableSprite;
  engine::tween::Ease fillEase = engine::tween::Ease::Linear;

  void Play(float playTime) override;
  void Stop() override;
};
