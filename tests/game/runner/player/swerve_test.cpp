// The drag input: pixels to metres, the first drag of a touch, clamping, the tilt and the
// clamps' stepwise widening.
#include "RunnerFixture.h"

namespace {

using testing_support::RunnerTest;

class SwerveTest : public RunnerTest {
 protected:
  SwerveTouchController& swerve() { return *runner.swerve; }
  // Drags move the left-right transform sideways, apart from the forward run, so this x is the
  // value that the drag tests compare.
  float X() { return swerve().leftRightTR->transform().position().x; }
};

// The first drag only sets the reference point; the next one covers 50 pixels and so moves 1 m.
// Lifting the finger forgets that point, otherwise the jump from 550 to 900 would move him another
// 7 m.
TEST_F(SwerveTest, DragsMoveFiftyPixelsAMetreAndTheFirstDragOfATouchMovesNothing) {
  swerve().PointerDown(nullptr);
  swerve().Drag({500, 900});
  EXPECT_FLOAT_EQ(X(), 0);
  swerve().Drag({550, 900});
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  engine::ui::PointerEventData up;
  swerve().OnPointerUp(up);
  swerve().Drag({900, 900});  // a new touch starts with zero delta
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
}

// A drag of 1999 pixels asks for about 40 m and is cut off at the right clamp. With the clamps
// crossed, minimum 1.5 and maximum -1.5, the result is 1.5, so the lower limit has the last word.
TEST_F(SwerveTest, ThePlayerStaysBetweenTheClampsAndAMinimumRightOfTheMaximumWins) {
  swerve().PointerDown(nullptr);
  swerve().Drag({1, 1});  // (0, 0) would read as no previous position
  swerve().Drag({2000, 1});
  EXPECT_NEAR(X(), swerve().currentMaxClampTR->transform().position().x, 1e-4f);
  swerve().Drag({1, 1});
  EXPECT_NEAR(X(), swerve().currentMinClampTR->transform().position().x, 1e-4f);
  swerve().currentMinClampTR->transform().SetLocalPosition({1.5f, 0, 0});
  swerve().currentMaxClampTR->transform().SetLocalPosition({-1.5f, 0, 0});
  swerve().Drag({10, 1});
  EXPECT_NEAR(X(), 1.5f, 1e-4f);
}

// The second press replaces the remembered position but does not raise the start event again.
TEST_F(SwerveTest, ASecondPointerDownOnlyRemembersThePointer) {
  int started = 0;
  swerve().OnGameIsStarted.Add([&] { ++started; });
  engine::ui::PointerEventData e;
  e.position = {300, 400};
  swerve().OnPointerDown(e);
  e.position = {700, 800};
  swerve().OnPointerDown(e);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(swerve().mousePosHolder, engine::Vec2(700, 800));
}

// A drag of 20 pixels turns the body past 5 degrees within 0.05 s. Repeating the same position
// gives a delta of zero, and that is what brings the tilt back.
TEST_F(SwerveTest, DragsTiltTowardTheDragAndANoMoveDragTiltsBack) {
  swerve().PointerDown(nullptr);
  swerve().Drag({500, 0});
  swerve().Drag({520, 0});
  StepSeconds(0.05f);
  EXPECT_GT(swerve().rotatingTr->transform().localEulerAngles().y, 5);
  swerve().Drag({520, 0});
  StepSeconds(0.5f);
  EXPECT_NEAR(swerve().rotatingTr->transform().localEulerAngles().y, 0, 0.5f);
}

// A pause sets the speed to 0 and blocks touches but keeps the movement flag, so the run is
// remembered. Unpausing restores only the speed, which is why it cannot start a run that never
// began.
TEST_F(SwerveTest, PausingStopsTheRunWithoutClearingItAndUnpausingResumesAtTheBaseSpeed) {
  MovementController& mover = *runner.mover;
  mover.MovementPauseToggle(false);
  EXPECT_FALSE(mover.isMovementEnabled);  // unpausing does not start a run
  swerve().PointerDown(nullptr);
  mover.MovementPauseToggle(true);
  EXPECT_TRUE(mover.isMovementEnabled);
  EXPECT_EQ(mover.movementSpeed, 0);
  EXPECT_FALSE(swerve().touchControlEnable);
  mover.MovementPauseToggle(false);
  EXPECT_EQ(mover.movementSpeed, mover.decidedMovementSpeed);
}

// The two limits mirror each other: the left one ends at minus the default x of the right one.
TEST_F(SwerveTest, WideningTheClampsStepwiseReachesTheDefaultsAtOnceFromTheStart) {
  swerve().IncreaseSwerveClamp();
  StepSeconds(0.2f);
  EXPECT_NEAR(swerve().dynamicMinPointX, -swerve().maxClampDefPos.x, 1e-4f);
  EXPECT_NEAR(swerve().dynamicMaxPointX, swerve().maxClampDefPos.x, 1e-4f);
}

}  // namespace

#include "game/foundation/Keys.h"
#include "game/runner/player/StraightRunnerPlayer.h"
#include "game/ui/DetectorObject.h"

namespace {

// The detector passes on whatever object it has found. An untagged wall must leave the run going.
TEST_F(SwerveTest, TheStarterPlayerStopsTheRunAtTheFinishOnly) {
  auto* starter = runner.mover->gameObject().AddComponent<StraightRunnerPlayer>();
  starter->swerveTouchController = runner.swerve;
  swerve().PointerDown(nullptr);
  auto* detector = world.CreateObject("Detector")->AddComponent<DetectorObject>();
  detector->detectedObject = world.CreateObject("Wall");
  starter->OnPlayerTriggerEnter(*detector);
  EXPECT_TRUE(runner.mover->isMovementEnabled);
  // The same object is reused with only its tag changed, so the tag alone is what stops the
  // movement and the touch control.
  detector->detectedObject->SetTag(Keys::TAG_FINISH);
  starter->OnPlayerTriggerEnter(*detector);
  EXPECT_FALSE(runner.mover->isMovementEnabled);
  EXPECT_FALSE(swerve().touchControlEnable);
}

}  // namespace
