#pragma once
// An obstacle for navigation agents: a box of `size` or an upright capsule of `radius`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::nav {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public Component {
 public:
  NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
  Vec3 center{0};
  Vec3 size{1, 1, 1};   // box
  float radius = 0.5f;  // capsule
  float height = 2;     // capsule
};

}  // namespace engine::nav
