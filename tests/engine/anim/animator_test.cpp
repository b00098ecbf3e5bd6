/*
 * Drives the animator through small controllers built in code and checks its states, normalized
 * times, parameters and event calls. The helpers assemble clips, transitions and parameters into a
 * one-layer controller, and the fixture puts it on an object beside a component that records event
 * methods into a shared list. Time moves in two ways: Advance feeds seconds straight to one
 * animator, while Step runs world frames, which is what clock scaling, disabling and destruction
 * need. Normalized time counts clip lengths since the state was entered and goes on past 1. Tests
 * that loop over a table build a new animator for each case and clear the call list where they
 * check it.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/WorldFixture.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorOverrideController;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::ConditionMode;

// Registers methods that write their name to a shared list, then run an optional action.
class Recorder : public engine::Component {
 public:
  // Borrowed from the test, and it has to be set before a registered method runs, because the
  // method writes through it without a check.
  std::vector<std::string>* calls = nullptr;
  void Listen(const std::string& name, std::function<void()> then = {}) {
    // The name and the action are captured by value, as the method is called long after Listen has
    // returned.
    RegisterMethod(name, [this, name, then] {
      // The name is recorded before the action runs. The action may destroy this very component,
      // so nothing of it is used afterwards.
      calls->push_back(name);
      if (then) then();
    });
  }
};

// The braces fill the clip's fields in order: name, length in seconds, loop, events.
AnimationClip Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
  return {std::move(name), length, loop, std::move(events)};
}

// An empty source name makes the transition start from any state.
AnimatorTransition Transition(std::string from, std::string to,
                              std::vector<AnimatorCondition> conditions = {}) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  return t;
}

// The exit time is in clip lengths, not seconds. With no conditions added, reaching that time is
// enough to leave the state.
AnimatorTransition AfterExit(std::string from, std::string to, float exitTime) {
  AnimatorTransition t = Transition(std::move(from), std::move(to));
  t.hasExitTime = true;
  t.exitTime = exitTime;
  return t;
}

// One layer whose states play clips of their own name.
std::shared_ptr<AnimatorController> Controller(std::vector<AnimationClip> clips,
                                               std::vector<AnimatorTransition> transitions = {},
                                               std::vector<AnimatorParameter> parameters = {}) {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Test";
  c->parameters = std::move(parameters);
  engine::AnimatorLayer layer;
  layer.name = "Base";
  // Names are copied here, and the default state is taken below, before the clips are moved into
  // the controller at the end; moving them earlier would leave nothing to copy. The 1 is the
  // state's own speed.
  for (auto& clip : clips) layer.states.push_back({clip.name, clip.name, 1});
  // The first clip's state is the one a test starts in, so the order of the clips passed in
  // matters.
  layer.defaultState = clips.empty() ? "" : clips.front().name;
  layer.transitions = std::move(transitions);
  c->layers.push_back(std::move(layer));
  c->clips = std::move(clips);
  return c;
}

AnimatorParameter Param(std::string name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  return p;
}

class AnimatorTest : public testing_support::WorldTest {
 protected:
  // Collects calls from the recorders of this test in the order they happen. Make does not clear
  // it, so a test that builds several animators must do so itself.
  std::vector<std::string> calls;
  // The recorder of the latest Make; a further call replaces the pointer.
  Recorder* recorder = nullptr;

  // Each call adds another object and leaves earlier ones in the world. The recorder is connected
  // to the call list before the animator exists, and tests register their methods after Make
  // returns but before moving time.
  Animator* Make(std::shared_ptr<const AnimatorController> controller) {
    return world.Build([&] {
      auto* obj = world.CreateObject("Swordman");
      recorder = obj->AddComponent<Recorder>();
      recorder->calls = &calls;
      auto* animator = obj->AddComponent<Animator>();
      animator->SetController(std::move(controller));
      return animator;
    });
  }
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndWrongNamesOrTypesAreIgnored) {
  AnimatorParameter speed = Param("speed", AnimatorParameterType::Float);
  speed.defaultFloat = 1.5f;
  AnimatorParameter mode = Param("AnimMode", AnimatorParameterType::Int);
  mode.defaultInt = 2;
  AnimatorParameter rotate = Param("isRotate", AnimatorParameterType::Bool);
  rotate.defaultBool = true;
  AnimatorParameter win = Param("win", AnimatorParameterType::Trigger);
  win.defaultBool = true;  // a trigger never starts set
  auto controller = Controller({Clip("A_Idle", 1, true)}, {}, {speed, mode, rotate, win});
  Animator* a = Make(controller);

  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);
  EXPECT_EQ(a->GetInteger("AnimMode"), 2);
  EXPECT_TRUE(a->GetBool("isRotate"));
  EXPECT_FALSE(a->GetBool("win"));
  a->SetTrigger("win");
  EXPECT_TRUE(a->GetBool("win"));  // a trigger reads as a bool
  a->ResetTrigger("win");
  EXPECT_FALSE(a->GetBool("win"));

  engine::LogCapture log;
  // The two writes here and the two reads below use the same unknown name and must add up to a
  // single log line.
  a->SetBool("isWalking", true);
  a->SetBool("isWalking", true);
  EXPECT_FALSE(a->HasParameter("isWalking"));
  EXPECT_FALSE(a->GetBool("isWalking"));
  EXPECT_EQ(log.Count("isWalking"), 1);  // warned once, not every frame

  // Wrong types change nothing.
  a->SetBool("isRotate", false);
  // Setting a trigger on a Bool must do nothing; if it worked, the value would turn true again.
  a->SetTrigger("isRotate");
  EXPECT_FALSE(a->GetBool("isRotate"));
  a->SetTrigger("win");
  a->SetBool("win", false);
  EXPECT_TRUE(a->GetBool("win"));
  // Types are not converted in either direction: writing an integer leaves the Float at 1.5, and
  // reading it as an integer gives 0, not 1.
  a->SetInteger("speed", 7);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);
  EXPECT_EQ(a->GetInteger("speed"), 0);

  a->SetFloat("speed", 3);
  // Setting the very same controller again still resets the parameters: speed goes from 3 back to
  // 1.5, and the set trigger is cleared.
  a->SetController(controller);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);  // setting a controller starts from the defaults
  EXPECT_FALSE(a->GetBool("win"));
}

TEST_F(AnimatorTest, AStatesSpeedParameterMultipliesItsPlaybackAndItsEvents) {
  auto controller = Controller({Clip("A_Attack", 1, true, {{0.5f, "Strike"}}), Clip("A_Idle", 1, true)}, {},
                               {Param("attackSpeed", AnimatorParameterType::Float)});
  // The controller is edited before Make hands it to the animator as const.
  controller->layers[0].states[0].speedParameter = "attackSpeed";
  Animator* a = Make(controller);
  recorder->Listen("Strike");
  a->SetFloat("attackSpeed", 2);
  // 0.3 s at speed 2 is 0.6 of the 1 s clip, which crosses the event at 0.5. Without the parameter
  // the step would stop at 0.3 and fire nothing.
  a->Advance(0.3f);
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 0.6f, 1e-5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Strike"}));
  a->SetFloat("attackSpeed", 0);  // frozen: no time passes, no event fires
  a->Advance(5);
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 0.6f, 1e-5f);
  EXPECT_EQ(calls.size(), 1u);
  a->Play("A_Idle");
  a->Advance(0.3f);  // a state without one plays at its own speed
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, AnimatorWithoutControllerAnswersEmpty) {
  Animator* a = Make(nullptr);
  // World frames must also pass without a controller, not just direct calls.
  Step(3);
  EXPECT_EQ(a->layerCount(), 0);
  EXPECT_EQ(a->GetCurrentStateName(0), "");
  EXPECT_EQ(a->GetCurrentClip(0), nullptr);
  EXPECT_FALSE(a->GetBool("x"));
  a->Play("A_Idle");
  // There is no layer 0 to hold the weight, so the write is dropped and the read below gives 0.
  a->SetLayerWeight(0, 1);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 0);
}

TEST_F(AnimatorTest, ConditionsTable) {
  struct Case {
    AnimatorParameterType type;
    ConditionMode mode;
    float threshold;
    float value;  // set as the parameter's type; triggers and bools: != 0 sets them
    bool switches;
  };
  using T = AnimatorParameterType;
  using M = ConditionMode;
  // Greater and Less are strict, so a value equal to the threshold does not switch. The rows that
  // pair a mode with a parameter type it cannot test must stay in A, although the value they set
  // is not zero.
  const Case cases[] = {
      {T::Bool, M::If, 0, 1, true},
      {T::Bool, M::If, 0, 0, false},
      {T::Bool, M::IfNot, 0, 0, true},
      {T::Bool, M::IfNot, 0, 1, false},
      {T::Trigger, M::If, 0, 1, true},
      {T::Trigger, M::If, 0, 0, false},
      {T::Float, M::Greater, 0.5f, 0.6f, true},
      {T::Float, M::Greater, 0.5f, 0.5f, false},
      {T::Float, M::Less, 0.5f, 0.4f, true},
      {T::Float, M::Less, 0.5f, 0.5f, false},
      {T::Int, M::Equals, 3, 3, true},
      {T::Int, M::Equals, 3, 2, false},
      {T::Int, M::NotEqual, 3, 2, true},
      {T::Int, M::NotEqual, 3, 3, false},
      {T::Int, M::Greater, 3, 4, true},
      {T::Int, M::Less, 3, 3, false},
      {T::Float, M::If, 0, 1, false},
      {T::Bool, M::Greater, 0, 1, false},  // mode of another type
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " mode "
                                    << static_cast<int>(c.mode) << " threshold " << c.threshold << " value "
                                    << c.value);
    Animator* a =
        Make(Controller({Clip("A", 1, true), Clip("B", 1, true)},
                        {Transition("A", "B", {{c.mode, "p", c.threshold}})}, {Param("p", c.type)}));
    // The setter has to match the parameter's type, because a write of the wrong type is ignored
    // and the case would then test the default value.
    if (c.type == T::Float) a->SetFloat("p", c.value);
    if (c.type == T::Int) a->SetInteger("p", static_cast<int>(c.value));
    if (c.type == T::Bool) a->SetBool("p", c.value != 0);
    if (c.type == T::Trigger && c.value != 0) a->SetTrigger("p");
    Step();
    EXPECT_EQ(a->IsInState(0, "B"), c.switches);
  }
}

TEST_F(AnimatorTest, ConditionOnAnUnknownParameterNeverHolds) {
  // IfNot is the telling mode here: if a missing parameter simply read as false, the condition
  // would hold and the state would change.
  Animator* a = Make(Controller({Clip("A", 1, true), Clip("B", 1, true)},
                                {Transition("A", "B", {{ConditionMode::IfNot, "missing", 0}})}));
  Step(5);
  EXPECT_TRUE(a->IsInState(0, "A"));
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnlyByTheTransitionThatUsedIt) {
  using T = AnimatorParameterType;
  Animator* a =
      Make(Controller({Clip("A_Idle", 1, true), Clip("A_Run", 1, true), Clip("A_Jump", 1, false)},
                      {Transition("A_Idle", "A_Run", {{ConditionMode::If, "walk", 0}}),
                       Transition("A_Run", "A_Jump", {{ConditionMode::If, "jump", 0}})},
                      {Param("walk", T::Trigger), Param("jump", T::Trigger), Param("idle", T::Trigger)}));
  // The jump trigger is set two states early and has to survive until the running state can use
  // it.
  a->SetTrigger("jump");  // nothing can use it while idle
  a->SetTrigger("idle");  // nothing ever uses it
  Step();
  EXPECT_TRUE(a->IsInState(0, "A_Idle"));
  EXPECT_TRUE(a->GetBool("jump"));

  a->SetTrigger("walk");
  // Walk and jump are now both set. This step goes from idle to running and spends walk; the
  // running state's own transition is not tried until the next step.
  Step();
  EXPECT_TRUE(a->IsInState(0, "A_Run"));
  EXPECT_FALSE(a->GetBool("walk"));
  EXPECT_TRUE(a->GetBool("jump"));  // one transition a step: the jump waits for the next

  Step();
  EXPECT_TRUE(a->IsInState(0, "A_Jump"));
  EXPECT_FALSE(a->GetBool("jump"));
  EXPECT_TRUE(a->GetBool("idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndMayRestartTheCurrentState) {
  using T = AnimatorParameterType;
  // It keeps the default permission to enter its own target again, which the restart further down
  // depends on.
  AnimatorTransition toWin = Transition("", "A_Win", {{ConditionMode::If, "win", 0}});
  AnimatorTransition toSpin = Transition("", "A_Spin", {{ConditionMode::If, "isRotate", 0}});
  toSpin.canTransitionToSelf = false;
  Animator* a = Make(Controller(
      {Clip("A_Idle", 1, true), Clip("A_Run", 1, true), Clip("A_Win", 1, false), Clip("A_Spin", 1, true)},
      {Transition("A_Idle", "A_Run", {{ConditionMode::If, "win", 0}}), toWin, toSpin},
      {Param("win", T::Trigger), Param("isRotate", T::Bool)}));
  // Both the idle state's transition and toWin wait for this trigger. The idle one stands first in
  // the list, so it would be taken if list order alone decided.
  a->SetTrigger("win");
  Step();
  EXPECT_TRUE(a->IsInState(0, "A_Win"));  // the any-state transition wins over the idle state's own

  // Thirty frames of 1/60 s play half of the 1 s clip, enough to tell a restart from a clip that
  // just went on.
  Step(30);
  EXPECT_GT(a->GetCurrentNormalizedTime(0), 0.4f);
  a->SetTrigger("win");
  Step();
  EXPECT_TRUE(a->IsInState(0, "A_Win"));
  EXPECT_LT(a->GetCurrentNormalizedTime(0), 0.1f);  // restarted
  EXPECT_FALSE(a->GetBool("win"));

  a->SetBool("isRotate", true);
  // The bool stays true for all thirty frames. If the state could enter itself again, its time
  // would be sent back to the start and never reach 0.4.
  Step(30);
  EXPECT_TRUE(a->IsInState(0, "A_Spin"));
  EXPECT_GT(a->GetCurrentNormalizedTime(0), 0.4f);  // a held bool does not restart it every frame
}

TEST_F(AnimatorTest, ExitTimeTable) {
  struct Case {
    bool loop;
    float exitTime;
    float conditionAt;  // seconds after entry the condition starts to hold
    float switchAt;     // seconds after entry the state changes
  };
  // The clips last 1 s, so exit times read as seconds. In the fourth row the condition comes at
  // 0.8, after the exit time of 0.5 has passed, and the looping clip reaches that point again at
  // 1.5. The second row has the same exit time without a loop, and there the change comes at once.
  const Case cases[] = {
      {false, 1, 0, 1},           // to the clip's end
      {false, 0.5f, 0.8f, 0.8f},  // past the exit time: as soon as the condition holds
      {true, 0.5f, 0.2f, 0.5f},
      {true, 0.5f, 0.8f, 1.5f},  // a looping clip waits for the exit time of the next loop
      {true, 0, 0.3f, 1},        // exit time 0 of a loop: the loop's end
      {true, 1.5f, 0, 1.5f},     // above 1: once, when reached
  };
  const float dt = 0.01f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " exit " << c.exitTime << " condition at "
                                    << c.conditionAt);
    AnimatorTransition t = AfterExit("A", "B", c.exitTime);
    t.conditions = {{ConditionMode::If, "go", 0}};
    Animator* a = Make(Controller({Clip("A", 1, c.loop), Clip("B", 1, true)}, {t},
                                  {Param("go", AnimatorParameterType::Bool)}));
    float elapsed = 0;
    // The limit of 3 s ends the loop when the state never changes; the comparison below then fails
    // instead of the test hanging.
    while (a->IsInState(0, "A") && elapsed < 3) {
      // Half a step of slack keeps the rounding of the summed steps from setting the condition one
      // step late.
      if (elapsed + dt / 2 >= c.conditionAt) a->SetBool("go", true);
      a->Advance(dt);
      elapsed += dt;
    }
    // The change shows up at the end of a step, so it may come up to one step late, with some room
    // for rounding.
    EXPECT_NEAR(elapsed, c.switchAt, dt * 1.5f);
  }
}

TEST_F(AnimatorTest, LayersKeepTheirOwnStatesWeightsAndEvents) {
  auto c = Controller({Clip("A_Idle", 1, true)});
  engine::AnimatorLayer arms;
  arms.name = "Arms";
  arms.defaultWeight = 0;
  // Each entry gives the state's name, its clip and its speed; "Empty" has no clip.
  arms.states = {{"Hold", "Hold", 1}, {"Empty", "", 1}};
  arms.defaultState = "Hold";
  // An exit time of 2 on the 1 s looping clip means two full loops, so the state is left after 2
  // s.
  arms.transitions = {AfterExit("Hold", "Empty", 2)};
  c->layers.push_back(arms);
  // This layer has neither states nor a default state, yet it still counts as a layer.
  engine::AnimatorLayer none;
  none.name = "Unset";
  c->layers.push_back(none);
  c->clips.push_back(Clip("Hold", 1, true, {{0.5f, "Grip"}}));
  Animator* a = Make(c);
  recorder->Listen("Grip");

  ASSERT_EQ(a->layerCount(), 3);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0);
  // Indexes outside the layers read as weight 0 here and as an empty state name below.
  EXPECT_FLOAT_EQ(a->GetLayerWeight(7), 0);
  EXPECT_EQ(a->GetCurrentStateName(1), "Hold");
  EXPECT_EQ(a->GetCurrentStateName(2), "");  // no default state
  EXPECT_EQ(a->GetCurrentStateName(-1), "");

  // Time goes from 0 to 1 and passes the event at 0.5, which stays silent because of the weight.
  // It is not fired later either: the next step, from 1 to 1.75, gives the one call for the event
  // at 1.5.
  a->Advance(1);
  EXPECT_TRUE(calls.empty());  // a layer at weight 0 plays on but fires nothing
  EXPECT_NEAR(a->GetCurrentNormalizedTime(1), 1, 1e-5);
  a->SetLayerWeight(1, 1);
  a->Advance(0.75f);
  EXPECT_EQ(calls, std::vector<std::string>{"Grip"});
  // Time would reach 2.25, past the exit time. The extra 0.25 s is not carried into the new state,
  // which is why the next step ends at exactly 1.5.
  a->Advance(0.5f);
  EXPECT_EQ(a->GetCurrentStateName(1), "Empty");
  EXPECT_EQ(a->GetCurrentClip(1), nullptr);
  a->Advance(1.5f);  // a state without a clip runs as a 1 s clip
  EXPECT_NEAR(a->GetCurrentNormalizedTime(1), 1.5f, 1e-5);
  EXPECT_EQ(a->GetCurrentStateName(0), "A_Idle");
}

TEST_F(AnimatorTest, PlaySwitchesByNameAndUnknownNamesKeepTheState) {
  Animator* a = Make(Controller({Clip("A_Idle", 1, true), Clip("A_Win", 2, false)}));
  EXPECT_EQ(a->GetCurrentStateName(0), "A_Idle");
  // The start position is in clip lengths: 0.25 of this 2 s clip is half a second in.
  a->Play("A_Win", 0, 0.25f);
  EXPECT_TRUE(a->IsInState(0, "A_Win"));
  EXPECT_FLOAT_EQ(a->GetCurrentNormalizedTime(0), 0.25f);
  ASSERT_NE(a->GetCurrentClip(0), nullptr);
  EXPECT_EQ(a->GetCurrentClip(0)->name, "A_Win");
  a->Play("A_Nope");
  // The state exists but layer 3 does not, so layer 0 must be left alone.
  a->Play("A_Idle", 3);
  EXPECT_TRUE(a->IsInState(0, "A_Win"));
  // The target counts as the current state from the moment the fade is requested, and it starts at
  // 0.
  a->CrossFade("A_Idle", 0.2f);
  EXPECT_TRUE(a->IsInState(0, "A_Idle"));
  EXPECT_FLOAT_EQ(a->GetCurrentNormalizedTime(0), 0);
}

TEST_F(AnimatorTest, EventsFireAtTheirClipTimesInOrder) {
  // Listed out of order on purpose: they fire by time.
  std::vector<AnimationEvent> events = {{0.75f, "C"}, {0, "Start"}, {0.25f, "A"}, {0.5f, "B"}, {1, "End"}};
  struct Case {
    bool loop;
    std::vector<float> steps;
    std::vector<std::string> expected;
  };
  // A step covers the time from its start up to but not including its end. With steps of 0.25 and
  // 0.25, the first fires Start and the second fires A, while B at 0.5 waits. The event at the
  // clip's very end fires before the next loop's Start: a step of 2.3 gives two full rounds, then
  // Start and A at 0.25.
  const Case cases[] = {
      {false, {0.1f}, {"Start"}},
      {false, {0.25f, 0.25f}, {"Start", "A"}},  // an event exactly at a step's end waits for the next
      {false, {0.3f, 0.3f}, {"Start", "A", "B"}},
      {false, {0.9f, 0.2f, 5}, {"Start", "A", "B", "C", "End"}},  // once, however long it stays
      {false, {2.5f}, {"Start", "A", "B", "C", "End"}},           // one large step crosses them all
      {true, {0.9f, 0.2f}, {"Start", "A", "B", "C", "End", "Start"}},
      {true, {2.3f}, {"Start", "A", "B", "C", "End", "Start", "A", "B", "C", "End", "Start", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " steps " << c.steps.size() << " first "
                                    << c.steps.front());
    // The list still holds the calls of the previous case.
    calls.clear();
    Animator* a = Make(Controller({Clip("A_Run", 1, c.loop, events)}));
    for (const char* name : {"Start", "A", "B", "C", "End"}) recorder->Listen(name);
    for (float dt : c.steps) a->Advance(dt);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(AnimatorTest, EventsReachEveryComponentThatRegisteredTheMethod) {
  Animator* a =
      Make(Controller({Clip("A_Run", 1, true, {{0.5f, "OnAnimationEventCall_1"}, {0.6f, "Nobody"}})}));
  recorder->Listen("OnAnimationEventCall_1");
  auto* second = a->gameObject().AddComponent<Recorder>();
  second->calls = &calls;
  second->Listen("OnAnimationEventCall_1");
  engine::LogCapture log;
  // The two steps cover 0 to 0.7 and 0.7 to 1.7, so each event is crossed twice. Two receivers
  // hear the first event, which makes four calls; the event nobody registered for is also met
  // twice but logged once.
  a->Advance(0.7f);
  a->Advance(1);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(log.Count("Nobody"), 1);  // a missing receiver is reported once
}

TEST_F(AnimatorTest, AStepThatCrossesCountlessLoopsFiresABoundedNumber) {
  struct Case {
    float clipLength;
    float speed;
  };
  // The first row would need 10 / 0.001 = 10000 loops in a step. The others have a clip of no
  // length, an enormous speed and an infinite one, where a loop count worked out by division has
  // no usable value.
  const Case cases[] = {{0.001f, 1}, {0, 1}, {1, 1e30f}, {1, std::numeric_limits<float>::infinity()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.clipLength << " speed " << c.speed);
    calls.clear();
    Animator* a = Make(Controller({Clip("A_Spin", c.clipLength, true, {{0, "Tick"}})}));
    recorder->Listen("Tick");
    a->SetSpeed(c.speed);
    a->Advance(10);
    a->Advance(10);
    // There is one event per loop, so the calls of the two steps can be no more than twice the
    // loop limit per step.
    EXPECT_LE(calls.size(), 2u * Animator::kMaxLoopsPerStep);
    // Just the first row must reach the limit exactly, which shows that the step is cut short at
    // the limit and not skipped.
    if (c.clipLength > 0 && c.speed == 1) {
      EXPECT_EQ(calls.size(), 2u * Animator::kMaxLoopsPerStep);
    }
  }
}

TEST_F(AnimatorTest, SpeedScalesTimeAndUnscaledTimeIgnoresTheTimeScale) {
  auto c = Controller({Clip("A_Run", 1, true)});
  c->layers[0].states[0].speed = 0.5f;
  Animator* a = Make(c);
  a->SetSpeed(4);
  Step(15);  // 0.25 s at 4 x 0.5
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 0.5f, 1e-4);

  // A time scale of 0 stops the clip although world frames go on.
  world.clock().timeScale = 0;
  Step(15);
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 0.5f, 1e-4);
  // With the time scale still at 0, 15 frames add 0.25 s x 4 x 0.5 = 0.5 again, from 0.5 to 1. The
  // finished loop reads as 1, not as 0.
  a->SetUnscaledTime(true);
  Step(15);
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 1, 1e-4);

  // A single frame at this speed would go far below zero; the time stops at 0 instead.
  a->SetSpeed(-1000);  // never runs below the state's start
  Step();
  EXPECT_FLOAT_EQ(a->GetCurrentNormalizedTime(0), 0);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsState) {
  Animator* a = Make(Controller({Clip("A_Run", 1, true)}));
  Step(6);
  // Kept to show that the 30 disabled frames add nothing and that play goes on from here once
  // enabled again.
  float t = a->GetCurrentNormalizedTime(0);
  a->SetEnabled(false);
  Step(30);
  EXPECT_FLOAT_EQ(a->GetCurrentNormalizedTime(0), t);
  a->SetEnabled(true);
  Step(6);
  EXPECT_GT(a->GetCurrentNormalizedTime(0), t);
}

// What an event's method does to the animator, and what the rest of that step still does.
TEST_F(AnimatorTest, AnEventMayDestroyOrChangeTheAnimatorMidStep) {
  enum class Act {
    DestroyObject,
    DisableAnimator,
    DeactivateObject,
    DestroyAnimator,
    PlayOther,
    NewController,
    RemoveReceiver,
    AddComponents,
    LoadScene
  };
  struct Case {
    Act act;
    std::vector<std::string> expected;  // the calls of one 2 s step
    bool alive;                         // after the frame
    const char* state;                  // when alive
  };
  // Undisturbed, the 2 s step would call Hit at 0.2 and Late at 0.4, then leave for A_Idle at the
  // exit time of 0.5. Disabling the animator or its object stops the rest, including that
  // transition, so A_Attack stays current. Removing the receiver silences Late but not the
  // animator, which still moves to A_Idle. Adding components changes nothing.
  const Case cases[] = {
      {Act::DestroyObject, {"Hit"}, false, ""},
      {Act::DestroyAnimator, {"Hit"}, false, ""},
      {Act::LoadScene, {"Hit"}, false, ""},
      {Act::DisableAnimator, {"Hit"}, true, "A_Attack"},
      {Act::DeactivateObject, {"Hit"}, true, "A_Attack"},
      {Act::PlayOther, {"Hit"}, true, "A_Idle"},
      {Act::NewController, {"Hit"}, true, "Other"},
      {Act::RemoveReceiver, {"Hit"}, true, "A_Idle"},
      {Act::AddComponents, {"Hit", "Late"}, true, "A_Idle"},
  };
  world.RegisterScene(5, "Empty", [](engine::World&, engine::Scene&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "act " << static_cast<int>(c.act));
    calls.clear();
    Animator* a = Make(
        Controller({Clip("A_Attack", 1, false, {{0.2f, "Hit"}, {0.4f, "Late"}}), Clip("A_Idle", 1, true)},
                   {AfterExit("A_Attack", "A_Idle", 0.5f)}));
    // The handle tells after the frame whether the animator still exists; the raw pointer must not
    // be used for that, as the object may be gone.
    engine::Handle<Animator> handle(a);
    engine::SceneObject* obj = &a->gameObject();
    // A local copy for the lambda, since the fixture's pointer moves on to the next case's
    // recorder.
    Recorder* rec = recorder;
    recorder->Listen("Late");
    recorder->Listen("Hit", [&, a, obj, rec, act = c.act] {
      switch (act) {
        case Act::DestroyObject:
          world.Destroy(obj);
          break;
        case Act::DestroyAnimator:
          world.Destroy(a);
          break;
        case Act::LoadScene:
          // The animator's own step is still running below this call, so it must notice that it no
          // longer exists before it touches its state again.
          world.LoadSceneNow(5);
          break;  // frees the animator at once
        case Act::DisableAnimator:
          a->SetEnabled(false);
          break;
        case Act::DeactivateObject:
          obj->SetActive(false);
          break;
        case Act::PlayOther:
          a->Play("A_Idle");
          break;
        case Act::NewController:
          // The new controller replaces the states and clips the step is working through, so Late
          // from the old clip must not follow.
          a->SetController(Controller({Clip("Other", 1, true)}));
          break;
        case Act::RemoveReceiver:
          world.Destroy(rec);
          break;
        case Act::AddComponents:
          // The added recorders register no methods. They are there to make the object's component
          // list grow while the event is being delivered; the first recorder must still receive
          // Late.
          for (int i = 0; i < 20; ++i) obj->AddComponent<Recorder>();
          break;
      }
    });
    // The clock limits how long a frame may be, so the limit is raised to let one 2 s frame
    // through whole and put back right after it.
    world.clock().maximumDeltaTime = 2;
    Step(1, 2);
    world.clock().maximumDeltaTime = 1.0f / 3;
    EXPECT_EQ(calls, c.expected);
    // This has to stop the test when the outcome is wrong, because the checks below use the
    // handle.
    ASSERT_EQ(static_cast<bool>(handle), c.alive);
    if (!c.alive) continue;
    EXPECT_EQ(handle->GetCurrentStateName(0), c.state);
    if (c.act == Act::RemoveReceiver) {
      EXPECT_EQ(handle->gameObject().GetComponent<Recorder>(), nullptr);
    }
  }
}

TEST_F(AnimatorTest, OverrideClipsBringTheirLengthAndEvents) {
  auto base = Controller({Clip("Attack", 1, false, {{0.5f, "Hit"}}), Clip("Idle", 1, true)},
                         {AfterExit("Attack", "Idle", 1)});
  Animator* a = Make(base);
  recorder->Listen("Hit");
  recorder->Listen("Stab");
  a->Play("Attack");
  auto over = std::make_shared<AnimatorOverrideController>();
  // The key is the name of the clip being replaced, not of a state; here the two are the same.
  over->overrides["Attack"] = Clip("SpearAttack", 2, false, {{1.5f, "Stab"}});
  // The override names no controller, so the current one stays and playback is not reset.
  a->SetOverrideController(over);

  EXPECT_TRUE(a->IsInState(0, "Attack"));  // the same controller keeps playing
  ASSERT_NE(a->GetCurrentClip(0), nullptr);
  EXPECT_EQ(a->GetCurrentClip(0)->name, "SpearAttack");
  // The list keeps the controller's order, with the replacement in the place of the clip it stands
  // for.
  auto clips = a->animationClips();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name, "SpearAttack");
  EXPECT_FLOAT_EQ(clips[0]->length, 2);
  EXPECT_EQ(clips[1]->name, "Idle");

  // 1.2 s is 0.6 of the 2 s replacement but would be past the end of the 1 s original. The
  // original's Hit at 0.5 s must not fire either, since events come with the clip.
  a->Advance(1.2f);
  EXPECT_TRUE(a->IsInState(0, "Attack"));  // the longer clip has not ended
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 0.6f, 1e-5);
  EXPECT_TRUE(calls.empty());
  // Time reaches 2.1 s in the same state, passing Stab at 1.5 s and the end at 2 s, so the call
  // and the change to Idle come in one step.
  a->Advance(0.9f);
  EXPECT_EQ(calls, std::vector<std::string>{"Stab"});
  EXPECT_TRUE(a->IsInState(0, "Idle"));

  // Clearing the override brings the controller's own clips back.
  a->SetOverrideController(nullptr);
  a->Play("Attack");
  EXPECT_EQ(a->GetCurrentClip(0)->name, "Attack");
}

TEST_F(AnimatorTest, AnOverrideBuiltOnAnotherControllerSetsIt) {
  Animator* a = Make(Controller({Clip("Old", 1, true)}));
  auto enemy = Controller({Clip("Idle", 1, true), Clip("Walking", 1, true)},
                          {Transition("Idle", "Walking", {{ConditionMode::If, "isWalking", 0}})},
                          {Param("isWalking", AnimatorParameterType::Bool)});
  auto over = std::make_shared<AnimatorOverrideController>();
  over->controller = enemy;
  over->overrides["Walking"] = Clip("GoblinWalk", 0.5f, true);
  // This override names a controller other than the one playing, so the animator takes that one
  // over and starts in its default state.
  a->SetOverrideController(over);
  EXPECT_EQ(a->controller(), enemy.get());
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  a->SetBool("isWalking", true);
  // This step makes the change to Walking, which begins at 0. The next 0.25 s is therefore half of
  // the 0.5 s replacement clip; had this step's time counted as well, the result would be 1.
  a->Advance(0.25f);
  EXPECT_EQ(a->GetCurrentClip(0)->name, "GoblinWalk");
  a->Advance(0.25f);
  EXPECT_NEAR(a->GetCurrentNormalizedTime(0), 0.5f, 1e-5);
}

}  // namespace
