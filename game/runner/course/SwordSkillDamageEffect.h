#pragma once
// The main sword's skill on one target: an ice block (freezing, no damage over time), or a
// fire or lightning particle rising from the target's mesh with a window of damage over
// time. A window already running is neither restarted nor extended; each tick of
// damagePeriod seconds deals damageOverTimeValue, until damageEffectTime has passed.
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/TargetContracts.h"
#include "game/data/SwordAssets.h"

class SwordSkillDamageEffect : public engine::Component {
 public:
  bool isFreezingSkillDamageEffectEnabled = false;
  std::string iceBlock;  // template name
  engine::Handle<engine::SceneObject> iceBlockInitialTarget;
  float iceBlockGenerateSpeed = 0.5f;
  float iceBlockScaleMultiplier = 1.05f;
  engine::Handle<engine::SceneObject> generatedIceBlock;
  bool isFreezingActive = false;
  bool isFiringSkillDamageEffectEnabled = false;
  std::string firingSkillParticlePrefab;
  engine::Handle<engine::SceneObject> firingSkillParticleShapeMeshRenderer;
  engine::Handle<engine::ParticleSystem> generatedFiringSkillParticle;
  bool isFiringActive = false;
  bool isElectricSkillDamageEffectEnabled = false;
  std::string electricSkillParticlePrefab;
  engine::Handle<engine::SceneObject> electricSkillParticleShapeMeshRenderer;
  engine::Handle<engine::ParticleSystem> generatedElectricSkillParticle;
  bool isElectricActive = false;
  float damageTimer = 0;
  engine::RoutineId damageOverTimeRoutine = 0;

  // damageable must outlive the window (it is the target this effect sits on).
  void SwordSkillDamageEffectEnabled(const SwordSkillConfig* config, IDamageable* damageable);
  void StopDamageOverTimeSystem();
  void StopDamageOverTimeSystem(const SwordSkillConfig& config);

 private:
  engine::ParticleSystem* GenerateParticle(const std::string& prefab, engine::SceneObject* meshRenderer);
  void StartWindow(const SwordSkillConfig& config, IDamageable* damageable);
  engine::Routine DamageOverTime(const SwordSkillConfig* config, IDamageable* damageable);
};
