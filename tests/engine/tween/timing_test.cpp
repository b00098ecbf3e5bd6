/*
 * Checks how elapsed time turns into tween values: easing, delays, time scale, loops, speed-based
 * durations, pausing and seeking. The tests mostly use linear tweens lasting one second, so that a
 * quarter-second frame moves the value a quarter of its range and expected numbers can be worked
 * out by hand. Values in mid-flight are compared with a float tolerance, while end values are
 * mostly compared exactly, since a finished tween must land on its end without rounding error.
 */
#include <functional>
#include <utility>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Time;

class TimingTest : public TweenTest {};

TEST_F(TimingTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
  value = 0.1f;
  tw::To([this] { return value; }, [this](float v) { value = v; }, 0.7f, 1);
  Frame(2);
  // OutQuad gives 0.75 at half time, so the value is 0.1 + 0.6 * 0.75 = 0.55.
  EXPECT_FLOAT_EQ(value, 0.1f + 0.6f * 0.75f);
  Frame(2);
  EXPECT_EQ(value, 0.7f);
}

// Component updates run before the tween step of the same frame. A tween made in Update is
// therefore stepped at once, while one made by a callback during that step has to wait for the
// next frame.
TEST_F(TimingTest, MadeInUpdateStepsInTheSameFrameMadeInACallbackWaitsAFrame) {
  struct Maker : engine::Component {
    std::function<void()> make;
    void Update() override {
      // exchange empties make before calling it, so the function runs in one frame only and does
      // not create a new tween in each later Update.
      if (make) std::exchange(make, nullptr)();
    }
  };
  auto* maker = world.CreateObject("maker")->AddComponent<Maker>();
  float inner = 0;
  maker->make = [&] {
    TweenValue(1, 1).OnStart([&] {
      tw::To([&] { return inner; }, [&](float v) { inner = v; }, 1.0f, 1).SetEase(tw::Ease::Linear);
    });
  };
  Frame();
  EXPECT_FLOAT_EQ(value, 0.25f);  // this frame's time already counts
  EXPECT_EQ(inner, 0);            // made during the tween step: not stepped yet
  Frame();
  EXPECT_FLOAT_EQ(inner, 0.25f);
}

TEST_F(TimingTest, ScaledTweensStopAtTimeScaleZeroUnscaledOnesGoOn) {
  float unscaled = 0;
  TweenValue(1, 1);
  tw::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1)
      .SetEase(tw::Ease::Linear)
      .SetUpdate(true);
  Time::SetTimeScale(0);
  Frame(2);
  EXPECT_EQ(value, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Time::SetTimeScale(0.5f);
  Frame(2);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TimingTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  auto t = TweenValue(10, 1).SetDelay(0.75f).OnStart(Rec("start"));
  Frame(2);
  EXPECT_TRUE(trace.empty());
  value = 4;  // changed during the delay: the tween starts from here
  // The third frame uses up the 0.75 second delay exactly. The tween starts with no time left
  // over, so OnStart runs and the value stays at the 4 it has just read.
  Frame();
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  EXPECT_EQ(value, 4);
  Frame();
  EXPECT_FLOAT_EQ(value, 4 + 6 * 0.25f);
  // Elapsed leaves out the delay: a full second has passed, but the tween itself has run for 0.25.
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
  // A frame that ends the delay gives its remainder to the tween.
  float other = 0;
  tw::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1)
      .SetEase(tw::Ease::Linear)
      .SetDelay(0.125f);
  Frame();
  EXPECT_FLOAT_EQ(other, 0.125f);
}

// One row of the loop table: a tween from 0 to 10, and what it should show after a number of
// frames.
struct LoopCase {
  const char* name;
  tw::LoopType type;
  int loops;
  int frames;  // of 0.25 s; each loop lasts 1 s
  float expected;
  bool complete;
};

