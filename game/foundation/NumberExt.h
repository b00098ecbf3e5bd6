#pragma once
// Number helpers: a linear remap between ranges and a random sign.
#include "engine/core/Random.h"

namespace TarnwickExtensionMethods {
namespace FloatExt {

// No clamping: values outside the first range map outside the second.
inline float LinearRemap(float value, float valueRangeMin, float valueRangeMax, float newRangeMin,
                         float newRangeMax) {
  return (value - valueRangeMin) / (valueRangeMax - valueRangeMin) * (newRangeMax - newRangeMin) +
         newRangeMin;
}

}  // namespace FloatExt

namespace IntExt {

// Negated when a draw in [0, 1] falls below negativeProbability. The most negative
// int negates to itself (two's complement wrap), as it has no positive counterpart.
inline int WithRandomSign(int value, float negativeProbability = 0.5f) {
  if (engine::Random::value() >= negativeProbability) return value;
  return static_cast<int>(0u - static_cast<unsigned>(value));
}

}  // namespace IntExt
}  // namespace TarnwickExtensionMethods
