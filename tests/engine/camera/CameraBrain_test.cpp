/*
 * Steps a World frame by frame and checks which virtual camera the brain shows and how the view
 * travels from one to the next. The selection test builds a fresh World per table row, lets the
 * row change its cameras, steps once and reads the brain's choice. The blend tests share a
 * pattern: let one camera settle with a Step, set defaultBlend, change which camera wins, then
 * Step again so that the brain notices. With a timed blend that switch frame still shows the old
 * view, so blend time counts from the frame after it.
 */
#include <functional>

#include <gtest/gtest.h>

#include "CameraTestSupport.h"

namespace camera_test {
namespace {

// ---- which virtual camera is live ----

struct LiveCase {
  const char* name;
  std::function<void(World&)> act;  // builds and changes cameras named "A", "B", "C"
  const char* expected;             // nullptr: none live
};

// Among enabled cameras on active objects the highest priority wins, and equal priorities go to
// the latest activation. Each row isolates one part of that rule or one way of changing the
// winner.
TEST(CameraBrainLive, PicksHighestPriorityThenMostRecentlyActivated) {
  const LiveCase cases[] = {
      {"highest priority wins whatever the order",
       [](World& w) {
         // The winner is created in the middle, so picking the first or the last camera made would
         // fail.
         MakeVirtualCamera(w, "A", 10);
         MakeVirtualCamera(w, "B", 20);
         MakeVirtualCamera(w, "C", 5);
       },
       "B"},
      {"tie goes to the one enabled last",
       [](World& w) {
         MakeVirtualCamera(w, "A", 10);
         MakeVirtualCamera(w, "B", 10);
       },
       "B"},
      {"re-activating a camera makes it the most recent",
       [](World& w) {
         VirtualCamera* a = MakeVirtualCamera(w, "A", 10);
         MakeVirtualCamera(w, "B", 10);
         // Lets the brain settle on B first, so that the re-activation has to overturn a choice
         // already made.
         w.Step(1.0f / 60);
         a->gameObject().SetActive(false);
         a->gameObject().SetActive(true);
       },
       "A"},
      {"re-enabling the component counts as activation too",
       [](World& w) {
         VirtualCamera* a = MakeVirtualCamera(w, "A", 10);
         MakeVirtualCamera(w, "B", 10);
         a->SetEnabled(false);
         a->SetEnabled(true);
       },
       "A"},
      {"a disabled component is never live",
       [](World& w) {
         MakeVirtualCamera(w, "A", 10);
         // Priority 50 would beat A if a disabled component still counted.
         MakeVirtualCamera(w, "B", 50)->SetEnabled(false);
       },
       "A"},
      {"a camera under an inactive parent is never live",
       [](World& w) {
         MakeVirtualCamera(w, "A", 10);
         SceneObject* parent = w.CreateObject("Rig");
         // B's own object stays switched on; it drops out because its parent is off.
         MakeVirtualCamera(w, "B", 50)->gameObject().SetParent(parent);
         parent->SetActive(false);
       },
       "A"},
      {"raising a priority at run time takes over",
       [](World& w) {
         VirtualCamera* a = MakeVirtualCamera(w, "A", 10);
         MakeVirtualCamera(w, "B", 10);
         w.Step(1.0f / 60);
         // B is the more recent of the two, so at 10 each it would stay live. At 11 priority
         // decides before recency is looked at.
         a->priority = 11;
       },
       "A"},
      {"a destroyed live camera hands over to the next",
       [](World& w) {
         MakeVirtualCamera(w, "A", 10);
         VirtualCamera* b = MakeVirtualCamera(w, "B", 20);
         w.Step(1.0f / 60);
         // One Step follows this call, so A has to be live by the end of the very frame in which B
         // was destroyed.
         w.Destroy(&b->gameObject());
       },
       "A"},
      {"the switcher's pattern: all off, default on, target on, in one frame",
       [](World& w) {
         // Default, A and B all have priority 10, so activation order alone decides. At the end A
         // is off and B was switched on last, which puts it ahead of Default.
         VirtualCamera* def = MakeVirtualCamera(w, "Default", 10);
         VirtualCamera* a = MakeVirtualCamera(w, "A", 10);
         VirtualCamera* b = MakeVirtualCamera(w, "B", 10);
         b->gameObject().SetActive(false);
         w.Step(1.0f / 60);
         a->gameObject().SetActive(false);
         b->gameObject().SetActive(false);
         def->gameObject().SetActive(true);  // never listed, so never switched off: no new activation
         b->gameObject().SetActive(true);
       },
       "B"},
      {"nothing enabled: none live", [](World& w) { MakeVirtualCamera(w, "A", 10)->SetEnabled(false); },
       nullptr},
  };
  for (const LiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new World per row keeps cameras and activation order from leaking into the next row.
    World w;
    CameraBrain* brain = MakeMainCamera(w);
    c.act(w);
    // The brain makes its choice during a frame, so the changes made by the row show up after this
    // Step.
    w.Step(1.0f / 60);
    VirtualCamera* live = brain->ActiveVirtualCamera();
    if (!c.expected) {
      EXPECT_EQ(live, nullptr);
      continue;
    }
    // ASSERT leaves the whole test here, rows still to come included, because the next line
    // dereferences live.
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->name(), c.expected);
  }
}

// ---- blends ----

TEST(CameraBlendWeight, StylesShapeTheBlend) {
  // Holds a style's weight at half progress and whether its curve leaves 0 or reaches 1 slowly.
  // The Ease and Hard pairs mirror each other, so their halves add up to 1: 0.6875 + 0.3125 and
  // 0.125 + 0.875.
  struct Row {
    BlendStyle style;
    float half;
    bool gentleStart, gentleEnd;
  };
  const Row rows[] = {
      {BlendStyle::Linear, 0.5f, false, false},   {BlendStyle::EaseInOut, 0.5f, true, true},
      {BlendStyle::EaseIn, 0.6875f, false, true}, {BlendStyle::EaseOut, 0.3125f, true, false},
      {BlendStyle::HardIn, 0.125f, true, false},  {BlendStyle::HardOut, 0.875f, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.style));
    EXPECT_FLOAT_EQ(BlendWeight(r.style, 0), 0);
    EXPECT_FLOAT_EQ(BlendWeight(r.style, 1), 1);
    EXPECT_NEAR(BlendWeight(r.style, 0.5f), r.half, 1e-5f);
    // Gentle means that less than 0.01 of the way is covered in the first 0.02 of progress. Linear
    // covers 0.02 there and so is not gentle. The next line applies the same measure to the last
    // 0.02.
    EXPECT_EQ(BlendWeight(r.style, 0.02f) < 0.01f, r.gentleStart);
    EXPECT_EQ(1 - BlendWeight(r.style, 0.98f) < 0.01f, r.gentleEnd);
    float last = 0;
    // Samples the curve every 0.01 to check that it does not turn back; the 1e-6 allows for float
    // rounding.
    for (int i = 1; i <= 100; ++i) {
      float w = BlendWeight(r.style, i / 100.0f);
      EXPECT_GE(w, last - 1e-6f);
      last = w;
    }
  }
  EXPECT_FLOAT_EQ(BlendWeight(BlendStyle::Linear, 1.5f), 1) << "progress is clamped";
}

