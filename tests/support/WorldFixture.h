#pragma once
// A fresh world stepped by hand at a chosen dt.
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  engine::World world;
  void Step(int frames = 1, float dt = kDt) { world.Run(frames, dt); }
  // Steps until at least `seconds` of scaled time have passed.
  void StepSeconds(float seconds, float dt = kDt) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    world.Run(frames, dt);
  }
};

}  // namespace testing_support
