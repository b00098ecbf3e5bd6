/*
 * Builds a list of offsets that shrink to zero, then plays them as one tween that adds the current
 * offset to a start value. Punch and Shake differ in how they make the list; both hand it through
 * MakeAroundStart to MakeOffsetPath and register the resulting core. The offsets are fixed at
 * creation, while the start value is read by the core's capture callback.
 */
#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine::tween {
namespace detail {
namespace {

int WaypointCount(float duration, int vibrato) {
  // The product is truncated: vibrato 10 over 0.55 gives 5. At least two waypoints keep the
  // divisor in Fade above zero.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Linear fade from 1 at the first waypoint to 0 at the last.
float Fade(int k, int n) { return 1 - static_cast<float>(k) / static_cast<float>(n - 1); }

Vec3 Perpendicular(Vec3 v) {
  // A cross product with a nearly parallel axis would be close to zero, so up replaces right when
  // v lies mostly along x.
  Vec3 axis = std::fabs(v.x) < 0.9f ? vec::right : vec::up;
  return Normalized(glm::cross(v, axis));
}

}  // namespace

std::vector<Vec3> PunchWaypoints(Vec3 punch, float duration, int vibrato, float elasticity) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  const int n = WaypointCount(duration, vibrato);
  std::vector<Vec3> w(n, Vec3(0));
  for (int k = 0; k < n - 1; ++k) {
    float amount = Fade(k, n);
    // With n = 5 and elasticity 0.5 the factors are 1, -0.375, 0.5, -0.125, and the untouched last
    // entry stays 0.
    w[k] = k % 2 == 0 ? punch * amount : -punch * amount * elasticity;
  }
  return w;
}

std::vector<Vec3> ShakeWaypoints(Vec3 strength, float duration, int vibrato, float randomness) {
  const int n = WaypointCount(duration, vibrato);
  std::vector<Vec3> w(n, Vec3(0));
  Vec3 dir = Random::onUnitSphere();
  for (int k = 0; k < n - 1; ++k) {
    if (k > 0) {
      float angle = glm::radians(Random::Range(-randomness, randomness));
      Vec3 axis = glm::cross(dir, Random::onUnitSphere());
      // Two nearly parallel directions give a cross product too short to normalize reliably.
      axis = glm::length(axis) > 1e-4f ? glm::normalize(axis) : Perpendicular(dir);
      // The axis is perpendicular to dir, so the reversed direction turns by exactly angle; with
      // randomness 0 the shake stays on one line.
      dir = glm::angleAxis(angle, axis) * -dir;
    }
    w[k] = dir * strength * Fade(k, n);
  }
  return w;
}

std::shared_ptr<TweenCore> MakeOffsetPath(std::vector<Vec3> waypoints, std::function<void()> capture,
                                          std::function<void(Vec3)> apply, float duration) {
  auto path = [w = std::move(waypoints), apply = std::move(apply)](const TweenCore& core, const Progress& p) {
    const int n = static_cast<int>(w.size());
    if (n == 0 || p.u <= 0 || p.u >= 1) return apply(Vec3(0));  // exactly the start at both ends
    const float scaled = p.u * static_cast<float>(n);
    // With n = 5, u = 0.5 gives scaled = 2.5, halfway through the swing from w[1] to w[2]. The min
    // keeps i in range should the product round up to n.
    const int i = std::min(n - 1, static_cast<int>(scaled));
    const Vec3 from = i == 0 ? Vec3(0) : w[i - 1];
    apply(from + (w[i] - from) * core.EaseAt(scaled - static_cast<float>(i)));
  };
  auto core = std::make_shared<FunctionTween>(
      [capture = std::move(capture)](const TweenCore&) {
        capture();
        return 0.0f;
      },
      std::move(path));
  core->duration = std::max(0.0f, duration);
  return core;
}

std::shared_ptr<TweenCore> MakeAroundStart(std::vector<Vec3> waypoints, std::function<Vec3()> getter,
                                           std::function<void(Vec3)> setter, float duration) {
  // Shared by both callbacks, which outlive this call: capture writes the start here and apply
  // adds each offset to it.
  auto start = std::make_shared<Vec3>(0);
  return MakeOffsetPath(
      std::move(waypoints), [start, getter = std::move(getter)] { *start = getter(); },
      [start, setter = std::move(setter)](Vec3 offset) { setter(*start + offset); }, duration);
}

}  // namespace detail

Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration,
            int vibrato, float elasticity) {
  return detail::Register(
      detail::MakeAroundStart(detail::PunchWaypoints(punch, duration, vibrato, elasticity), std::move(getter),
                              std::move(setter), duration));
}

Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, Vec3 strength,
            int vibrato, float randomness) {
  return detail::Register(
      detail::MakeAroundStart(detail::ShakeWaypoints(strength, duration, vibrato, randomness),
                              std::move(getter), std::move(setter), duration));
}

}  // namespace engine::tween