// Gives the blend tests a ready-made switch from A to B. Both pointers stay null until SwitchAToB
// runs.
class CameraBrainBlend : public CameraTest {
 protected:
  VirtualCamera* a = nullptr;
  VirtualCamera* b = nullptr;
  // A live at x = 0, then B at x = 10 takes over with the given blend.
  void SwitchAToB(BlendDefinition blend) {
    // Equal priorities mean that switching objects on and off is enough to change the live camera.
    a = Cam("A", 10, {0, 0, 0});
    b = Cam("B", 10, {10, 0, 0});
    // B was created last and would win the tie, so it is switched off before the first frame.
    b->gameObject().SetActive(false);
    Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), a);
    ASSERT_FALSE(brain->IsBlending()) << "the first live camera is cut to";
    // The blend has to be in place before the Step that notices the switch, since that frame
    // starts it.
    brain->defaultBlend = blend;
    a->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    Step();  // the switch frame
  }
};

TEST_F(CameraBrainBlend, ProgressAtStartHalfAndEndPerStyle) {
  // Expected x at half time is 10 times the style's half weight, for example 10 * 0.6875 = 6.875
  // for EaseIn.
  const std::pair<BlendStyle, float> halfway[] = {
      {BlendStyle::Linear, 5},       {BlendStyle::EaseInOut, 5},  {BlendStyle::EaseIn, 6.875f},
      {BlendStyle::EaseOut, 3.125f}, {BlendStyle::HardIn, 1.25f}, {BlendStyle::HardOut, 8.75f},
  };
  for (auto [style, x] : halfway) {
    SCOPED_TRACE(static_cast<int>(style));
    World w;
    CameraBrain* br = MakeMainCamera(w);
    MakeVirtualCamera(w, "A", 10, {0, 0, 0});
    // Priority 5 keeps B behind A until it is raised to 20, so A stays enabled as the source of
    // the blend.
    VirtualCamera* cb = MakeVirtualCamera(w, "B", 5, {10, 0, 0});
    w.Step(kDt);
    br->defaultBlend = {style, 1};
    cb->priority = 20;
    w.Step(kDt);
    EXPECT_TRUE(br->IsBlending());
    EXPECT_EQ(br->ActiveVirtualCamera(), cb);
    EXPECT_NEAR(br->State().position.x, 0, 1e-4f) << "the switch frame still shows the outgoing camera";
    // The blend lasts one second, which is 60 steps. These 30 reach the middle, 29 more leave it
    // one step short, and the last step ends it exactly on B.
    w.Run(30, kDt);
    EXPECT_NEAR(br->transform().position().x, x, 1e-3f);
    w.Run(29, kDt);
    EXPECT_TRUE(br->IsBlending());
    w.Step(kDt);
    EXPECT_FALSE(br->IsBlending());
    EXPECT_NEAR(br->transform().position().x, 10, 1e-5f);
  }
}

