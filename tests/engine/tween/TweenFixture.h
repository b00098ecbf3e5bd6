#pragma once
// A stepped world for tween tests: frames of a quarter second unless told otherwise, a
// float to tween and a trace of callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

namespace tw = engine::tween;

class TweenTest : public testing_support::WorldTest {
 protected:
  static constexpr float kFrame = 0.25f;
  float value = 0;
  std::vector<std::string> trace;

  void Frame(int frames = 1, float dt = kFrame) { world.Run(frames, dt); }
  // A linear tween of `value` (no ease surprises in timing tests).
  tw::Tween TweenValue(float end, float duration) {
    return tw::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(tw::Ease::Linear);
  }
  tw::Callback Rec(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
  tw::TweenManager& manager() { return world.Service<tw::TweenManager>(); }
};

}  // namespace tween_test
