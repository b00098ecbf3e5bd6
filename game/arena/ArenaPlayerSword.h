#pragma once
// The arena hero's sword. Its damage is taken once, on its first frame, so an upgrade bought in
// the hub counts from the next visit:
//   damageValue = remote multiplier (arenaGeneralConfig.arenaCharacterBaseDamageMultiplier when
//   above 0, else 1) x (sword's initial damage + the hero's base damage + the sword's damage
//   upgrades + the "ARENA_DAMAGE" upgrade), truncated;
// its length: local scale (1 + the sword's length upgrades x lengthMultiplier) on every axis.
// Every enemy it touches while it may hit goes through the central damage pipeline (power-up
// percentage, critical roll, life steal, the number on screen). A dropped sword deals nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/ArenaContracts.h"

class HubUpgradeManager;
struct ArenaSwordData;

class ArenaSwordBase : public engine::Component, public engine::di::Injectable {
 public:
  HubUpgradeManager* hubUpgradeManager = nullptr;  // from the container
  int damageValue = 0;

  virtual void InflictDamage(IArenaDamageable* target);
  void SetDamageValue(int value) { damageValue = value; }

  void Inject(engine::di::Injector& in) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class ArenaPlayerSword : public ArenaSwordBase {
 public:
  IArenaDamagePipeline* centralDamageManager = nullptr;  // from the container
  const ArenaSwordData* arenaSwordData = nullptr;
  bool canTakeDamage = true;
  engine::Handle<engine::Rigidbody> rb;
  engine::Handle<engine::Collider> swordCollider;
  float remoteDamageMultiplier = 1;

  void InflictDamage(IArenaDamageable* target) override;
  void Drop();
  void ReCollect(engine::Transform& parent);
  int GetDamageValue() const { return damageValue; }
  const ArenaSwordData* GetArenaSwordData() const { return arenaSwordData; }

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void Start() override;
};
