/*
 * Exercises pose sampling on its own, then the driver that lays sampled keys over joints while an
 * animator picks the state. The fixture tests share a small hand-built controller and table with
 * one-second clips, so at 60 frames a second expected angles follow from frame counts. The last
 * test loads a controller and a pose table from JSON and walks them through their states by
 * parameters. Rotations are compared by the angle between them, not by component.
 */
#include "engine/anim/PoseDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/anim/AnimJson.h"
#include "engine/anim/Animator.h"
#include "support/MathExpect.h"
#include "support/WorldFixture.h"

namespace {

using engine::Euler;
using engine::PoseKey;
using engine::PoseTrack;
using engine::Quat;
using engine::Vec3;

// Angle in degrees between two rotations.
float DegreesBetween(Quat a, Quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

TEST(PoseTrackTest, SamplesInterpolateBetweenKeysAndHoldOutside) {
  // The 360 on z is deliberate: blending quaternions would see no turn there, while blending the
  // angles gives 90 at a quarter of the way. At 0.3 the fraction is (0.3 - 0.2) / (0.6 - 0.2) =
  // 0.25, hence 22.5, 90 and an offset of 0.25.
  PoseTrack track{
      "LegL", {{0.2f, {0, 0, 0}, {0, 0, 0}}, {0.6f, {90, 0, 360}, {0, 1, 0}}, {0.6f, {10, 0, 0}, {0, 0, 0}}}};
  struct Case {
    float time;
    Vec3 rotation;
    Vec3 offset;
  };
  const Case cases[] = {
      {0, {0, 0, 0}, {0, 0, 0}},  // before the first key: the first key
      {0.2f, {0, 0, 0}, {0, 0, 0}},
      {0.3f, {22.5f, 0, 90}, {0, 0.25f, 0}},  // per axis, so a quarter of a whole turn
      {0.5f, {67.5f, 0, 270}, {0, 0.75f, 0}},
      {0.6f, {90, 0, 360}, {0, 1, 0}},  // two keys at one time: the first until it, then the second
      {0.8f, {10, 0, 0}, {0, 0, 0}},    // after the last key: the last key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    PoseKey k = engine::SamplePoseTrack(track, c.time);
    testing_support::ExpectNear(k.rotation, c.rotation);
    testing_support::ExpectNear(k.offset, c.offset);
  }
  // One key leaves no pair to interpolate, so it holds; a track with no keys gives zero rotation.
  PoseTrack single{"Head", {{0.5f, {0, 45, 0}, {0, 0, 0}}}};
  testing_support::ExpectNear(engine::SamplePoseTrack(single, 0.9f).rotation, {0, 45, 0});
  testing_support::ExpectNear(engine::SamplePoseTrack(PoseTrack{"Head", {}}, 0.5f).rotation, {0, 0, 0});
}

// Has no transitions, so a test changes state only through Play. The jump clip is the one that
// does not loop.
std::shared_ptr<engine::AnimatorController> RunIdleController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{"walk", engine::AnimatorParameterType::Bool}};
  engine::AnimatorLayer base;
  base.name = "Base";
  base.defaultState = "A_Run";
  base.states = {{"A_Run", "A_Run", 1}, {"A_Jump", "A_Jump", 1}, {"A_Idle", "A_Idle", 1}};
  engine::AnimatorLayer hands;
  hands.name = "Hands";
  hands.defaultWeight = 0.5f;
  hands.defaultState = "Hold";
  // The state has no clip, yet the table has a pose under its name: poses are matched to states,
  // not to clips.
  hands.states = {{"Hold", "", 1}};
  c->layers = {base, hands};
  c->clips = {{"A_Run", 1, true, {}}, {"A_Jump", 1, false, {}}, {"A_Idle", 1, true, {}}};
  return c;
}

// A_Idle is left out on purpose, to show what a state without a pose does. LegL appears both in
// the base layer's poses and in Hold, so the layers compete for it.
std::shared_ptr<engine::PoseTable> Table() {
  auto t = std::make_shared<engine::PoseTable>();
  t->blend = 0.5f;
  engine::Pose run{"A_Run", true, 0.2f, {}};
  // The leg goes from 0 to 80 degrees over one second, so the angle at time t is 80t and the lift
  // 0.4t.
  run.tracks = {{"LegL", {{0, {0, 0, 0}, {0, 0, 0}}, {1, {80, 0, 0}, {0, 0.4f, 0}}}},
                {"Ghost", {{0, {0, 0, 0}, {0, 0, 0}}}}};
  engine::Pose jump{"A_Jump", false, -1, {}};  // the table's blend
  jump.tracks = {{"LegL", {{0, {0, 0, 0}, {0, 0, 0}}, {1, {-40, 0, 0}, {0, 0, 0}}}}};
  engine::Pose hold{"Hold", true, -1, {}};
  hold.tracks = {{"Body/ArmR", {{0, {0, 0, 90}, {0, 0, 0}}}}, {"LegL", {{0, {0, 60, 0}, {0, 0, 0}}}}};
  t->poses = {run, jump, hold};
  return t;
}

