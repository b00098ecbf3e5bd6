/*
 * Covers several small, unrelated components, a test or two for each: a score label, a contact
 * detector, an object hidden by a press, a shadow switch, a random orientation and a log switch.
 * Where a component reads its fields as soon as it is built, they are set inside Build; where it
 * waits for the first frame, they are set after AddComponent and a Step follows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Light.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ui/DebugLogSwitch.h"
#include "game/ui/DetectorObject.h"
#include "game/ui/RandomObjectOrientationSetter.h"
#include "game/ui/Score.h"
#include "game/ui/SetActiveFalseOnGlobalMouseClick.h"
#include "game/ui/ShadowSettings.h"
#include "support/WorldFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class SmallComponentsTest : public testing_support::WorldTest {};

TEST_F(SmallComponentsTest, ScoreLabelShowsTheScoreAfterDollar) {
  SceneObject* obj = world.CreateObject("Score");
  auto* text = obj->AddComponent<engine::ui::Text>();
  auto* score = obj->AddComponent<Score>();
  score->scoreText = text;
  score->score = 40;
  Step();
  // The first frame resets the score, so the 40 set above is lost and counting starts from 0.
  EXPECT_EQ(text->text(), "$0");
  EXPECT_EQ(score->IncreaseScore(5), 5);
  EXPECT_EQ(score->IncreaseScore(5), 10);
  EXPECT_EQ(score->DecreaseScore(3), 7);
  EXPECT_EQ(text->text(), "$7");
  // 7 - 9 = -2: the score is not held at zero, and the minus sign follows the dollar.
  EXPECT_EQ(score->DecreaseScore(9), -2);
  EXPECT_EQ(text->text(), "$-2");
}

TEST_F(SmallComponentsTest, DetectorIsATriggerUnlessItDetectsCollisions) {
  for (bool isCollision : {false, true}) {
    SceneObject* obj = world.CreateObject("Detector");
    auto* collider = obj->AddComponent<engine::BoxCollider>();
    // Starts from the opposite of the expected state, so the detector has to change the collider
    // in both rounds. With isCollision false, for example, it goes from no trigger to trigger.
    collider->SetIsTrigger(isCollision);
    world.Build([&] { obj->AddComponent<DetectorObject>()->isCollision = isCollision; });
    EXPECT_EQ(collider->isTrigger(), !isCollision);
  }
}

TEST_F(SmallComponentsTest, DetectorRelaysContactsAndKeepsTheObjectForTheHandlers) {
  SceneObject* obj = world.CreateObject("Detector");
  obj->AddComponent<engine::BoxCollider>();
  auto* detector = obj->AddComponent<DetectorObject>();
  std::vector<std::string> seen;
  auto record = [&](const char* what) {
    // The label is captured by value because the parameter is gone by the time the event fires;
    // seen and detector outlive the calls and are held by reference.
    return [&, what] {
      seen.push_back(std::string(what) + ":" +
                     (detector->detectedObject ? detector->detectedObject->name() : "none"));
    };
  };
  detector->onTriggerEnter.AddListener(record("enter"));
  detector->onTriggerStay.AddListener(record("stay"));
  detector->onTriggerExit.AddListener(record("exit"));
  detector->onCollisionEnter.AddListener(record("hit"));
  detector->onCollisionExit.AddListener(record("unhit"));

  auto* finish = world.CreateObject("Finish")->AddComponent<engine::BoxCollider>();
  auto* wall = world.CreateObject("Wall")->AddComponent<engine::BoxCollider>();
  // The contact methods are called directly, so no physics step is needed and the order of the
  // records is fixed.
  detector->OnTriggerEnter(*finish);
  detector->OnTriggerStay(*finish);
  detector->OnTriggerExit(*finish);
  engine::Collision hit(*wall);
  detector->OnCollisionEnter(hit);
  detector->OnCollisionExit(hit);
  // Both exits read "none": detectedObject is cleared before the exit listeners run, so a handler
  // cannot ask there which object left.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"enter:Finish", "stay:Finish", "exit:none", "hit:Wall", "unhit:none"}));
}

TEST_F(SmallComponentsTest, AnyPrimaryPressHidesTheObjectAlsoOffTheInterface) {
  auto& events = world.Service<engine::ui::EventSystem>();
  events.PointerDown({10, 10});  // a press of an earlier frame does not count
  Step();
  events.PointerUp({10, 10});
  SceneObject* obj = world.CreateObject("Hint");
  obj->AddComponent<SetActiveFalseOnGlobalMouseClick>();
  // Idle frames must not hide the object.
  Step(2);
  EXPECT_TRUE(obj->activeSelf());

  events.PointerDown({500, 500}, 1);  // a second finger is not the primary pointer
  Step();
  EXPECT_TRUE(obj->activeSelf());

  // Both calls come before the Step, so the pointer is already up when the frame runs; the press
  // must still be noticed.
  events.PointerDown({500, 500});  // a tap shorter than a frame
  events.PointerUp({500, 500});
  Step();
  EXPECT_FALSE(obj->activeSelf());
}

TEST_F(SmallComponentsTest, ShadowsOfBothLightsGoOffOnTheFirstFrame) {
  auto* main = world.CreateObject("Sun")->AddComponent<engine::Light>();
  auto* second = world.CreateObject("Fill")->AddComponent<engine::Light>();
  auto* settings = world.CreateObject("Shadows")->AddComponent<ShadowSettings>();
  settings->mainLight = main;
  settings->secondLight = second;
  // Still soft here, as the lights were assigned after AddComponent and nothing changes before the
  // first frame.
  EXPECT_EQ(main->shadows, engine::LightShadows::Soft);
  Step();
  EXPECT_EQ(main->shadows, engine::LightShadows::None);
  EXPECT_EQ(second->shadows, engine::LightShadows::None);
}

TEST_F(SmallComponentsTest, RandomOrientationIsAYawAndAUniformScaleInTheirRanges) {
  engine::Random::Seed(7);
  SceneObject* parent = world.CreateObject("Tilted");
  // With a tilted parent, a yaw written as a local rotation would tilt the object and fail the
  // forward.y check.
  parent->transform().SetRotation(engine::Euler(30, 0, 10));
  SceneObject* obj = world.CreateObject("Rock", parent);
  auto* setter = obj->AddComponent<RandomObjectOrientationSetter>();
  setter->randomRotationAngle = {20, 80};
  setter->randomScaleValue = {0.5f, 2};
  for (int i = 0; i < 50; ++i) {
    setter->SetRandomOrientation();
    Vec3 forward = obj->transform().forward();
    EXPECT_NEAR(forward.y, 0, 1e-5f);  // no tilt in the world
    // Yaw is measured from +z towards +x: a forward of {0, 0, 1} gives 0 degrees and {1, 0, 0}
    // gives 90.
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    EXPECT_GE(yaw, 20 - 1e-3f);
    EXPECT_LE(yaw, 80 + 1e-3f);
    Vec3 s = obj->transform().localScale();
    // Exact equality holds because one random value serves all three axes.
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.y, s.z);
    EXPECT_GE(s.x, 0.5f);
    EXPECT_LE(s.x, 2);
  }
}

TEST_F(SmallComponentsTest, TheDebugConsoleSwitchesTheLogOnAndItsAbsenceLeavesItAsTheFrontEndSetIt) {
  testing::internal::CaptureStderr();
  TarnwickConfig config;
  config.debugConsoleEnabled = false;
  // A value inherited from the shell would turn the console on and spoil the first half.
  unsetenv(kDebugConsoleVariable);
  world.Build([&] { world.CreateObject("LogSwitch")->AddComponent<DebugLogSwitch>()->tarnwickConfig = &config; });
  engine::Log::Warning("kept line");  // shipped off: the game's lines stay on stderr
  engine::Log::SetStderrEnabled(false);
  setenv(kDebugConsoleVariable, "1", 1);
  world.Build([&] { world.CreateObject("LogSwitch")->AddComponent<DebugLogSwitch>()->tarnwickConfig = &config; });
  // Removed only after Build, since the switch has to see it while it is being set up.
  unsetenv(kDebugConsoleVariable);
  engine::Log::Warning("switched-on line");
  std::string written = testing::internal::GetCapturedStderr();
  // The log's stderr setting is shared by the whole process, so it is turned on again for the
  // tests that follow.
  engine::Log::SetStderrEnabled(true);
  EXPECT_NE(written.find("kept line"), std::string::npos);
  EXPECT_NE(written.find("switched-on line"), std::string::npos);
  EXPECT_FALSE(DebugConsoleOn(config));
}

}  // namespace
