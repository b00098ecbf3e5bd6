#pragma once
// Perspective projection between the world and the screen, from explicit camera
// parameters, so any camera component can wrap it.
//
// Conventions (the game's): the camera looks along its +Z axis, +X is screen right and
// +Y screen up. Screen points are pixels with the origin at the bottom left; their z is
// the distance in front of the camera along its forward axis (negative behind it).
// Viewport points are the same in 0..1. ViewProjection() maps the world to clip space
// with depth -1 (near) to 1 (far), for a renderer to draw with the same numbers.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraView {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Vec2 screenSize{1080, 1920};  // pixels

  float aspect() const { return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f; }
  // Position and rotation taken from a transform (world space).
  static CameraView FromTransform(const Transform& t, float fieldOfView, float nearClip, float farClip,
                                  Vec2 screenSize);
};

Mat4 ViewMatrix(const CameraView& cam);        // world -> camera space (x right, y up, z forward)
Mat4 ProjectionMatrix(const CameraView& cam);  // camera space -> clip space
Mat4 ViewProjection(const CameraView& cam);

Vec3 WorldToViewportPoint(const CameraView& cam, Vec3 world);
Vec3 WorldToScreenPoint(const CameraView& cam, Vec3 world);
Vec3 ViewportToWorldPoint(const CameraView& cam, Vec3 viewport);
Vec3 ScreenToWorldPoint(const CameraView& cam, Vec3 screen);
Vec3 ScreenToViewportPoint(const CameraView& cam, Vec3 screen);
Vec3 ViewportToScreenPoint(const CameraView& cam, Vec3 viewport);
// Rays start on the near plane and point away from the camera.
Ray ViewportPointToRay(const CameraView& cam, Vec2 viewport);
Ray ScreenPointToRay(const CameraView& cam, Vec2 screen);

}  // namespace engine