class PoseDriverTest : public testing_support::WorldTest {
 protected:
  engine::Animator* animator = nullptr;
  engine::PoseDriver* driver = nullptr;
  engine::SceneObject* leg = nullptr;
  engine::SceneObject* arm = nullptr;
  engine::SceneObject* head = nullptr;
  // A rest pose other than identity shows whether keys are added to it or overwrite it.
  const Quat legRest = Euler(0, 0, 10);
  const Vec3 legRestPos{0.2f, -0.5f, 0};

  void SetUp() override {
    world.Build([&] {
      auto* root = world.CreateObject("Swordman");
      animator = root->AddComponent<engine::Animator>();
      animator->SetController(RunIdleController());
      driver = root->AddComponent<engine::PoseDriver>();
      driver->SetTable(Table());
      auto* body = world.CreateObject("Body", root);
      leg = world.CreateObject("LegL", body);  // found below Body by name
      leg->transform().SetLocalPosition(legRestPos);
      leg->transform().SetLocalRotation(legRest);
      arm = world.CreateObject("ArmR", body);
      head = world.CreateObject("Head", body);
      head->transform().SetLocalEulerAngles({5, 0, 0});
      return root;
    });
    // Hold would otherwise pull on the leg at its default weight of 0.5 and spoil the angles
    // expected from the base layer alone.
    animator->SetLayerWeight(1, 0);
  }
};

TEST_F(PoseDriverTest, JointsFollowTheKeysOnTopOfTheirRestPose) {
  // Must exist before the first step, since the missing joint is reported while stepping and just
  // once.
  engine::LogCapture log;
  Step(15);  // a quarter of the looping run clip
  // 15 frames are 0.25 s, so 80 * 0.25 = 20 degrees. The key's rotation is multiplied on the right
  // of the rest rotation; swapping them would turn the leg about other axes.
  EXPECT_LT(DegreesBetween(leg->transform().localRotation(), legRest * Euler(20, 0, 0)), 0.5f);
  testing_support::ExpectNear(leg->transform().localPosition(), legRestPos + Vec3(0, 0.1f, 0), 1e-3f);
  EXPECT_LT(DegreesBetween(head->transform().localRotation(), Euler(5, 0, 0)), 1e-3f);  // named by no pose
  EXPECT_EQ(log.Count("no joint 'Ghost'"), 1);

  Step(60);  // the loop wraps: 1.25 samples as 0.25
  EXPECT_LT(DegreesBetween(leg->transform().localRotation(), legRest * Euler(20, 0, 0)), 0.5f);
  EXPECT_EQ(log.Count("no joint 'Ghost'"), 1);
}

TEST_F(PoseDriverTest, ALaterLayerReplacesItsJointsByItsWeight) {
  animator->SetLayerWeight(1, 0.5f);
  Step(1, 0);  // a zero step shows the run's first key
  EXPECT_LT(DegreesBetween(arm->transform().localRotation(), Euler(0, 0, 45)), 0.5f);
  // The run's first key is zero, so the base layer leaves the leg at rest and the expected value
  // is halfway from there to Hold's 60 degrees.
  EXPECT_LT(
      DegreesBetween(leg->transform().localRotation(), glm::slerp(legRest, legRest * Euler(0, 60, 0), 0.5f)),
      0.5f);
  animator->SetLayerWeight(1, 1);
  Step(1, 0);  // a weight takes effect at once: it is the game's to ease
  EXPECT_LT(DegreesBetween(arm->transform().localRotation(), Euler(0, 0, 90)), 0.5f);
}

TEST_F(PoseDriverTest, AStateChangeBlendsFromTheShownPose) {
  Step(30);  // half the run: the leg at 40 degrees
  Quat shown = leg->transform().localRotation();
  EXPECT_LT(DegreesBetween(shown, legRest * Euler(40, 0, 0)), 0.5f);

  animator->Play("A_Idle");  // no idle pose: back to rest, over the table's 0.5 s
  Step(15);
  EXPECT_TRUE(driver->blending());
  // 15 of the blend's 30 frames have passed, so the leg is midway between the pose captured before
  // Play and rest.
  EXPECT_LT(DegreesBetween(leg->transform().localRotation(), glm::slerp(shown, legRest, 0.5f)), 0.5f);
  // 31 frames in total, one past the 0.5 s blend, so rounding in the summed time cannot leave it
  // unfinished.
  Step(16);
  EXPECT_FALSE(driver->blending());
  EXPECT_LT(DegreesBetween(leg->transform().localRotation(), legRest), 1e-2f);
  testing_support::ExpectNear(leg->transform().localPosition(), legRestPos, 1e-4f);

  animator->Play("A_Run");  // into a pose with a blend of its own: 0.2 s
  // 0.2 s is 12 frames: still blending after 6, done after 13. The table's 0.5 s would still be
  // running then.
  Step(6);
  EXPECT_TRUE(driver->blending());
  Step(7);
  EXPECT_FALSE(driver->blending());
}

