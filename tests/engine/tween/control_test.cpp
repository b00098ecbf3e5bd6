/*
 * Checks how running tweens are ended or steered from outside: through their handles, by target or
 * id, from inside callbacks, and when the object or world they belong to goes away. A typical test
 * builds tweens, advances the world with Frame, acts on them, then compares the tweened floats and
 * the trace filled by Rec. Comparing the whole trace checks order as well as absence, so an extra
 * or repeated callback fails too. Setters and callbacks capture test locals by reference, so those
 * locals must be declared before the frames that step the tweens.
 */
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace tween_test {
namespace {

class ControlTest : public TweenTest {};

// One frame takes both linear tweens a quarter of the way, to 2.5. Kill() then leaves the value
// there and runs only OnKill, while Kill(true) first sets the end value and runs OnComplete before
// OnKill.
TEST_F(ControlTest, KillWithAndWithoutComplete) {
  auto plain = TweenValue(10, 1).OnComplete(Rec("plain complete")).OnKill(Rec("plain kill"));
  float other = 0;
  auto completed = tw::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1)
                       .OnComplete(Rec("completed complete"))
                       .OnKill(Rec("completed kill"));
  Frame();
  plain.Kill();
  completed.Kill(true);
  EXPECT_FLOAT_EQ(value, 2.5f);  // stays where it was
  EXPECT_EQ(other, 10);          // jumped to the end
  EXPECT_EQ(trace, (std::vector<std::string>{"plain kill", "completed complete", "completed kill"}));
  EXPECT_FALSE(plain.IsActive());
  EXPECT_FALSE(completed.IsActive());
  Frame(4);
  EXPECT_FLOAT_EQ(value, 2.5f);
  plain.Kill(true);  // a killed tween does nothing more
  EXPECT_EQ(trace.size(), 3u);
}

// No frame runs here: Complete() itself must read the start, write the end value 5 and call
// OnComplete at once, although the 3 second delay has not begun to pass.
TEST_F(ControlTest, CompleteBeforeTheFirstStepReadsTheStartAndSkipsTheDelay) {
  value = 1;
  auto t = TweenValue(5, 1).SetDelay(3).OnComplete(Rec("complete"));
  t.Complete();
  EXPECT_EQ(value, 5);
  EXPECT_EQ(trace, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.IsActive());
}

// With a loop count of -1 there is no final value, so Kill(true) acts like a plain Kill(): the
// value stays at 2.5 and OnComplete is not called.
TEST_F(ControlTest, EndlessLoopsHaveNoEndToCompleteTo) {
  auto t = TweenValue(10, 1).SetLoops(-1).OnComplete(Rec("complete"));
  Frame();
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_TRUE(trace.empty());
}

TEST_F(ControlTest, EmptyHandleIsSafe) {
  tw::Tween t;
  t.SetEase(tw::Ease::InBack).SetLoops(3).OnComplete(Rec("never"));
  t.Kill(true);
  t.Complete();
  t.Restart();
  t.Goto(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(t.Elapsed(), 0);
  // A default-made Sequence is as empty as a default Tween. It accepts the chained calls, but the
  // callback given to it must not run even after two seconds of frames.
  tw::Sequence s;
  s.Append(TweenValue(1, 1)).AppendCallback(Rec("never")).SetLoops(2);
  Frame(8);
  EXPECT_TRUE(trace.empty());
}

TEST_F(ControlTest, GlobalControlByTargetAndId) {
  int a = 0, b = 0;
  float x = 0, y = 0, z = 0;
  TweenValue(1, 1).SetTarget(&a).OnKill(Rec("a"));
  tw::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1).SetTarget(&a).OnKill(Rec("a2"));
  tw::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1)
      .SetTarget(&b)
      .SetId("fade")
      .OnComplete(Rec("b done"));
  tw::To([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1).SetId(7).OnKill(Rec("seven"));
  EXPECT_EQ(tw::ActiveCount(), 4);
  EXPECT_TRUE(tw::IsTweening(&a));
  EXPECT_TRUE(tw::IsTweening("fade"));
  EXPECT_TRUE(tw::IsTweening(7));
  EXPECT_FALSE(tw::IsTweening(8));
  // z is only captured by the getter and setter. That does not make it a target; only SetTarget
  // does, and this tween was given just the id 7.
  EXPECT_FALSE(tw::IsTweening(&z));

  // Kill returns how many tweens it matched, here the two on &a, and their OnKill callbacks run in
  // creation order.
  EXPECT_EQ(tw::Kill(&a), 2);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "a2"}));
  EXPECT_FALSE(tw::IsTweening(&a));
  EXPECT_EQ(tw::Complete(&b), 1);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(tw::Kill(7), 1);
  EXPECT_EQ(tw::Kill("fade"), 0);  // completed and gone
  EXPECT_EQ(tw::ActiveCount(), 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "a2", "b done", "seven"}));
}