TEST_F(CameraBrainBlend, CutAndZeroTimeSwitchAtOnce) {
  // The Cut style wins over the time given with it: despite the 2 seconds there is no blend.
  SwitchAToB({BlendStyle::Cut, 2});
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(MainPosition().x, 10);

  // Both cameras are on with equal priority now, and A is the one activated last.
  a->gameObject().SetActive(true);  // back to A, linear but no time
  brain->defaultBlend = {BlendStyle::Linear, 0};
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(MainPosition().x, 0);
}

TEST_F(CameraBrainBlend, ACutByIdIsAnEaseInOfNoTime) {
  // A timed style with zero duration has to land on B in the switch frame, with no division by the
  // zero time showing up in the position.
  SwitchAToB({BlendStyle::EaseIn, 0});
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(MainPosition().x, 10);
}

// A boss or chest camera, on no list of named views: switched on over the live view it takes
// over with the blend set just before, and switched off it hands back with the blend set then.
TEST_F(CameraBrainBlend, AnUnlistedCameraSwitchedOnTakesOverAndSwitchedOffHandsBack) {
  VirtualCamera* follow = Cam("ArenaFollow", 10, {0, 0, 0});
  SceneObject* boss = world.CreateObject("Boss");
  SceneObject* bossCamObj = world.CreateObject("BossCam", boss);
  bossCamObj->transform().SetPosition({0, 0, 20});
  // Switched off before the camera component is added, so that its first activation is the
  // SetActive(true) below and not its creation.
  bossCamObj->SetActive(false);
  auto* bossCam = bossCamObj->AddComponent<VirtualCamera>();  // same priority as the view
  Step();
  ASSERT_EQ(brain->ActiveVirtualCamera(), follow);

  brain->defaultBlend = {BlendStyle::EaseIn, 1};
  bossCamObj->SetActive(true);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), bossCam);
  StepSeconds(0.5f);
  // At half time the EaseIn weight is 0.6875, so z is 20 * 0.6875 = 13.75.
  EXPECT_NEAR(MainPosition().z, 20 * BlendWeight(BlendStyle::EaseIn, 0.5f), 1e-3f);
  // Brings the total to 1.1 s, past the end of the one-second blend.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(MainPosition().z, 20);

  // The hand-back uses the definition set here, not the one that brought the boss camera in: one
  // of two linear seconds takes z from 20 to 10.
  brain->defaultBlend = {BlendStyle::Linear, 2};
  bossCamObj->SetActive(false);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
  StepSeconds(1);
  EXPECT_NEAR(MainPosition().z, 10, 1e-3f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(MainPosition().z, 0);
  EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainBlend, LensBlendsAndReachesTheMainCamera) {
  // The lens is given as field of view, near plane and far plane. Halfway through a linear blend
  // that makes (40 + 80) / 2 = 60 degrees and a far plane of (100 + 140) / 2 = 120.
  Cam("A", 10)->lens = {40, 0.1f, 100};
  VirtualCamera* wide = Cam("B", 5);
  wide->lens = {80, 0.5f, 140};
  Step();
  brain->defaultBlend = {BlendStyle::Linear, 1};
  wide->priority = 20;
  Step();
  StepSeconds(0.5f);
  const Lens& lens = brain->GetComponent<Camera>()->lens;
  EXPECT_NEAR(lens.fieldOfView, 60, 1e-3f);
  EXPECT_NEAR(lens.farClipPlane, 120, 1e-3f);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(brain->GetComponent<Camera>()->lens.farClipPlane, 140);
}

