/*
 * Passes swordDamage to whatever enters the trigger; objects without an IDamageable are ignored,
 * so contacts need no filtering beforehand.
 */
#include "game/runner/player/SwordBase.h"

#include "engine/core/SceneObject.h"
#include "game/combat/TargetContracts.h"

void SwordBase::InflictDamage(engine::SceneObject& target) {
  if (auto* damageable = target.GetComponent<IDamageable>()) damageable->TakeDamage(swordDamage);
}

void SwordBase::OnTriggerEnter(engine::Collider& other) { InflictDamage(other.gameObject()); }
