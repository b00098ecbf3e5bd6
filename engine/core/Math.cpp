/*
 * Turns rotations into Euler angles and back from directions, and steps points toward a target,
 * guarding the inputs where the plain formulas would divide by zero or yield NaN.
 */
#include "engine/core/Math.h"

namespace engine {

Vec3 EulerAngles(const Quat& q) {
  // Inverse of qy * qx * qz (rotation matrix R = Ry * Rx * Rz).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  float sx = -m[2][1];
  // Rounding can push the sine just past 1, where asin returns NaN.
  sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = ±90 degrees yaw and roll turn about the same axis, so all of the turn goes into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // Makes -0.0001, wrapped to 359.9999, read as 0.
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  Vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (glm::length(forward) == 0) return Identity();
  Vec3 right = glm::cross(up, forward);
  if (glm::length(right) < 1e-6f) right = glm::cross(Vec3(0, 0, 1) == forward ? Vec3(0, 1, 0) : Vec3(1, 0, 0), forward);
  right = Normalized(right);
  Vec3 u = glm::cross(forward, right);
  glm::mat3 m(right, u, forward);
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