// Lookup by target must follow the tween's present state: a changed target drops the old entry,
// and a tween taken over by a sequence can no longer be found or killed through its own target.
TEST_F(ControlTest, TargetLookupsFollowRetargetsSequencesAndReuse) {
  int a = 0, b = 0;
  auto t = TweenValue(1, 1).SetTarget(&a);
  t.SetTarget(&b);  // moved: only the new target knows it
  EXPECT_FALSE(tw::IsTweening(&a));
  EXPECT_EQ(tw::Kill(&a), 0);
  EXPECT_TRUE(tw::IsTweening(&b));

  auto nested = TweenValue(2, 1).SetTarget(&a);
  tw::NewSequence().Append(nested);
  Frame();
  EXPECT_FALSE(tw::IsTweening(&a));  // owned by its sequence now
  EXPECT_EQ(tw::Kill(&a), 0);

  // A kill whose callback starts another tween of the same target leaves that one running.
  TweenValue(3, 1).SetTarget(&b).OnKill([&] { TweenValue(4, 1).SetTarget(&b); });
  // Counts t and the tween just made. The third one, born inside the OnKill callback, is not swept
  // up by the same call; it is the single match of the next Kill(&b).
  EXPECT_EQ(tw::Kill(&b), 2);
  EXPECT_TRUE(tw::IsTweening(&b));
  Frame();
  EXPECT_EQ(tw::Kill(&b), 1);
  Frame();
  EXPECT_FALSE(tw::IsTweening(&b));
}

// A paused tween still counts as tweening its target unless the second argument asks for playing
// ones only. KillAll counts and removes it although it is paused.
TEST_F(ControlTest, IsTweeningCanAskForPlayingOnly) {
  int key = 0;
  auto t = TweenValue(1, 1).SetTarget(&key);
  t.Pause();
  EXPECT_TRUE(tw::IsTweening(&key));
  EXPECT_FALSE(tw::IsTweening(&key, true));
  EXPECT_EQ(tw::KillAll(), 1);
  EXPECT_FALSE(tw::IsTweening(&key));
}

// The killer is created first and so steps first. Its update callback kills a tween that has not
// had its turn, adds a new one and kills itself by id, all while the manager is in the middle of
// its step.
TEST_F(ControlTest, CallbacksMayKillAndCreateTweensDuringTheStep) {
  float later = 0, made = 0;
  tw::Tween victim;
  auto killer = TweenValue(10, 1).OnUpdate([&] {
    victim.Kill();
    tw::To([&] { return made; }, [&](float v) { made = v; }, 1.0f, 1).SetEase(tw::Ease::Linear).SetId("made");
    tw::Kill("self");
  });
  killer.SetId("self").OnKill(Rec("killer killed"));
  // The update callback holds victim by reference, so filling the handle in here, after the
  // callback was set but before the first Frame, is enough.
  victim = tw::To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 1).OnKill(Rec("victim killed"));
  Frame();
  EXPECT_FLOAT_EQ(value, 2.5f);  // applied before its own update callback killed it
  EXPECT_EQ(later, 0);           // killed before its turn in the same step
  EXPECT_EQ(trace, (std::vector<std::string>{"victim killed", "killer killed"}));
  EXPECT_EQ(made, 0);
  Frame();
  EXPECT_FLOAT_EQ(made, 0.25f);
  // Only the tween with id "made" is left. Had the killer survived its own callback, the second
  // frame would have created another one.
  EXPECT_EQ(tw::ActiveCount(), 1);
}