TEST_F(CameraBrainBlend, ASwitchMidBlendLeavesFromWhereTheCameraIs) {
  SwitchAToB({BlendStyle::Linear, 1});
  StepSeconds(0.5f);
  ASSERT_NEAR(MainPosition().x, 5, 1e-3f);
  // C is activated last at the same priority, so it wins the tie even before B is switched off.
  VirtualCamera* c = Cam("C", 10, {-10, 0, 0});
  b->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), c);
  EXPECT_NEAR(MainPosition().x, 5, 1e-3f) << "no jump at the switch";
  StepSeconds(0.5f);
  // The new blend runs from 5 to -10, and its middle is -2.5. Starting from A would give -5 and
  // starting from B would give 0, so this value tells the three apart.
  EXPECT_NEAR(MainPosition().x, -2.5f, 1e-3f);
}

TEST_F(CameraBrainBlend, AnOutgoingCameraStillOnKeepsMovingAndOneSwitchedOffIsFrozen) {
  SceneObject* target = world.CreateObject("Target");
  // Builds a camera that sits exactly on the target, so that the target's z is also the camera's
  // z.
  auto follower = [&](const char* name, int priority) {
    VirtualCamera* vc = Cam(name, priority);
    vc->follow = target;
    vc->followOffset = {0, 0, 0};
    return vc;
  };
  for (bool switchOff : {false, true}) {
    SCOPED_TRACE(switchOff ? "outgoing switched off" : "outgoing outranked");
    // A cut makes Out live at full weight in one Step, whatever blend the previous pass left
    // behind.
    brain->defaultBlend = {BlendStyle::Cut, 0};
    target->transform().SetPosition({0, 0, 0});
    VirtualCamera* out = follower("Out", 30);
    VirtualCamera* in = Cam("In", 10, {0, 0, 100});
    Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), out);
    brain->defaultBlend = {BlendStyle::Linear, 1};
    if (switchOff)
      out->gameObject().SetActive(false);
    else
      in->priority = 40;
    Step();
    // Moved after the switch frame: an outgoing camera that is still on follows to 50, while one
    // switched off keeps its last pose at 0.
    target->transform().SetPosition({0, 0, 50});
    StepSeconds(0.5f);
    // Halfway between the source (0 or 50) and 100.
    EXPECT_NEAR(MainPosition().z, switchOff ? 50 : 75, 1e-3f);
    // Destruction takes effect at the end of a frame, so the Step below clears both cameras before
    // the next pass creates its own.
    world.Destroy(&out->gameObject());
    world.Destroy(&in->gameObject());
    Step();
  }
}

TEST_F(CameraBrainBlend, BlendTimeIsScaledUnlessTheBrainIgnoresTimeScale) {
  SwitchAToB({BlendStyle::Linear, 1});
  // Half a second of frames passes at scale 0 and the blend does not advance. With ignoreTimeScale
  // the same half second brings it to the middle.
  engine::Time::SetTimeScale(0);
  StepSeconds(0.5f);
  EXPECT_NEAR(MainPosition().x, 0, 1e-4f) << "a paused game holds the blend";
  brain->ignoreTimeScale = true;
  StepSeconds(0.5f);
  EXPECT_NEAR(MainPosition().x, 5, 1e-3f);
}

TEST_F(CameraBrainBlend, ADisabledBrainCutsWhenEnabledAgain) {
  SwitchAToB({BlendStyle::Linear, 1});
  // Disabled just after the switch frame, with the view still at x = 0. While off, the brain
  // reports no live camera, and once on again it takes B like a first camera, without resuming the
  // blend.
  brain->SetEnabled(false);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  brain->SetEnabled(true);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(MainPosition().x, 10);
}

TEST_F(CameraTest, BrainWritesPoseToItsObject) {
  VirtualCamera* vc = Cam("A", 10, {1, 2, 3});
  vc->transform().SetRotation(Euler(0, 45, 0));
  Step();
  EXPECT_EQ(MainPosition(), Vec3(1, 2, 3));
  Vec3 f = brain->transform().forward();
  // A yaw of 45 degrees turns forward from +Z halfway to +X, so x and z are both sqrt(0.5), about
  // 0.707.
  EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5f);
}

}  // namespace
}  // namespace camera_test
