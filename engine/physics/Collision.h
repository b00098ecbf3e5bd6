#pragma once
// One contact between two solid colliders, as seen from one side: the other collider.
#include "engine/physics/Collider.h"

namespace engine {

class Collision {
 public:
  explicit Collision(Collider& other) : collider_(&other) {}
  Collider& collider() const { return *collider_; }
  SceneObject& gameObject() const { return collider_->gameObject(); }

 private:
  Collider* collider_;
};

}  // namespace engine
