#pragma once
// A road enemy: a counted obstacle that reports each hit it survives to the combo manager
// (white, counted for the combo) and falls when its health is gone. The killing hit is not
// reported.
#include "game/runner/course/CountObstacleBase.h"

class Enemy : public CountObstacleBase {
 public:
  engine::Handle<engine::SceneObject> model;

  void TakeDamage(int damageAmount) override;
  void Death() override;
};
