#pragma once
// The integer rules of the skills' percentages: products in 64 bits, divisions truncating
// toward zero, results held in the int range (a tuned value can never wrap a hit around).
#include <cmath>
#include <cstdint>
#include <limits>

namespace SkillSystem {

inline int ClampToInt(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

// Truncated toward zero; NaN reads as 0.
inline int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// value x (100 + percentage) / 100.
inline int ApplyPercentage(int value, int percentage) {
  return ClampToInt(static_cast<std::int64_t>(value) * (100 + static_cast<std::int64_t>(percentage)) / 100);
}

// value x percentage / 100.
inline int PercentOf(int value, int percentage) {
  return ClampToInt(static_cast<std::int64_t>(value) * percentage / 100);
}

inline int SaturatingMul(int value, int factor) { return ClampToInt(static_cast<std::int64_t>(value) * factor); }

}  // namespace SkillSystem
