/*
 * Converts between world, viewport and clip space for a camera looking down its local +Z.
 * WorldToViewport and ViewportToWorld are inverses of each other in front of the camera, so a
 * change to one needs the matching change in the other.
 */
#include "engine/camera/Projection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::camera {
namespace {
// Half extents of the view at distance 1 in front of the camera.
Vec2 HalfExtents(const Lens& lens, float aspect) {
  float h = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
  return {h * aspect, h};
}
}  // namespace

Mat4 ViewMatrix(Vec3 position, Quat rotation) {
  Mat4 cameraToWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
  // The flip comes after the inverse, so it negates view-space z: a point 5 in front ends at z =
  // -5, as glm::perspective expects.
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 ProjectionMatrix(const Lens& lens, float aspect) {
  return glm::perspective(glm::radians(lens.fieldOfView), aspect, lens.nearClipPlane, lens.farClipPlane);
}

Vec3 WorldToViewport(const CameraState& camera, float aspect, Vec3 world) {
  Vec3 local = glm::inverse(camera.rotation) * (world - camera.position);
  Vec2 half = HalfExtents(camera.lens, aspect);
  // A point on the camera plane has no image; keep the numbers finite.
  float z = std::fabs(local.z) < 1e-6f ? (local.z < 0 ? -1e-6f : 1e-6f) : local.z;
  // With a 90 degree lens and aspect 1, local (1, 0, 2) gives x = 0.5 + 0.5 * 1 / 2 = 0.75. The
  // returned z is the real distance, not the clamped divisor.
  return {0.5f + 0.5f * local.x / (z * half.x), 0.5f + 0.5f * local.y / (z * half.y), local.z};
}

Vec3 ViewportToWorld(const CameraState& camera, float aspect, Vec3 viewport) {
  Vec2 half = HalfExtents(camera.lens, aspect);
  float z = viewport.z;
  Vec3 local((viewport.x * 2 - 1) * half.x * z, (viewport.y * 2 - 1) * half.y * z, z);
  return camera.position + camera.rotation * local;
}

Ray ViewportToRay(const CameraState& camera, float aspect, Vec2 viewport) {
  Vec2 half = HalfExtents(camera.lens, aspect);
  // z is 1 here, so scaling by the near distance lands exactly on the near plane; normalizing
  // first would fall short off centre.
  Vec3 dirLocal((viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, 1);
  Ray ray;
  ray.origin = camera.position + camera.rotation * (dirLocal * camera.lens.nearClipPlane);
  ray.direction = glm::normalize(camera.rotation * dirLocal);
  return ray;
}

}  // namespace engine::camera
