#include "engine/camera/CameraBlend.h"

namespace engine::camera {
namespace {
// Cubic from 0 to 1 with slope s0 at the start and s1 at the end.
float Hermite(float t, float s0, float s1) {
  float t2 = t * t, t3 = t2 * t;
  return (t3 - 2 * t2 + t) * s0 + (-2 * t3 + 3 * t2) + (t3 - t2) * s1;
}
constexpr float kBrisk = 1.5f;
constexpr float kSteep = 3.0f;
}  // namespace

float BlendWeight(BlendStyle style, float t) {
  t = Clamp01(t);
  switch (style) {
    case BlendStyle::Cut:
      return 1;
    case BlendStyle::EaseInOut:
      return Hermite(t, 0, 0);
    case BlendStyle::EaseIn:
      return Hermite(t, kBrisk, 0);
    case BlendStyle::EaseOut:
      return Hermite(t, 0, kBrisk);
    case BlendStyle::HardIn:
      return Hermite(t, 0, kSteep);
    case BlendStyle::HardOut:
      return Hermite(t, kSteep, 0);
    case BlendStyle::Linear:
      return t;
  }
  return t;
}

}  // namespace engine::camera
