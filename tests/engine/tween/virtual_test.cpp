/*
 * Checks delayed calls, float tweens that report through a callback, and fades, fills and colour
 * tweens on types that merely offer the matching getter and setter. Each test starts its tweens,
 * moves time on with Frame and reads what came out. A frame lasts a quarter of a second, so a
 * delay of 0.5 falls due on the second one.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Time;

class VirtualTest : public TweenTest {};

TEST_F(VirtualTest, DelayedCallIgnoresTimeScaleUnlessToldOtherwise) {
  int realtime = 0, game = 0;
  tw::DelayedCall(0.5f, [&] { ++realtime; });
  tw::DelayedCall(
      0.5f, [&] { ++game; }, false);
  // At scale zero only the unscaled clock runs: the first call fires after two frames, while the
  // one made with false still has its whole delay to wait.
  Time::SetTimeScale(0);
  Frame(2);
  EXPECT_EQ(realtime, 1);
  EXPECT_EQ(game, 0);
  Time::SetTimeScale(1);
  Frame(2);
  EXPECT_EQ(realtime, 1);
  EXPECT_EQ(game, 1);
}

TEST_F(VirtualTest, DelayedCallCancelAndReplaceLikeAPendingExit) {
  int exits = 0;
  auto pending = tw::DelayedCall(2.2f, [&] { ++exits; });
  Frame(4);
  pending.Kill();  // cancelled and replaced by a later one
  pending = tw::DelayedCall(2.5f, [&] { ++exits; });
  // The new delay counts from its own creation: 2.5 seconds are ten frames, so nine leave it
  // pending and the tenth fires it.
  Frame(9);
  EXPECT_EQ(exits, 0);
  Frame();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(pending.IsActive());
  // Kill(true) makes the call at once; zero delay calls on the next step.
  auto now = tw::DelayedCall(10, [&] { ++exits; });
  now.Kill(true);
  EXPECT_EQ(exits, 2);
  tw::DelayedCall(0, [&] { ++exits; });
  EXPECT_EQ(exits, 2);
  Frame();
  EXPECT_EQ(exits, 3);
}

TEST_F(VirtualTest, FloatHandsEachValueToTheCallback) {
  std::vector<float> seen;
  tw::Float(2, 4, 1, [&](float v) { seen.push_back(v); })
      .SetEase(tw::Ease::Linear)
      .SetLoops(2, tw::LoopType::Yoyo);
  Frame(8);
  // The start value 2 is not handed over. Exact comparison works because steps of 0.5 have exact
  // float forms.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 3, 3.5f, 4, 3.5f, 3, 2.5f, 2}));
}

// Stand-ins for canvas types: the library only needs the properties.
struct Panel {
  float a = 1;
  float alpha() const { return a; }
  void SetAlpha(float v) { a = v; }
};

struct Bar : engine::Component {
  float fill = 0;
  engine::Color c = engine::Color::White();
  float fillAmount() const { return fill; }
  void SetFillAmount(float v) { fill = v; }
  engine::Color color() const { return c; }
  void SetColor(engine::Color v) { c = v; }
};

static_assert(tw::Fadeable<Panel>);
static_assert(!tw::Fillable<Panel>);
static_assert(tw::Fillable<Bar> && tw::Colorable<Bar>);

TEST_F(VirtualTest, FadeFillAndColorOnAnyTypeWithTheProperty) {
  Panel panel;
  auto* bar = world.CreateObject("bar")->AddComponent<Bar>();
  tw::DOFade(panel, 0, 1).SetEase(tw::Ease::Linear);
  // The target is clamped, not the result: halfway to 1 is 0.5, while halfway to 1.5 would be
  // 0.75.
  tw::DOFillAmount(*bar, 1.5f, 1).SetEase(tw::Ease::Linear);  // clamped to a full bar
  tw::DOColor(*bar, engine::Color::Red(), 1).SetEase(tw::Ease::Linear);
  Frame(2);
  EXPECT_FLOAT_EQ(panel.a, 0.5f);
  EXPECT_FLOAT_EQ(bar->fill, 0.5f);
  EXPECT_FLOAT_EQ(bar->c.g, 0.5f);
  EXPECT_TRUE(tw::IsTweening(&panel));
  EXPECT_TRUE(tw::IsTweening(bar));
  world.Destroy(bar);  // the bar's tweens die with it; the panel's go on
  Frame(2);
  EXPECT_EQ(panel.a, 0);
  EXPECT_FALSE(tw::IsTweening(bar));
  EXPECT_EQ(tw::ActiveCount(), 0);
}

}  // namespace
}  // namespace tween_test
