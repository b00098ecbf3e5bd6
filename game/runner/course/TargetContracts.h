#pragma once
// How the runner's swords, pickups and conveyor meet the course: one sword trigger entry is
// one TakeDamage call with the sword's damage (no cooldown, no repeat while touching); the
// main sword first hands its skill to targets that take it.
#include "engine/core/Math.h"

struct SwordSkillConfig;

class IDamageable {
 public:
  virtual void TakeDamage(int damageAmount) = 0;
  // Where a damage number for this target is shown.
  virtual engine::Vec3 GetDamageFeedbackPos() = 0;

 protected:
  ~IDamageable() = default;
};

class ISwordSkillDamageable {
 public:
  // config may be null (a main sword without a skill).
  virtual void SetSwordSkillDamageEffect(const SwordSkillConfig* swordSkillConfig) = 0;

 protected:
  ~ISwordSkillDamageable() = default;
};

class ICollectable {
 public:
  // Pays the pickup's value and removes it.
  virtual void OnCollected() = 0;

 protected:
  ~ICollectable() = default;
};

class ITransportable {
 public:
  virtual void MoveToConveyor() = 0;
  virtual void OnTransportationFinished() = 0;
  virtual void CanCollect() = 0;

 protected:
  ~ITransportable() = default;
};
