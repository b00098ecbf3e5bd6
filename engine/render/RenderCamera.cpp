#include "engine/render/RenderCamera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

Mat4 RenderCamera::View() const {
  Mat4 cameraToWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
  // Our camera space has z forward; GL's eye space has it backward.
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 RenderCamera::Projection(float aspect) const {
  float nearPlane = std::max(nearClip, 1e-4f);
  float farPlane = std::max(farClip, nearPlane * 1.001f);
  float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
  return glm::perspective(glm::radians(fov), aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
}

}  // namespace engine::render
