#pragma once
// The arena's damage numbers: each hit's number rises where the hit was reported (over the
// enemy), in world space.
#include "engine/core/Connection.h"
#include "game/combat/DamageNumbers.h"

class ArenaDamageNumbers : public combat::DamageNumbers {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  engine::Transform* NumberParent() override { return nullptr; }
  float NumberDepth() override { return lastZ_; }
  float OverTimeCentreX() override { return lastX_; }

 private:
  engine::Connection where_;
  float lastZ_ = 0;
  float lastX_ = 0;
};
