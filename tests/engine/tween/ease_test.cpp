/*
 * Checks the easing functions by sampling them directly, without a world, then checks custom eases
 * on running tweens. The direct tests cover the built-in curves at their ends, middles and
 * mirrored points, the conversion between eases and names, and Curve interpolation between keys.
 * The CustomEaseTest cases then step tweens to show that a function or a Curve takes the place of
 * the enum ease, and that the setting made last wins.
 */
#include <cmath>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using tw::Ease;

struct EaseCase {
  Ease ease;
  float half;  // value at t = 0.5
};

// The ends are compared exactly, because a tween lands on its end value only if the ease gives
// precisely 1. The middles allow for rounding; for example InQuint gives 0.5^5 = 0.03125 and
// InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375.
TEST(EaseTest, EndsAreExactAndMidpointsMatchTheCurves) {
  const float sqrtHalf = std::sqrt(0.5f);
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::Unset, 0.75f},  // the default: OutQuad
      {Ease::InSine, 1 - sqrtHalf},
      {Ease::OutSine, sqrtHalf},
      {Ease::InOutSine, 0.5f},
      {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},
      {Ease::InQuart, 0.0625f},
      {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},
      {Ease::InQuint, 0.03125f},
      {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},
      {Ease::InExpo, 0.03125f},
      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},
      {Ease::InCirc, 1 - std::sqrt(0.75f)},
      {Ease::OutCirc, std::sqrt(0.75f)},
      {Ease::InOutCirc, 0.5f},
      {Ease::InElastic, -0.015625f},
      {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f},
      {Ease::InBack, -0.0876975f},
      {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},
      {Ease::InBounce, 0.234375f},
      {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(tw::EaseName(c.ease)));
    EXPECT_EQ(tw::Evaluate(c.ease, 0), 0.0f);
    EXPECT_EQ(tw::Evaluate(c.ease, 1), 1.0f);
    EXPECT_NEAR(tw::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    // Progress outside 0 to 1 is clamped, even for Back and Elastic eases, whose values overshoot
    // inside the range.
    EXPECT_EQ(tw::Evaluate(c.ease, -1), 0.0f);
    EXPECT_EQ(tw::Evaluate(c.ease, 2), 1.0f);
  }
}

// The second half must be the first half turned about the centre: f(t) = 1 - f(1 - t). For
// InOutQuad, f(0.1) = 0.02 and f(0.9) = 0.98.
TEST(EaseTest, InOutEasesAreSymmetric) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutCirc,
                 Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic}) {
    SCOPED_TRACE(std::string(tw::EaseName(e)));
    for (float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(tw::Evaluate(e, t), 1 - tw::Evaluate(e, 1 - t), 1e-5f);
  }
}

TEST(EaseTest, NamesRoundTrip) {
  // Walks the enum by its integer values, so it relies on them having no gaps up to InOutBounce.
  // An ease placed after InOutBounce would not be reached; the bound has to move with it.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(tw::ParseEase(tw::EaseName(e)), e);
  }
  EXPECT_EQ(tw::ParseEase("OutBack"), Ease::OutBack);
  // Names are case sensitive, and an unknown one gives an empty optional rather than a default
  // ease.
  EXPECT_FALSE(tw::ParseEase("outback").has_value());
}

TEST(CurveTest, HermiteKeysAndHeldEnds) {
  tw::Curve line = tw::Curve::Linear();
  EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);
  // Flat tangents give a smoothstep between the keys; outside them the end values hold.
  tw::Curve smooth({{2, 10, 0, 0}, {0, 0, 0, 0}});  // keys sorted on construction
  EXPECT_FLOAT_EQ(smooth.Evaluate(1), 5);
  // A quarter of the way between the keys, t = 0.25, so smoothstep 3t^2 - 2t^3 is 0.1875 - 0.03125
  // = 0.15625 and the value is 1.5625.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f));
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(smooth.Evaluate(5), 10);
  // The normalized form maps 0..1 onto the span of the keys, here 0..2, so 0.5 is read at time 1.
  EXPECT_FLOAT_EQ(smooth.EvaluateNormalized(0.5f), 5);
}

class CustomEaseTest : public TweenTest {};

TEST_F(CustomEaseTest, FunctionAndCurveReplaceTheEase) {
  float a = 0, b = 0;
  tw::To([&] { return a; }, [&](float v) { a = v; }, 10.0f, 1).SetEase([](float t) { return t * t * t; });
  // A curve that overshoots to 2 halfway and comes back to 1.
  tw::Curve hump({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
  tw::To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1).SetEase(hump);
  Frame(2);
  EXPECT_FLOAT_EQ(a, 1.25f);
  // The curve's value 2 is applied without clamping, so the tween goes to 20, twice its end value,
  // before it comes back to 10.
  EXPECT_FLOAT_EQ(b, 20);
  Frame(2);
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 10);
}

// InQuad gives 0.25 at the halfway point, hence 2.5. If the function set earlier still applied,
// the value would stay at 0.
TEST_F(CustomEaseTest, SetEaseBackToAnEnumDropsTheFunction) {
  TweenValue(10, 1).SetEase([](float) { return 0.0f; }).SetEase(tw::Ease::InQuad);
  Frame(2);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

}  // namespace
}  // namespace tween_test
