/*
 * Keeps a set of orb holders circling under one rotator object. Activation fills the live holders
 * with fresh orb models and restarts a routine that scales the rotator between full size and zero,
 * while Update turns the rotator independently of that routine. The collision relay of an orb
 * reports what it touches to OnOrbTriggerEnter, which deals orbDamage, a number set beforehand
 * through SetOrbDamage. The on or off state of the orb colliders is kept in orbitDamageEnabled, so
 * it outlives a rebuild of the models.
 */
#include "game/runner/progression/OrbitalOrbController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/combat/TargetContracts.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/VFXManager.h"
#include "game/foundation/CollidableObject.h"
#include "game/foundation/LogHelper.h"

namespace tween = engine::tween;

// Full size is read from this object's own scale, not from the rotator, which the cycle may have
// left shrunk.
void OrbitalOrbController::Awake() { orbInitScale = transform().localScale(); }

void OrbitalOrbController::OnEnable() {
  UpdateOrbPrefab();
  StartOrbAnimCycle();
}

void OrbitalOrbController::UpdateOrbPrefab() {
  if (!orbitalOrbConfig || orbitalOrbConfig->orbPrefab.empty()) {
    LogHelper::Warning("Orb prefab can not be empty or null!", engine::Color::Yellow());
    return;
  }
  for (auto& holder : orbs) {
    engine::SceneObject* h = holder.get();
    if (!h) continue;
    if (!h->children().empty()) world().Destroy(h->children().front().get());
    engine::SceneObject* orb = engine::Templates::Instantiate(world(), orbitalOrbConfig->orbPrefab, h);
    if (!orb) continue;
    orb->transform().SetLocalPosition(engine::Vec3(0));
    orb->transform().SetLocalRotation(engine::Identity());
    orb->transform().SetLocalScale(engine::Vec3(1));
    if (auto* relay = orb->GetComponentInChildren<CollidableObject>(true))
      relay->FunctionOnTriggerEnter.AddListener([this](CollidableObject& co) { OnOrbTriggerEnter(co); });
  }
  // The colliders are new, so the remembered state has to be applied to them again.
  OrbitDamageEnabledToggle(orbitDamageEnabled);
}

void OrbitalOrbController::SetOrbsInitPosition() {
  for (std::size_t i = 0; i < orbs.size(); ++i)
    if (engine::SceneObject* h = orbs[i].get())
      h->transform().SetLocalPosition({0, 0, i % 2 == 0 ? -dstBetweenOrbs : dstBetweenOrbs});
}

void OrbitalOrbController::StartOrbAnimCycle() {
  SetOrbsInitPosition();
  if (engine::SceneObject* rotator = orbsRotatorTr.get()) {
    // A tween left from the previous activation would go on scaling the rotator after the reset
    // below.
    tween::Kill(&rotator->transform());
    rotator->transform().SetLocalScale(orbInitScale);
  }
  if (scaleRoutine) StopRoutine(scaleRoutine);
  scaleRoutine = StartRoutine(ScaleLoopRoutine());
}

// The tweens are not awaited, so both waits count from the start of a tween. With the defaults,
// shrinking starts at 3 s and ends at 3.5 s, growing runs from 5 s to 5.5 s, and the next shrink
// starts at 8 s.
engine::Routine OrbitalOrbController::ScaleLoopRoutine() {
  for (;;) {
    co_await engine::WaitForSeconds{orbsEnableDuration};
    if (engine::SceneObject* rotator = orbsRotatorTr.get())
      tween::DOScale(rotator->transform(), engine::Vec3(0), orbsScalingDuration);
    co_await engine::WaitForSeconds{orbsDisableDuration};
    if (engine::SceneObject* rotator = orbsRotatorTr.get())
      tween::DOScale(rotator->transform(), orbInitScale, orbsScalingDuration);
  }
}

void OrbitalOrbController::Update() {
  engine::SceneObject* rotator = orbsRotatorTr.get();
  if (!rotator) return;
  const engine::Vec3 axis = rotateDirection == RotateDirection::Clockwise ? engine::Vec3(0, 1, 0) : engine::Vec3(0, -1, 0);
  engine::Transform& t = rotator->transform();
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(orbsRotateSpeed), axis));
}

// The product is cut toward zero: a share of 0.25 of 10 damage gives 2, not 2.5. Without a config
// the orbs deal 0.
void OrbitalOrbController::SetOrbDamage(int orbDamageParam) {
  const float share = orbitalOrbConfig ? orbitalOrbConfig->GetBonusDamagePercent() : 0.0f;
  orbDamage = static_cast<int>(std::trunc(share * static_cast<float>(orbDamageParam)));
}

void OrbitalOrbController::OnOrbTriggerEnter(CollidableObject& co) {
  engine::SceneObject* touched = co.CollidedObject.get();
  if (!touched) return;
  // Damage needs an IDamageable, but the effect and the haptics below play for whatever was
  // touched.
  if (auto* target = touched->GetComponent<IDamageable>()) target->TakeDamage(orbDamage);
  if (auto* vfx = VFXManager::Find())
    if (engine::SceneObject* fx =
            vfx->PlayParticle(ParticleType::OrbExplosion, co.transform().position(), engine::Euler(-90, 0, 0), nullptr))
      fx->transform().SetLocalScale(engine::Vec3(1.5f));
  if (auto* haptics = HapticManager::Find()) haptics->Haptic("SwordHit");
  engine::Log::Info("ORB Damage: " + touched->name());
}

void OrbitalOrbController::OrbitDamageEnabledToggle(bool damageEnabledToggle) {
  orbitDamageEnabled = damageEnabledToggle;
  for (auto& holder : orbs)
    if (engine::SceneObject* h = holder.get())
      if (auto* collider = h->GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(damageEnabledToggle);
}
