/*
 * Turns trigger contacts into damage: OnTriggerEnter looks for a damageable on the touched object
 * or its parents and calls the virtual InflictDamage, which the player's sword sends through the
 * central pipeline when one was injected. Awake gathers the physics parts, then Start sets damage
 * and length from the sword data. Drop and ReCollect are opposites and must switch the same state:
 * canTakeDamage, the parent, the rigidbody's mode and the collider's trigger flag.
 */
#include "game/arena/ArenaPlayerSword.h"

#include "engine/core/SceneObject.h"
#include "game/combat/HitReport.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/hub/ArenaSwordData.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/HubUpgradeManager.h"

void ArenaSwordBase::Inject(engine::di::Injector& in) { in.OptionalField(hubUpgradeManager); }

void ArenaSwordBase::OnTriggerEnter(engine::Collider& other) {
  auto* target = other.gameObject().GetComponentInParent<IArenaDamageable>(true);
  if (target) InflictDamage(target);
}

void ArenaSwordBase::InflictDamage(IArenaDamageable* target) {
  if (target) target->TakeDamage(damageValue, true, 1, true);
}

void ArenaPlayerSword::Inject(engine::di::Injector& in) {
  ArenaSwordBase::Inject(in);
  in.OptionalField(centralDamageManager);
}

void ArenaPlayerSword::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!swordCollider) swordCollider = GetComponent<engine::Collider>();
  if (swordCollider) swordCollider->SetEnabled(true);
  remoteDamageMultiplier = ArenaCharacterBaseDamageMultiplier();
}

void ArenaPlayerSword::Start() {
  if (!arenaSwordData) return;
  damageValue = ArenaSwordDamage(*arenaSwordData, hubUpgradeManager);
  // A length boost of 2 with a lengthMultiplier of 0.1 gives 1 + 0.2 = 1.2; no boost gives 1.
  const float length = 1 + arenaSwordData->GetCurrentLengthUpgradeBoost() * arenaSwordData->lengthMultiplier;
  transform().SetLocalScale(engine::Vec3(length));
}

void ArenaPlayerSword::InflictDamage(IArenaDamageable* target) {
  if (!canTakeDamage || !target) return;
  const int id = gameObject().GetInstanceID();
  // Without a pipeline the hit still lands, as the same plain TakeDamage call the base class
  // makes.
  if (centralDamageManager) {
    centralDamageManager->DamageToTarget(damageValue, target, SoundType::ArenaEnemyHitBySword, id, true, true, true, 1,
                                         true);
    return;
  }
  target->TakeDamage(damageValue, true, 1, true);
}

void ArenaPlayerSword::Drop() {
  // Enough by itself to stop damage: InflictDamage tests it before anything else, whatever the
  // collider still reports.
  canTakeDamage = false;
  gameObject().SetParent(nullptr, true);
  if (rb) {
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
  }
  if (swordCollider) swordCollider->SetIsTrigger(false);
}

void ArenaPlayerSword::ReCollect(engine::Transform& parent) {
  canTakeDamage = true;
  gameObject().SetParent(&parent.gameObject(), false);
  // Zeroed after the re-parenting, because these values are relative to the new parent; the scale
  // from Start is not rewritten here.
  transform().SetLocalPosition(engine::Vec3(0));
  transform().SetLocalEulerAngles(engine::Vec3(0));
  if (rb) {
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
  }
  if (swordCollider) swordCollider->SetIsTrigger(true);
}