TEST_F(ControlTest, KillInsideOnCompleteAndKillAllFromACallback) {
  tw::Tween t;
  // The lambda needs the handle of the tween it is attached to, so t is declared first and
  // captured by reference; by the time the callback runs, it has been assigned.
  t = TweenValue(1, 0.25f).OnComplete([&] {
    trace.push_back("complete");
    t.Kill(true);  // already at its end: only OnKill, once
  });
  t.OnKill(Rec("kill"));
  float other = 0;
  tw::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1).OnComplete([&] { tw::KillAll(true); });
  TweenValue(5, 10).SetDelay(1).OnKill(Rec("third"));
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"complete", "kill"}));
  Frame(3);
  // The second tween completes, and its KillAll(true) completes the delayed third one.
  EXPECT_EQ(other, 1);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(trace.back(), "third");
  EXPECT_EQ(tw::ActiveCount(), 0);
}

// The healthy tween is created last, so it gets its turn only if the step goes on after both
// exceptions. It alone writes other, since the throwing setter never stores anything: 0.5 after
// one frame, 1 after two.
TEST_F(ControlTest, AThrowingCallbackIsLoggedAndTheStepGoesOn) {
  engine::LogCapture log;
  float other = 0;
  auto bad = TweenValue(1, 0.25f).OnComplete([] { throw std::runtime_error("broken handler"); });
  bad.OnKill(Rec("bad killed"));
  tw::To([&] { return other; }, [&](float) -> void { throw std::runtime_error("broken setter"); }, 1.0f, 1);
  tw::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f).SetEase(tw::Ease::Linear);
  Frame();
  EXPECT_TRUE(log.Contains("broken handler"));
  EXPECT_TRUE(log.Contains("broken setter"));
  EXPECT_EQ(trace, std::vector<std::string>{"bad killed"});  // completed and auto-killed all the same
  EXPECT_FLOAT_EQ(other, 0.5f);
  Frame();
  EXPECT_EQ(other, 1);  // the manager keeps stepping
}

// When the transform goes away its tweens end without OnComplete or OnKill. The sequence loses its
// scale tween but keeps its length, so the callback at 1 second still runs within the six frames
// stepped. Calls on the dead handle afterwards change nothing.
TEST_F(ControlTest, DestroyedTargetKillsItsTweensSilently) {
  auto* obj = world.CreateObject("mover");
  auto t =
      tw::DOMove(obj->transform(), engine::Vec3(10, 0, 0), 1).OnComplete(Rec("complete")).OnKill(Rec("kill"));
  auto seq = tw::NewSequence();
  seq.Append(tw::DOScale(obj->transform(), 2.0f, 1)).AppendCallback(Rec("sequence end"));
  Frame();
  world.Destroy(obj);
  Frame();  // destroyed at the end of this frame
  EXPECT_TRUE(t.IsActive());
  Frame(4);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(trace == std::vector<std::string>{"sequence end"});  // the sequence still ran its callback
  t.Kill(true);
  t.Restart();
  t.Goto(0.5f);
  EXPECT_EQ(tw::ActiveCount(), 0);
  EXPECT_TRUE(trace == std::vector<std::string>{"sequence end"});
}

TEST_F(ControlTest, ComponentTargetLinksTheTween) {
  struct Gauge : engine::Component {
    float level = 0;
  };
  auto* g = world.CreateObject("gauge")->AddComponent<Gauge>();
  // The getter and setter go through the raw pointer g. SetTarget ties the tween to the
  // component's life, so the tween ends with it instead of calling them on a destroyed object.
  auto t = tw::To([g] { return g->level; }, [g](float v) { g->level = v; }, 1.0f, 1).SetTarget(g);
  Frame();
  world.Destroy(g);
  Frame(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(tw::IsTweening(g));
}

// The handle outlives the inner world. Tearing that world down makes the handle inactive without
// running OnKill, and later calls on it do nothing.
TEST_F(ControlTest, WorldTeardownLeavesHandlesInert) {
  tw::Tween kept;
  {
    engine::World other;
    auto* obj = other.CreateObject("o");
    kept = tw::DOMove(obj->transform(), engine::Vec3(1), 1).OnKill(Rec("kill"));
    other.Step(0.25f);
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Complete();
  kept.Kill(true);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace tween_test
