#pragma once
// How a hit reaches a target, in every fight: one sword trigger entry is one TakeDamage call
// with the sword's damage (no cooldown, no repeat while touching); the main sword first hands
// its skill to targets that take it. What the target makes of the hit it reports as a
// HitReport (game/combat/HitReport.h); it never reaches back into whoever dealt it.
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
