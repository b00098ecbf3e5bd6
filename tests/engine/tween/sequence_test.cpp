/*
 * Checks sequences, which place tweens, gaps and callbacks on one timeline and step them as a
 * unit. The tests build a timeline, advance it in quarter-second frames and compare two floats,
 * value and other, with the trace of callbacks. They cover placement, nesting and ownership,
 * looping, seeking, killing and completing. A sequence has to be filled before its first step,
 * because additions are refused once it has started or been nested.
 */
#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace tween_test {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // A second float to tween, so that two tweens can overlap on the timeline without writing to the
  // same place.
  float other = 0;
  tw::Tween TweenOther(float end, float duration) {
    return tw::To([this] { return other; }, [this](float v) { other = v; }, end, duration)
        .SetEase(tw::Ease::Linear);
  }
};

// Join starts together with the tween appended before it, whereas Insert takes an absolute time
// and leaves the total length alone. The length is 1 + 0.5 + 0.5 of delay + 1 = 3 seconds.
TEST_F(SequenceTest, AppendJoinInsertAndCallbacksOnOneTimeline) {
  auto s = tw::NewSequence();
  s.AppendCallback(Rec("begin"))
      .Append(TweenValue(10, 1))                // 0 .. 1
      .Join(TweenOther(5, 0.5f))                // 0 .. 0.5
      .AppendInterval(0.5f)                     // 1 .. 1.5
      .Append(TweenValue(0, 1).SetDelay(0.5f))  // its delay becomes a gap: 2 .. 3
      .Insert(0.75f, TweenOther(-5, 0.25f))     // 0.75 .. 1
      .InsertCallback(1.25f, Rec("middle"))
      .AppendCallback(Rec("end"))
      .OnComplete(Rec("complete"));
  EXPECT_FLOAT_EQ(s.Duration(), 3);
  Frame();  // 0.25
  EXPECT_EQ(trace, std::vector<std::string>{"begin"});
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(other, 2.5f);
  Frame(3);  // 1.0
  EXPECT_EQ(value, 10);
  // The inserted tween ran from 0.75 to 1 on the same float after the joined one had finished at
  // 0.5, so its end value is the one left.
  EXPECT_EQ(other, -5);
  Frame(2);  // 1.5
  EXPECT_EQ(trace, (std::vector<std::string>{"begin", "middle"}));
  Frame(2);  // 2.0: the last tween starts from the value the first left
  EXPECT_EQ(value, 10);
  Frame(2);  // 2.5
  EXPECT_FLOAT_EQ(value, 5);
  Frame(2);
  EXPECT_EQ(value, 0);
  // The callback appended at the very end of the timeline runs before the sequence's own
  // OnComplete.
  EXPECT_EQ(trace, (std::vector<std::string>{"begin", "middle", "end", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

// Appending moves the tween from the manager to the sequence. The count is 1, for the sequence
// alone, and the tween can't be found by its target. Pausing the sequence therefore holds the
// inner tween still as well.
TEST_F(SequenceTest, NestedTweensLeaveTheManagerAndFollowTheSequence) {
  auto inner = TweenValue(4, 1).SetTarget(&value);
  auto s = tw::NewSequence().Append(inner);
  EXPECT_EQ(tw::ActiveCount(), 1);
  EXPECT_FALSE(tw::IsTweening(&value));  // the sequence owns it
  s.Pause();
  Frame(2);
  EXPECT_EQ(value, 0);
  s.Play();
  Frame(4);
  EXPECT_EQ(value, 4);
}

// Each prepend pushes what is already there to a later time. The first tween moves from 0..1 to
// 0.5..1.5 and then to 1..2, the prepended one takes 0..0.5, and the last callback lands at 0.
TEST_F(SequenceTest, PrependAndPrependInterval) {
  auto s = tw::NewSequence();
  s.Append(TweenValue(10, 1))
      .PrependInterval(0.5f)
      .Prepend(TweenOther(1, 0.5f))
      .PrependCallback(Rec("first"));
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  Frame(2);  // 0.5: the prepended tween is done, the rest waits
  EXPECT_EQ(other, 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(trace, std::vector<std::string>{"first"});
  Frame(4);  // 1.5
  EXPECT_FLOAT_EQ(value, 5);
}

// On the way back "half" runs again, but "end" sits at the turning point and runs just once.
// OnStepComplete runs after each of the two passes.
TEST_F(SequenceTest, YoyoLoopsRunTheTimelineBackAndCallbacksBothWays) {
  auto s = tw::NewSequence();
  s.Append(TweenValue(10, 1)).AppendCallback(Rec("end")).InsertCallback(0.5f, Rec("half"));
  s.SetLoops(2, tw::LoopType::Yoyo).OnStepComplete(Rec("step"));
  Frame(4);  // 1.0
  EXPECT_EQ(value, 10);
  EXPECT_EQ(trace, (std::vector<std::string>{"half", "end", "step"}));
  Frame();  // back to 0.75
  EXPECT_FLOAT_EQ(value, 7.5f);
  Frame(3);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"half", "end", "step", "half", "step"}));
}

// A new loop puts the value back to 0 before replaying. Halfway through the second loop it is
// therefore 5; starting from the 10 left by the first loop, it would not have moved. The callback
// at time 0 runs once per loop.
TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
  int begins = 0;
  auto s = tw::NewSequence();
  s.AppendCallback([&] { ++begins; }).Append(TweenValue(10, 1)).SetLoops(3);
  Frame(6);  // 1.5: the second loop
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(begins, 2);
  Frame(6);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(begins, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, GotoAndRestartMoveTheWholeTimeline) {
  auto s = tw::NewSequence();
  // Auto-kill is off so that the sequence can still be queried after it has finished.
  s.Append(TweenValue(10, 1)).Append(TweenOther(4, 1)).SetAutoKill(false);
  Frame(6);  // 1.5
  EXPECT_EQ(value, 10);
  EXPECT_FLOAT_EQ(other, 2);
  s.Goto(0.5f);  // back before the second tween: it returns to its start value
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(other, 0);
  Frame();
  EXPECT_FLOAT_EQ(value, 5);  // Goto paused it
  // Besides rewinding, Restart resumes play after the pause left by Goto; otherwise the next eight
  // frames would change nothing.
  s.Restart();
  EXPECT_EQ(value, 0);
  Frame(8);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(other, 4);
  EXPECT_TRUE(s.IsComplete());
  EXPECT_TRUE(s.IsActive());
}

// Kill(true) sets the end values silently: the inner OnComplete and the timeline callback are
// skipped, and only the sequence's own two callbacks run. Complete(true) runs the inner ones too,
// in timeline order.
TEST_F(SequenceTest, KillWithCompleteJumpsToTheEndWithoutInnerCallbacks) {
  auto s = tw::NewSequence();
  s.Append(TweenValue(10, 1).OnComplete(Rec("inner complete")))
      .AppendCallback(Rec("callback"))
      .Append(TweenOther(3, 1))
      .OnComplete(Rec("complete"))
      .OnKill(Rec("kill"));
  Frame();
  s.Kill(true);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(other, 3);  // never reached in play, still sent to its end
  EXPECT_EQ(trace, (std::vector<std::string>{"complete", "kill"}));

  // Complete(true) runs what it passes over.
  value = other = 0;
  trace.clear();
  auto s2 = tw::NewSequence();
  s2.Append(TweenValue(10, 1).OnComplete(Rec("inner complete"))).AppendCallback(Rec("callback"));
  s2.Complete(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner complete", "callback"}));
}

// SetUpdate(true) makes the sequence use unscaled time, so it advances at time scale 0. The ease
// bends the timeline position itself: 0.5 becomes 0.25, where the linear inner tween has reached 8
// * 0.25 = 2.
TEST_F(SequenceTest, SequenceDelayEaseAndUnscaledTime) {
  auto s = tw::NewSequence();
  s.Append(TweenValue(8, 1)).SetDelay(0.5f).SetUpdate(true).SetEase(tw::Ease::InQuad);
  engine::Time::SetTimeScale(0);
  Frame(2);
  EXPECT_EQ(value, 0);
  Frame(2);  // 0.5 into the sequence, eased to 0.25
  EXPECT_FLOAT_EQ(value, 2);
  Frame(2);
  EXPECT_EQ(value, 8);
}

TEST_F(SequenceTest, SequencesNestAndRefuseLateOrForeignTweens) {
  auto inner = tw::NewSequence();
  inner.Append(TweenValue(2, 0.5f)).AppendCallback(Rec("inner end"));
  auto outer = tw::NewSequence();
  // The outer timeline is a gap to 0.25, the inner sequence to 0.75 and the last tween to 1. Three
  // frames thus stop exactly at the inner sequence's end.
  outer.AppendInterval(0.25f).Append(inner).Append(TweenOther(1, 0.25f));
  EXPECT_FLOAT_EQ(outer.Duration(), 1);
  Frame(3);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(trace, std::vector<std::string>{"inner end"});
  // Once running, a sequence takes nothing more; a tween already in one can't join another.
  engine::LogCapture log;
  int key = 0;
  outer.Append(TweenOther(5, 1).SetTarget(&key));
  EXPECT_TRUE(log.Contains("a sequence can't be changed once it has started or joined another sequence"));
  EXPECT_TRUE(tw::IsTweening(&key));  // refused, so it stays a tween of its own
  // The refused tween writes to other as well. Left alive, it would compete with the outer
  // sequence's last tween, which must bring other to 1 below.
  tw::Kill(&key);
  auto third = tw::NewSequence();
  third.Append(inner);
  EXPECT_FLOAT_EQ(third.Duration(), 0);
  // Nor can a nested sequence grow, which also rules out a sequence inside itself.
  auto a = tw::NewSequence();
  auto b = tw::NewSequence();
  a.Append(b);
  // The refused call still returns a usable sequence, so the chain goes on, but the interval is
  // refused as well and the length stays 0.
  b.Append(a).AppendInterval(1);
  EXPECT_FLOAT_EQ(b.Duration(), 0);
  Frame();
  EXPECT_EQ(other, 1);
}

// The callback sits at time 0, ahead of the tween. Killing the sequence there must stop the rest
// of that same step, so the value never moves and OnKill is recorded once.
TEST_F(SequenceTest, CallbackKillingItsSequenceStopsItThere) {
  tw::Sequence s = tw::NewSequence();
  s.AppendCallback([&] { s.Kill(); }).Append(TweenValue(10, 1)).AppendCallback(Rec("never"));
  s.OnKill(Rec("kill"));
  Frame(8);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(trace, std::vector<std::string>{"kill"});
}

}  // namespace
}  // namespace tween_test
