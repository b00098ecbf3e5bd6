/*
 * Converts points between world, viewport and screen space and builds the camera matrices, all
 * from the values in one CameraView. Screen conversions pass through viewport space, and rays come
 * from unprojecting two depths. The point functions apply the field of view themselves instead of
 * using ProjectionMatrix, so a change of convention has to be made in both.
 */
#include "engine/ui/Projection.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {
float TanHalfFov(const CameraView& cam) { return std::tan(glm::radians(cam.fieldOfView) * 0.5f); }
}  // namespace

CameraView CameraView::FromTransform(const Transform& t, float fieldOfView, float nearClip, float farClip,
                                     Vec2 screenSize) {
  CameraView v;
  v.position = t.position();
  v.rotation = t.rotation();
  v.fieldOfView = fieldOfView;
  v.nearClipPlane = nearClip;
  v.farClipPlane = farClip;
  v.screenSize = screenSize;
  return v;
}

Mat4 ViewMatrix(const CameraView& cam) {
  // Normalizing keeps a rotation that has drifted from unit length from distorting the view.
  Mat4 camToWorld = glm::translate(Mat4(1), cam.position) * glm::mat4_cast(glm::normalize(cam.rotation));
  return glm::inverse(camToWorld);
}

Mat4 ProjectionMatrix(const CameraView& cam) {
  // Left-handed: +Z is forward in camera space.
  return glm::perspectiveLH_NO(glm::radians(cam.fieldOfView), cam.aspect(), cam.nearClipPlane,
                               cam.farClipPlane);
}

Mat4 ViewProjection(const CameraView& cam) { return ProjectionMatrix(cam) * ViewMatrix(cam); }

Vec3 WorldToViewportPoint(const CameraView& cam, Vec3 world) {
  Vec3 c = Vec3(ViewMatrix(cam) * Vec4(world, 1));
  float t = TanHalfFov(cam);
  // A point level with the camera has no projection; it reads as the viewport centre instead of
  // dividing by zero.
  if (std::fabs(c.z) < 1e-7f || t <= 0) return {0.5f, 0.5f, c.z};
  // At 90 degrees and aspect 1, camera-space (1, 0, 2) gives nx 0.5, so viewport x 0.75. A
  // negative z mirrors x and y, so callers must check z.
  float nx = c.x / (c.z * t * cam.aspect());
  float ny = c.y / (c.z * t);
  return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, c.z};
}

Vec3 WorldToScreenPoint(const CameraView& cam, Vec3 world) {
  return ViewportToScreenPoint(cam, WorldToViewportPoint(cam, world));
}

Vec3 ViewportToWorldPoint(const CameraView& cam, Vec3 viewport) {
  float t = TanHalfFov(cam);
  float z = viewport.z;
  Vec3 c{(viewport.x * 2 - 1) * z * t * cam.aspect(), (viewport.y * 2 - 1) * z * t, z};
  return cam.position + glm::normalize(cam.rotation) * c;
}

Vec3 ScreenToWorldPoint(const CameraView& cam, Vec3 screen) {
  return ViewportToWorldPoint(cam, ScreenToViewportPoint(cam, screen));
}

Vec3 ScreenToViewportPoint(const CameraView& cam, Vec3 screen) {
  // Sizes below one pixel count as one, keeping the division finite.
  Vec2 s = glm::max(cam.screenSize, Vec2(1));
  return {screen.x / s.x, screen.y / s.y, screen.z};
}

Vec3 ViewportToScreenPoint(const CameraView& cam, Vec3 viewport) {
  return {viewport.x * cam.screenSize.x, viewport.y * cam.screenSize.y, viewport.z};
}

Ray ViewportPointToRay(const CameraView& cam, Vec2 viewport) {
  Vec3 nearPoint = ViewportToWorldPoint(cam, Vec3(viewport, cam.nearClipPlane));
  // One unit deeper along the same line of sight, enough to give the direction.
  Vec3 farPoint = ViewportToWorldPoint(cam, Vec3(viewport, cam.nearClipPlane + 1));
  return {nearPoint, Normalized(farPoint - nearPoint)};
}

Ray ScreenPointToRay(const CameraView& cam, Vec2 screen) {
  Vec3 v = ScreenToViewportPoint(cam, Vec3(screen, 0));
  return ViewportPointToRay(cam, Vec2(v));
}

}  // namespace engine