TEST_F(PoseDriverTest, ReenteringTheSameStateBlendsAndAPoseThatDoesNotLoopHoldsItsEnd) {
  animator->Play("A_Jump");
  Step(90);  // past the jump's end
  EXPECT_LT(DegreesBetween(leg->transform().localRotation(), legRest * Euler(-40, 0, 0)), 0.5f);
  // The state's name stays the same here, so comparing names alone would miss the restart.
  animator->Play("A_Jump");  // again from its start
  Step(1);
  EXPECT_TRUE(driver->blending());
  // One frame is 1/30 of the blend, which leaves the leg near 39 degrees from rest. Without a
  // blend it would snap to the jump's start, under 1 degree.
  EXPECT_GT(DegreesBetween(leg->transform().localRotation(), legRest),
            30.0f);  // still near the shown end pose
}

TEST_F(PoseDriverTest, ANewTableReturnsTheJointsToRest) {
  Step(30);
  // The joints are checked before another step, so the reset has to happen inside SetTable.
  driver->SetTable(nullptr);
  EXPECT_LT(DegreesBetween(leg->transform().localRotation(), legRest), 1e-3f);
  testing_support::ExpectNear(leg->transform().localPosition(), legRestPos);
  Step(5);  // no table: nothing is written
  EXPECT_LT(DegreesBetween(leg->transform().localRotation(), legRest), 1e-3f);
}

// The shipped example: a swordman of primitives played through its five poses.
TEST(PoseDriverExampleTest, TheExampleSwordmanMovesInEveryState) {
  auto controller = engine::LoadAnimatorController(TARNWICK_ASSETS_DIR "/anim/ExampleSwordmanAnimator.json");
  auto poses = engine::LoadPoseTable(TARNWICK_ASSETS_DIR "/anim/ExampleSwordmanPoses.json");
  // Stops the test on a failed load, because both values are dereferenced below.
  ASSERT_TRUE(controller) << controller.error;
  ASSERT_TRUE(poses) << poses.error;
  // A pose whose state is in no layer could not be shown, so a misspelt name fails here.
  for (auto& pose : poses.value->poses) {
    bool known = false;
    for (auto& layer : controller.value->layers)
      for (auto& state : layer.states) known |= state.name == pose.state;
    EXPECT_TRUE(known) << pose.state;
  }

  engine::World world;
  engine::Animator* animator = nullptr;
  std::map<std::string, engine::SceneObject*> joints;
  world.Build([&] {
    auto* root = world.CreateObject("Swordman");
    animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller.value);
    root->AddComponent<engine::PoseDriver>()->SetTable(poses.value);
    joints["Body"] = world.CreateObject("Body", root);
    for (const char* name : {"Head", "ArmL", "ArmR", "LegL", "LegR"})
      joints[name] = world.CreateObject(name, joints["Body"]);
    return root;
  });
  auto pose = [&] {
    std::vector<Quat> out;
    // The map iterates in name order, so index i means the same joint in two snapshots.
    for (auto& [name, obj] : joints) out.push_back(obj->transform().localRotation());
    return out;
  };
  // Gives the largest turn among the joints; one moving joint is enough.
  auto moved = [&](const std::vector<Quat>& before) {
    auto now = pose();
    float most = 0;
    for (std::size_t i = 0; i < now.size(); ++i) most = std::max(most, DegreesBetween(before[i], now[i]));
    return most;
  };

  world.Run(30, 1.0f / 60);
  EXPECT_TRUE(animator->IsInState(0, "A_Idle"));
  struct Step {
    std::function<void()> act;
    const char* state;
  };
  // Order matters: each entry starts from the state the one before it left, as the spin is entered
  // from the run and falls back to it.
  const Step steps[] = {
      {[&] { animator->SetTrigger("walk"); }, "A_Run"},
      {[&] { animator->SetBool("isRotate", true); }, "A_Spin"},
      {[&] { animator->SetBool("isRotate", false); }, "A_Run"},
      {[&] { animator->SetTrigger("jump"); }, "A_Jump"},
      {[&] { animator->SetTrigger("win"); }, "A_Win"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.state);
    s.act();
    world.Run(1, 1.0f / 60);
    EXPECT_TRUE(animator->IsInState(0, s.state));
    // Taken after the state is entered, so the 10 frames that follow measure movement within it,
    // including any blend.
    auto before = pose();
    world.Run(10, 1.0f / 60);
    EXPECT_GT(moved(before), 3.0f);
  }
  // Affects layer 1, apart from the base layer's states tested above.
  animator->SetBool("doubleHand", true);
  world.Run(1, 1.0f / 60);
  EXPECT_TRUE(animator->IsInState(1, "A_DoubleHand"));
}

}  // namespace
