#pragma once
// What a camera needs to draw a frame: where it is, where it looks, and its lens.
// Virtual cameras produce one, the brain blends two, the main camera takes the result.
#include "engine/core/Math.h"

namespace engine::camera {

struct Lens {
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
};

struct CameraState {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Lens lens;
};

// w = 0 gives a, w = 1 gives b; rotations take the short way round.
inline CameraState BlendStates(const CameraState& a, const CameraState& b, float w) {
  CameraState out;
  out.position = a.position + (b.position - a.position) * w;
  out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, w));
  out.lens.fieldOfView = LerpUnclamped(a.lens.fieldOfView, b.lens.fieldOfView, w);
  out.lens.nearClipPlane = LerpUnclamped(a.lens.nearClipPlane, b.lens.nearClipPlane, w);
  out.lens.farClipPlane = LerpUnclamped(a.lens.farClipPlane, b.lens.farClipPlane, w);
  return out;
}

}  // namespace engine::camera
