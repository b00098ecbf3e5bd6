#pragma once
// The one shared random generator; every random choice of the game draws from it,
// so a run started with the same --seed repeats exactly.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // Uniform in [0, 1].
  static float value();
  // Uniform in [min, max] (both ends included); min when max <= min.
  static float Range(float min, float max);
  // Uniform in [min, max) ; min when max <= min.
  static int Range(int min, int maxExclusive);
  static Vec3 insideUnitSphere();
  static Vec2 insideUnitCircle();
  static Vec3 onUnitSphere();
  static std::mt19937& Generator();
};

}  // namespace engine
