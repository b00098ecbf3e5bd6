#pragma once
// Every runner sword: an integer damage that, on each trigger entry, hits the touched
// object once through IDamageable (on that object itself, not its parents or children).
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class SwordBase : public engine::Component {
 public:
  int swordDamage = 0;

  void InflictDamage(engine::SceneObject& target);
  int GetDamage() const { return swordDamage; }
  void OnTriggerEnter(engine::Collider& other) override;
};
