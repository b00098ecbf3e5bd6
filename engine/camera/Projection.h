#pragma once
// Perspective projection for our axis conventions (Y up, +Z forward, +X right).
// Viewport coordinates run 0..1 from the bottom left; screen coordinates are the
// same in pixels. The z of a projected point is its distance in front of the camera
// along the view direction (negative behind it).
#include "engine/camera/CameraState.h"

namespace engine::camera {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// World to view space in the usual right-handed form (the camera looks down -Z),
// so the result pairs with ProjectionMatrix for drawing.
Mat4 ViewMatrix(Vec3 position, Quat rotation);
Mat4 ProjectionMatrix(const Lens& lens, float aspect);

Vec3 WorldToViewport(const CameraState& camera, float aspect, Vec3 world);
Vec3 ViewportToWorld(const CameraState& camera, float aspect, Vec3 viewport);
// From the near plane through the viewport point.
Ray ViewportToRay(const CameraState& camera, float aspect, Vec2 viewport);

}  // namespace engine::camera
