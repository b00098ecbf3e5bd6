/*
 * All draws advance one static Mersenne Twister, which has a fixed seed until Seed is called, so
 * results depend on the order and number of draws. The sphere and circle methods retry until a
 * point fits and so use a varying number.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937& Gen() {
  static std::mt19937 gen(0x7a11u);
  return gen;
}
// 24 random bits as a float in [0, 1).
float Unit() { return static_cast<float>(Gen()() >> 8) * (1.0f / 16777216.0f); }
}  // namespace

void Random::Seed(std::uint32_t seed) { Gen().seed(seed); }
std::mt19937& Random::Generator() { return Gen(); }

// Dividing by 2^24 - 1 lets the largest draw reach 1, unlike Unit.
float Random::value() { return static_cast<float>(Gen()() >> 8) * (1.0f / 16777215.0f); }

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return min + (max - min) * value();
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The 64-bit difference cannot overflow, even across the full int range. For Range(1, 7) the
  // span is 6, and a draw of 20 gives 1 + 2 = 3.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Gen()() % span));
}

Vec3 Random::insideUnitSphere() {
  for (;;) {
    Vec3 p(Unit() * 2 - 1, Unit() * 2 - 1, Unit() * 2 - 1);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 p(Unit() * 2 - 1, Unit() * 2 - 1);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec3 Random::onUnitSphere() {
  for (;;) {
    Vec3 p = insideUnitSphere();
    float m = glm::length(p);
    if (m > 1e-4f) return p / m;
  }
}

}  // namespace engine
