/*
 * Checks vectors and colours one component at a time with non-fatal gtest expectations, so one
 * call can report several wrong components and the test carries on.
 */
#pragma once
// Component-wise closeness checks for vectors and colours.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace testing_support {

inline void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// One 8-bit colour step is 1/255, about 0.0039, so colours a single step apart fail at this
// tolerance.
inline void ExpectNear(engine::Color actual, engine::Color expected, float eps = 1e-6f) {
  EXPECT_NEAR(actual.r, expected.r, eps);
  EXPECT_NEAR(actual.g, expected.g, eps);
  EXPECT_NEAR(actual.b, expected.b, eps);
  EXPECT_NEAR(actual.a, expected.a, eps);
}

}  // namespace testing_support
