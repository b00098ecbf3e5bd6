#pragma once
// The camera a frame is drawn through, in the engine's conventions (it looks along its
// +Z, +X is screen right, +Y screen up), and the matrices GL needs for it.
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace engine::render {

struct RenderCamera {
  Vec3 position{0, 8, -12};
  Quat rotation = Euler(30, 0, 0);
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;

  // World to GL eye space (looking down -Z).
  Mat4 View() const;
  Mat4 Projection(float aspect) const;
  Mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }
  Vec3 right() const { return rotation * vec::right; }
  Vec3 up() const { return rotation * vec::up; }
  Vec3 forward() const { return rotation * vec::forward; }
};

// The world's main camera (the first enabled one when none is tagged main); the default
// view when the world has no camera at all.
RenderCamera LiveCamera(World& world);

}  // namespace engine::render
