/*
 * Plays scale, fade and slide transitions on a panel in the middle of a 1080 x 1920 screen and
 * checks where the panel stands at chosen moments. Make builds the panel with the settings of the
 * test, StepSeconds moves time on, and Shown and Hidden judge the end state by transition type.
 * Most checks come in pairs just before and just after an expected end, so they pin durations,
 * delays and eases without reading the tweens. The last test drives the same component through a
 * ViewManager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ViewManager.h"
#include "game/ui/UIObjectTransition.h"
#include "support/UiFixture.h"

namespace {
using engine::Vec3;
using engine::tween::Ease;
using testing_support::ExpectNear;

class UIObjectTransitionTest : public testing_support::UiTest {
 protected:
  static constexpr Vec3 kCentre{540, 960, 0};  // the panel's world position: screen pixels

  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }

  // A 200 x 100 panel in the middle of the 1080 x 1920 screen.
  UIObjectTransition* Make(const std::function<void(UIObjectTransition&)>& setup = {}, bool withImage = true,
                           bool active = true) {
    // The settings are applied inside Build, so the component's own set-up already sees them: when
    // Make returns, slide positions are computed and a scale or fade panel is hidden.
    return world.Build([&] {
      testing_support::Layout layout{{0, 0}, {200, 100}};
      engine::SceneObject* obj = withImage ? &MakeImage("Panel", Obj(canvas), layout)->gameObject()
                                           : MakeRect("Panel", Obj(canvas), layout);
      auto* t = obj->AddComponent<UIObjectTransition>();
      if (setup) setup(*t);
      obj->SetActive(active);
      return t;
    });
  }
  static float ScaleX(UIObjectTransition* t) { return t->transform().localScale().x; }
  static float Alpha(UIObjectTransition* t) { return t->GetComponent<engine::ui::Image>()->alpha(); }
  static Vec3 Position(UIObjectTransition* t) { return t->transform().position(); }
  void SetTimeScale(float s) { world.clock().timeScale = s; }

  // Fully shown: at the turn-on's end state.
  static bool Shown(UIObjectTransition* t) {
    // Scale and alpha must equal their target exactly, while a position, being a sum of larger
    // numbers, gets a small tolerance.
    switch (t->turnOnTransition) {
      case TransitionType::Scale:
        return ScaleX(t) == t->turnOnScaleValue;
      case TransitionType::Fade:
        return Alpha(t) == t->turnOnFadeValue;
      default:
        return glm::length(Position(t) - t->initPos()) < 1e-3f;
    }
  }
  // Fully hidden by the turn-off: zero scale or alpha (still active), or back before the slide-in and
  // inactive.
  static bool Hidden(UIObjectTransition* t) {
    // The active flag is part of the answer: a scale or fade that also deactivated the panel, or a
    // slide-out that left it active, does not count as hidden.
    const bool active = t->gameObject().activeSelf();
    switch (t->turnOffTransition) {
      case TransitionType::Scale:
        return active && ScaleX(t) == 0;
      case TransitionType::Fade:
        return active && Alpha(t) == 0;
      default:
        return !active && glm::length(Position(t) - t->beforeSlidePos()) < 1e-3f;
    }
  }

  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(UIObjectTransitionTest, CreationPositionIsThePanelsWorldPosition) {
  auto* t = Make();
  ExpectNear(t->initPos(), kCentre);
}

TEST_F(UIObjectTransitionTest, ZeroDelayHoldsForTheComingTurnOnOnly) {
  auto* t = Make([](UIObjectTransition& t) { t.animEase = Ease::Linear; });
  t->SetTurnOnDelayTime(0);
  t->TurnOnTransitionWithDelay();
  Step(2);  // the call runs in the first frame, its scale tween steps from the next
  EXPECT_GT(ScaleX(t), 0);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(t), 1);

  // Deactivating is what ends the one-time delay: turnOnDelayTime goes back to 1. The next delayed
  // turn-on therefore shows nothing at 0.95 s and has begun by 1.05 s.
  t->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(t->turnOnDelayTime, 1);
  t->gameObject().SetActive(true);
  t->TurnOnTransitionWithDelay();
  StepSeconds(0.95f);
  EXPECT_EQ(ScaleX(t), 0);
  StepSeconds(0.1f);
  EXPECT_GT(ScaleX(t), 0);
}

TEST_F(UIObjectTransitionTest, DelaySetBeforeTheFirstActivationIsStillRestored) {
  auto* t = Make({}, true, false);  // never active yet: its creation runs when it is turned on
  // The delay is changed before the creation step has run. A default first recorded at creation
  // would be 0, so the last two checks expect the 1 from before this call.
  t->SetTurnOnDelayTime(0);
  t->TurnOnTransitionWithDelay();
  Step(2);
  EXPECT_TRUE(t->gameObject().activeSelf());
  EXPECT_GT(ScaleX(t), 0);
  t->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(t->turnOnDelayTime, 1);
  EXPECT_FLOAT_EQ(t->initTurnOnDelayTime(), 1);
}

TEST_F(UIObjectTransitionTest, ScaleTypeLeftHiddenTurnsItselfOnAfterThreeAndAHalfScaledSeconds) {
  auto* t = Make();
  SetTimeScale(0);
  StepSeconds(10);  // paused: the 3.5 s check is on game time
  EXPECT_EQ(ScaleX(t), 0);
  SetTimeScale(1);
  // Counted from here, 3.4 s is just short of the check and 3.6 s just past it. The check at 3.5 s
  // adds the 1 s delay, so scaling starts at 4.5 s (seen at 4.6 s) and has ended by 5.1 s.
  StepSeconds(3.4f);
  EXPECT_EQ(ScaleX(t), 0);
  StepSeconds(0.2f);  // checked: the turn-on follows after turnOnDelayTime
  EXPECT_EQ(ScaleX(t), 0);
  StepSeconds(1);
  EXPECT_GT(ScaleX(t), 0);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(t), 1);
}

TEST_F(UIObjectTransitionTest, ShownScaleTypeIsNotTurnedOnAgainByTheCheck) {
  auto* t = Make([](UIObjectTransition& t) { t.turnOnAtStart = true; });
  // The 1 s delay and the 0.5 s scale-up are over by 1.6 s, so the panel stands at full scale
  // before the watch begins.
  StepSeconds(1.6f);
  float lowest = ScaleX(t);
  // The lowest scale is kept over every frame because a repeated turn-on would end at 1 again;
  // only the dip on the way would give it away.
  for (int i = 0; i < 300; ++i) {
    Step();
    lowest = std::min(lowest, ScaleX(t));
  }
  EXPECT_FLOAT_EQ(lowest, 1);
}

struct TurnOffCase {
  TransitionType type;
  float seconds;
};

// turnOnDuration 0.5 and turnOffDuration 2: only the fade-out takes turnOffDuration.
TEST_F(UIObjectTransitionTest, TurnOffTakesTurnOnDurationExceptTheFade) {
  for (TurnOffCase c : {TurnOffCase{TransitionType::Scale, 0.5f}, TurnOffCase{TransitionType::Slide, 0.5f},
                        TurnOffCase{TransitionType::Fade, 2.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto* t = Make([&](UIObjectTransition& t) {
      t.turnOnTransition = t.turnOffTransition = c.type;
      t.turnOnDuration = 0.5f;
      t.turnOffDuration = 2;
      t.animEase = t.turnOffAnimEase = Ease::Linear;
    });
    t->TurnOnTransition();
    StepSeconds(0.6f);
    ASSERT_TRUE(Shown(t));
    t->TurnOffTransition();
    // Looks 0.1 s before the expected end and again 0.05 s after it. For the fade that is 1.9 s
    // and 2.05 s, so a fade-out that took turnOnDuration (0.5 s) would already be hidden at the
    // first look and fail.
    StepSeconds(c.seconds - 0.1f);
    EXPECT_FALSE(Hidden(t));
    StepSeconds(0.15f);
    EXPECT_TRUE(Hidden(t));
    // The panel is removed and a frame stepped before the next case makes its own.
    world.Destroy(&t->gameObject());
    Step();
  }
}

struct ClockCase {
  TransitionType type;
  bool turnOff;
  bool runsWhilePaused;
};

TEST_F(UIObjectTransitionTest, OnlyTheSlideOutWaitsForTheTimeScale) {
  for (ClockCase c :
       {ClockCase{TransitionType::Scale, false, true}, ClockCase{TransitionType::Fade, false, true},
        ClockCase{TransitionType::Slide, false, true}, ClockCase{TransitionType::Scale, true, true},
        ClockCase{TransitionType::Fade, true, true}, ClockCase{TransitionType::Slide, true, false}}) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << (c.turnOff ? " off" : " on"));
    SetTimeScale(1);
    auto* t = Make([&](UIObjectTransition& t) { t.turnOnTransition = t.turnOffTransition = c.type; });
    // A turn-off has to start from a shown panel, so the turn-on is played out first, while time
    // still runs.
    if (c.turnOff) {
      t->TurnOnTransition();
      StepSeconds(0.6f);
    }
    SetTimeScale(0);
    c.turnOff ? t->TurnOffTransition() : t->TurnOnTransition();
    StepSeconds(0.6f);
    const bool done = c.turnOff ? Hidden(t) : Shown(t);
    EXPECT_EQ(done, c.runsWhilePaused);
    // Reached by the slide-out alone. It must have waited rather than been lost: the panel is
    // still in place, and the same call finishes once the time scale is 1 again.
    if (!done) {
      EXPECT_TRUE(Shown(t));  // not moved at all
      SetTimeScale(1);
      StepSeconds(0.6f);
      EXPECT_TRUE(Hidden(t));
    }
    world.Destroy(&t->gameObject());
    Step();
  }
}

TEST_F(UIObjectTransitionTest, SlideFromLeftStartsOneScreenAndOneWidthToTheLeft) {
  auto* t = Make([](UIObjectTransition& t) {
    t.turnOnTransition = TransitionType::Slide;
    t.slideInFrom = SlideDirection::Left;
    t.animEase = Ease::Linear;
  });
  // The distance is the panel's width plus the screen's: 200 + 1080 = 1280, which puts x at 540 -
  // 1280 = -740. Halfway through the linear 0.5 s slide, 640 are left and x is -100.
  ExpectNear(Position(t), kCentre - Vec3(200 + 1080, 0, 0));
  t->TurnOnTransition();
  StepSeconds(0.25f);
  ExpectNear(Position(t), kCentre - Vec3(640, 0, 0), 1e-2f);
  StepSeconds(0.3f);
  ExpectNear(Position(t), kCentre);
}

struct SlideCase {
  SlideDirection direction;
  Vec3 offset;
};

TEST_F(UIObjectTransitionTest, SlidePositionsAreOffScreenFromTheCreationPosition) {
  // Vertical slides use heights instead of widths: 100 + 1920 = 2020. One direction serves both
  // ends in each case, so the positions before and after must agree.
  for (SlideCase c :
       {SlideCase{SlideDirection::Up, {0, 100 + 1920, 0}}, SlideCase{SlideDirection::Down, {0, -2020, 0}},
        SlideCase{SlideDirection::Right, {1280, 0, 0}}, SlideCase{SlideDirection::Left, {-1280, 0, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    auto* t = Make([&](UIObjectTransition& t) { t.slideInFrom = t.slideOutTo = c.direction; });
    ExpectNear(t->beforeSlidePos(), kCentre + c.offset);
    ExpectNear(t->afterSlidePos(), kCentre + c.offset);
  }
}

TEST_F(UIObjectTransitionTest, CustomSlideUsesItsPointOrWarnsAndStaysAtTheCreationPosition) {
  auto* point = world.CreateObject("SlidePoint");
  point->transform().SetPosition({10, 20, 0});
  engine::LogCapture log;
  auto* t = Make([&](UIObjectTransition& t) {
    t.slideInFrom = SlideDirection::Custom;
    t.slideOutTo = SlideDirection::Custom;
    // Only the slide-out gets a point, so one panel shows both outcomes: a single warning for the
    // slide-in, which falls back to the creation position, and none for the slide-out.
    t.customSlideOutPoint = point;
  });
  ExpectNear(t->beforeSlidePos(), kCentre);
  ExpectNear(t->afterSlidePos(), {10, 20, 0});
  EXPECT_EQ(log.Count("Assign a 'customSlideInPoint' to use custom slide mode !"), 1);
  EXPECT_EQ(log.Count("customSlideOutPoint"), 0);

  // Computed once: a later move of the point changes nothing.
  point->transform().SetPosition({0, 0, 0});
  // Switching off and on runs the enable set-up again, which is where a second computation would
  // pick up the moved point.
  t->gameObject().SetActive(false);
  t->gameObject().SetActive(true);
  ExpectNear(t->afterSlidePos(), {10, 20, 0});
}

TEST_F(UIObjectTransitionTest, SlideOutEndsInactiveBackBeforeTheSlideIn) {
  auto* t = Make([](UIObjectTransition& t) {
    t.turnOnTransition = t.turnOffTransition = TransitionType::Slide;
    t.slideInFrom = SlideDirection::Down;
    // The two directions differ on purpose: the panel leaves to the right but must end below the
    // screen, at y = 960 - 2020 = -1060, ready for the next slide-in.
    t.slideOutTo = SlideDirection::Right;
  });
  t->TurnOnTransition();
  StepSeconds(0.6f);
  t->TurnOffTransition();
  StepSeconds(0.25f);
  EXPECT_GT(Position(t).x, kCentre.x);  // on its way right
  StepSeconds(0.3f);
  EXPECT_FALSE(t->gameObject().activeSelf());
  ExpectNear(Position(t), kCentre + Vec3(0, -2020, 0));
}

TEST_F(UIObjectTransitionTest, EasesFollowTheirOwnSettings) {
  // Scale-down eases with turnOffAnimEase; the slide-out with animEase; a custom curve replaces both.
  auto* scale = Make([](UIObjectTransition& t) {
    t.animEase = Ease::Linear;
    t.turnOffAnimEase = Ease::InQuad;
  });
  scale->TurnOnTransition();
  StepSeconds(0.25f);
  EXPECT_NEAR(ScaleX(scale), 0.5f, 1e-3f);
  StepSeconds(0.3f);
  scale->TurnOffTransition();
  StepSeconds(0.25f);
  // InQuad at half time has covered 0.5 * 0.5 = 0.25 of the way, so the scale is 1 - 0.25 = 0.75;
  // a linear scale-down would be at 0.5.
  EXPECT_NEAR(ScaleX(scale), 0.75f, 1e-3f);

  auto* slide = Make([](UIObjectTransition& t) {
    t.turnOffTransition = TransitionType::Slide;
    t.slideOutTo = SlideDirection::Right;
    t.animEase = Ease::Linear;
    t.turnOffAnimEase = Ease::InQuad;
  });
  // The turn-on type is still the default Scale, whose set-up leaves the panel at scale 0. No
  // turn-on is played here, so the scale is restored by hand before the slide-out.
  slide->transform().SetLocalScale(engine::vec::one);
  slide->TurnOffTransition();
  StepSeconds(0.25f);
  // Half of 1280 is the linear answer. InQuad from turnOffAnimEase would have moved the panel only
  // 320.
  EXPECT_NEAR(Position(slide).x, kCentre.x + 640, 1e-2f);

  auto* curved = Make([](UIObjectTransition& t) {
    t.animEase = Ease::InQuad;
    t.useCustomAnimCurve = true;
    t.customAnimCurve = engine::tween::Curve::Linear();
  });
  curved->TurnOnTransition();
  StepSeconds(0.25f);
  // The linear curve gives 0.5 at half time, where the InQuad set in animEase would give 0.25.
  EXPECT_NEAR(ScaleX(curved), 0.5f, 1e-3f);
}

TEST_F(UIObjectTransitionTest, FadeWithoutAnImageWarnsAndChangesNothing) {
  engine::LogCapture log;
  auto* t = Make(
      [](UIObjectTransition& t) { t.turnOnTransition = t.turnOffTransition = TransitionType::Fade; }, false);
  t->TurnOnTransition();
  t->TurnOffTransition();
  // One warning for each call. The capture opened before Make, so the count also shows that the
  // set-up adds none of its own.
  EXPECT_EQ(log.Count("If you want to fade this object, you need to add image component on it!"), 2);
  EXPECT_EQ(engine::tween::ActiveCount(), 0);
  EXPECT_EQ(ScaleX(t), 1);
}

TEST_F(UIObjectTransitionTest, FadeSetUpClearsTheImageAndTurnsOnToTheFadeValue) {
  auto* t = Make([](UIObjectTransition& t) {
    t.turnOnTransition = TransitionType::Fade;
    t.turnOnFadeValue = 0.8f;
  });
  EXPECT_EQ(Alpha(t), 0);
  // A fade panel is hidden by alpha alone; its scale must not be zeroed, or the fade-in would show
  // nothing.
  EXPECT_EQ(ScaleX(t), 1);
  t->TurnOnTransition();
  StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(Alpha(t), 0.8f);
}

TEST_F(UIObjectTransitionTest, TypesOutOfRangeAreRefused) {
  auto* t = Make();
  // Set after Make, so that the set-up runs with a valid type and the refusals come from the calls
  // below.
  t->turnOnTransition = t->turnOffTransition = static_cast<TransitionType>(7);
  EXPECT_THROW(t->TurnOnTransition(), std::out_of_range);
  EXPECT_THROW(t->TurnOffTransition(), std::out_of_range);
  EXPECT_THROW(SlideDirectionVector(static_cast<SlideDirection>(5)), std::out_of_range);

  // Opened after the direct calls, so the message it holds comes from the switch off and on.
  engine::LogCapture log;
  t->gameObject().SetActive(false);
  t->gameObject().SetActive(true);  // the enable set-up refuses it too (logged by the engine)
  EXPECT_TRUE(log.Contains("TransitionType is out of range: 7"));
}

struct HiddenView : ViewBase {
  int hidden = 0;
  void OnHidden() override { ++hidden; }
};

TEST_F(UIObjectTransitionTest, ViewHideScalesDownAndLeavesTheObjectActive) {
  auto* vm = world.CreateObject("Views")->AddComponent<ViewManager>();
  auto* t = Make([](UIObjectTransition& t) { t.turnOnAtStart = true; });
  auto* view = t->gameObject().AddComponent<HiddenView>();
  vm->views.push_back(view);
  int completed = 0;
  t->onTurnOffScaleAnimCompleted.AddListener([&] { ++completed; });
  StepSeconds(1.6f);

  vm->Hide(view);
  // OnHidden is called at once, without a frame in between, while the scale-down takes its 0.5 s:
  // not completed at 0.45 s, completed once by 0.55 s.
  EXPECT_EQ(view->hidden, 1);
  StepSeconds(0.45f);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t->gameObject().activeSelf());
  EXPECT_EQ(ScaleX(t), 0);

  // Showing an object that is still active plays nothing; after a deactivation it plays the turn-on again.
  vm->Show(view);
  StepSeconds(0.5f);
  EXPECT_EQ(ScaleX(t), 0);
  // With this listener the end of the scale-down deactivates the object, which is what lets the
  // next Show enable it again. The second Hide starts at scale 0 and must still complete for that
  // to happen.
  t->onTurnOffScaleAnimCompleted.AddListener([t] { t->gameObject().SetActive(false); });
  vm->Hide(view);
  StepSeconds(0.55f);
  EXPECT_FALSE(t->gameObject().activeSelf());
  vm->Show(view);
  // By the steps above, this Show comes 3.2 s after creation. The check at 3.5 s still finds scale
  // 0 and, with the 1 s delay, starts its own turn-on at 4.5 s, which ends at 5.0 s. Waiting until
  // 5.7 s leaves both finished; a much shorter wait could catch the scale midway.
  StepSeconds(2.5f);  // the first enable's 3.5 s check also turns it on once more on the way
  EXPECT_FLOAT_EQ(ScaleX(t), 1);
}

}  // namespace