// Worked rows: yoyo after 5 frames is 0.25 into its way back, 10 - 2.5 = 7.5. Incremental after 10
// frames has two whole loops and a half, 20 + 5 = 25. The endless yoyo after 41 frames has done
// ten loops and is going up again, at 2.5.
TEST_F(TimingTest, LoopTypes) {
  const LoopCase cases[] = {
      {"restart mid second loop", tw::LoopType::Restart, 3, 6, 5, false},
      {"restart ends at end", tw::LoopType::Restart, 2, 8, 10, true},
      {"yoyo going back", tw::LoopType::Yoyo, 3, 5, 7.5f, false},
      {"yoyo even count ends at start", tw::LoopType::Yoyo, 2, 8, 0, true},
      {"yoyo odd count ends at end", tw::LoopType::Yoyo, 3, 12, 10, true},
      {"incremental keeps adding", tw::LoopType::Incremental, 3, 10, 25, false},
      {"incremental ends after all loops", tw::LoopType::Incremental, 3, 20, 30, true},
      {"endless yoyo", tw::LoopType::Yoyo, -1, 41, 2.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    int steps = 0;
    auto t = TweenValue(10, 1).SetLoops(c.loops, c.type).SetAutoKill(false).OnStepComplete([&] { ++steps; });
    Frame(c.frames);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(t.IsComplete(), c.complete);
    // Four frames make a loop, and a finite tween stops counting at its last one: 20 frames with 3
    // loops give 3 steps, not 5.
    EXPECT_EQ(steps, c.loops < 0 ? c.frames / 4 : std::min(c.frames / 4, c.loops));
    // With auto-kill off or loops still to run, the tween would live into the next case, where it
    // could write to value again.
    t.Kill();
  }
}

TEST_F(TimingTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 3;
  TweenValue(2, 1).SetRelative();
  Frame(4);
  EXPECT_EQ(value, 5);
}

TEST_F(TimingTest, SpeedBasedDurationComesFromTheDistance) {
  value = 2;
  // With SetSpeedBased the second argument is a speed, not a time. The duration is the distance
  // divided by it, 8 / 4 = 2 seconds, so one second brings the value from 2 to 6.
  auto t = TweenValue(10, 4).SetSpeedBased();  // 8 units at 4 units a second
  Frame(4);
  EXPECT_FLOAT_EQ(value, 6);
  EXPECT_FLOAT_EQ(t.Duration(), 2);
  Frame(4);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
}

// Creating a tween with no duration does not write anything yet. The value jumps and OnComplete
// runs in the first step after that.
TEST_F(TimingTest, ZeroDurationCompletesOnItsFirstStep) {
  auto t = TweenValue(7, 0).OnComplete(Rec("complete"));
  EXPECT_EQ(value, 0);
  Frame();
  EXPECT_EQ(value, 7);
  EXPECT_EQ(trace, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.IsActive());
}

// Frames spent paused add no time: 0.25 before the pause and 0.25 after it give 5. Restart both
// rewinds and resumes play, so the four frames that follow reach the end.
TEST_F(TimingTest, PausePlayGotoAndRestart) {
  auto t = TweenValue(10, 1).SetAutoKill(false);
  Frame();
  t.Pause();
  Frame(2);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frame();
  EXPECT_FLOAT_EQ(value, 5);
  t.Goto(0.75f);  // jumps and pauses
  EXPECT_FLOAT_EQ(value, 7.5f);
  Frame();
  EXPECT_FLOAT_EQ(value, 7.5f);
  t.Restart();
  EXPECT_EQ(value, 0);  // back to the start value read at the first start
  Frame(4);
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // auto-kill off
}

TEST_F(TimingTest, IntAndVectorValues) {
  int coins = 10;
  engine::Color color = engine::Color::Black();
  engine::Vec2 v2(0);
  tw::To([&] { return coins; }, [&](int c) { coins = c; }, 20, 1).SetEase(tw::Ease::Linear);
  tw::To([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::White(), 1)
      .SetEase(tw::Ease::Linear);
  tw::To([&] { return v2; }, [&](engine::Vec2 v) { v2 = v; }, engine::Vec2(4, -4), 1)
      .SetEase(tw::Ease::Linear);
  Frame();
  // A quarter of the way from 10 to 20 is 12.5. Integer tweens round a half to the even neighbour,
  // so the setter gets 12, not 13.
  EXPECT_EQ(coins, 12);  // 12.5 rounds to even
  EXPECT_FLOAT_EQ(color.g, 0.25f);
  EXPECT_EQ(color.a, 1);
  EXPECT_EQ(v2, engine::Vec2(1, -1));
}

}  // namespace
}  // namespace tween_test
