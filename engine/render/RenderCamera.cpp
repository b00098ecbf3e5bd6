/*
 * Picks the camera a frame is seen through and builds its GL matrices. LiveCamera copies pose and
 * lens into a plain value, so the matrices need no further access to the world.
 */
#include "engine/render/RenderCamera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/core/World.h"

namespace engine::render {

// A point 5 units ahead of the camera has z = 5 before the flip and -5 after it.
Mat4 RenderCamera::View() const {
  Mat4 cameraToWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
  // Our camera space has z forward; GL's eye space has it backward.
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 RenderCamera::Projection(float aspect) const {
  // The projection needs near above zero and far beyond near. Near 0 and far 0 become 0.0001 and
  // 0.0001001.
  float nearPlane = std::max(nearClip, 1e-4f);
  float farPlane = std::max(farClip, nearPlane * 1.001f);
  float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
  return glm::perspective(glm::radians(fov), aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
}

RenderCamera LiveCamera(World& world) {
  camera::Camera* cam = camera::Camera::main(world);
  if (!cam) {
    if (auto* registry = world.FindService<camera::CameraRegistry>()) {
      for (camera::Camera* c : registry->cameras()) {
        if (!c->IsBeingDestroyed()) {
          cam = c;
          break;
        }
      }
    }
  }
  if (!cam) return {};
  RenderCamera r;
  r.position = cam->transform().position();
  r.rotation = cam->transform().rotation();
  r.fieldOfView = cam->lens.fieldOfView;
  r.nearClip = cam->lens.nearClipPlane;
  r.farClip = cam->lens.farClipPlane;
  return r;
}

}  // namespace engine::render
