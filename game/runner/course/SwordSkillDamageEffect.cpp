/*
 * Applies a sword's skill to one target. Freezing grows an ice block, while fire and lightning
 * each attach a particle and share a single damage window, run as a routine over many frames. The
 * active flags keep repeated hits from stacking visuals, and the routine id keeps windows from
 * overlapping. When a window runs out, it stops the particle of the skill that opened it.
 */
#include "game/runner/course/SwordSkillDamageEffect.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

void SwordSkillDamageEffect::SwordSkillDamageEffectEnabled(const SwordSkillConfig* config, IDamageable* damageable) {
  if (!config) return;
  switch (config->swordSkillType) {
    case SwordSkillType::None: return;
    case SwordSkillType::Freezing:
      if (!isFreezingSkillDamageEffectEnabled || isFreezingActive) return;
      if (engine::SceneObject* block = engine::Templates::Instantiate(world(), iceBlock, iceBlockInitialTarget.get())) {
        // The block starts at 0.9 of its own size and grows to an absolute scale: a template of
        // scale 1 goes from 0.9 to 1.05 with the default multiplier.
        block->transform().SetLocalScale(block->transform().localScale() * 0.9f);
        tween::DOScale(block->transform(), iceBlockScaleMultiplier, iceBlockGenerateSpeed).SetEase(tween::Ease::Linear);
        generatedIceBlock = block;
      }
      isFreezingActive = true;
      return;
    case SwordSkillType::Firing:
      if (isFiringSkillDamageEffectEnabled && !isFiringActive) {
        generatedFiringSkillParticle =
            GenerateParticle(firingSkillParticlePrefab, firingSkillParticleShapeMeshRenderer.get());
        isFiringActive = true;
      }
      // Outside the check above, so damage runs even when the particle is disabled or already
      // showing.
      StartWindow(*config, damageable);
      return;
    case SwordSkillType::Electric:
      if (isElectricSkillDamageEffectEnabled && !isElectricActive) {
        generatedElectricSkillParticle =
            GenerateParticle(electricSkillParticlePrefab, electricSkillParticleShapeMeshRenderer.get());
        isElectricActive = true;
      }
      StartWindow(*config, damageable);
      return;
  }
}

engine::ParticleSystem* SwordSkillDamageEffect::GenerateParticle(const std::string& prefab,
                                                                 engine::SceneObject* meshRenderer) {
  // Without a mesh object the particle hangs on this object instead.
  engine::SceneObject* obj = engine::Templates::Instantiate(world(), prefab, meshRenderer ? meshRenderer : &gameObject());
  return obj ? obj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}

void SwordSkillDamageEffect::StartWindow(const SwordSkillConfig& config, IDamageable* damageable) {
  // One id guards both skills: a lightning hit during a fire window can show its particle but
  // opens no second window.
  if (damageOverTimeRoutine) return;
  // The config's address is kept across frames, so the config must outlive the window.
  damageOverTimeRoutine = StartRoutine(DamageOverTime(&config, damageable));
}

engine::Routine SwordSkillDamageEffect::DamageOverTime(const SwordSkillConfig* config, IDamageable* damageable) {
  float tick = 0;
  while (true) {
    // Tested before time is added, so a tick due exactly at the end still lands: a period of 1, an
    // effect time of 3 and frames of 0.25 s deal damage at 1, 2 and 3 s, and the window closes a
    // frame later.
    if (damageTimer >= config->damageEffectTime) {
      damageTimer = 0;
      // Clearing the id lets the next hit open a new window.
      damageOverTimeRoutine = 0;
      StopDamageOverTimeSystem(*config);
      co_return;
    }
    const float dt = world().clock().deltaTime;
    damageTimer += dt;
    tick += dt;
    if (tick >= config->damagePeriod) {
      if (damageable) damageable->TakeDamage(config->damageOverTimeValue);
      // Leftover time is not carried over: a period of 1 with frames of 0.3 s ticks every 1.2 s.
      tick = 0;
    }
    co_await engine::NextFrame{};
  }
}

// Cancels the damage only; particles and active flags belong to the overload below. The timer is
// reset because a leftover value would shorten the next window.
void SwordSkillDamageEffect::StopDamageOverTimeSystem() {
  if (damageOverTimeRoutine) StopRoutine(damageOverTimeRoutine);
  damageOverTimeRoutine = 0;
  damageTimer = 0;
}

void SwordSkillDamageEffect::StopDamageOverTimeSystem(const SwordSkillConfig& config) {
  if (config.swordSkillType == SwordSkillType::Electric) {
    if (auto* p = generatedElectricSkillParticle.get()) p->Stop();
    isElectricActive = false;
  } else if (config.swordSkillType == SwordSkillType::Firing) {
    if (auto* p = generatedFiringSkillParticle.get()) p->Stop();
    isFiringActive = false;
  }
}
