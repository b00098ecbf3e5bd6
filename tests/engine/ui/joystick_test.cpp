/*
 * Drives the on-screen joystick with simulated touches and checks the direction it reports, where
 * its ring and handle go, and when it announces a release. Build sets up a canvas, a touch area, a
 * ring and a handle for one joystick type, and must run before the stick is used. The direction is
 * the finger's offset from the ring's centre divided by the ring's radius, with its length limited
 * to 1.
 */
#include <gtest/gtest.h>

#include "engine/ui/Joystick.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

// The lower half of the screen is the stick's area; its 200 x 200 ring sits 400 px up.
class JoystickTest : public UiTest {
 protected:
  void Build(JoystickType type, Vec2 reference = {1080, 1920}) {
    Canvas* canvas = MakeCanvas("HubJoystickCanvas", 0, reference);
    auto* area = MakeImage("JoystickArea", Obj(canvas), {{0, 0}, {0, 0}, {0, 0}, {1, 0.5f}});
    stick = area->gameObject().AddComponent<Joystick>();
    // Anchored to the middle of the area's bottom edge, so at full canvas scale its centre is
    // (540, 400) and its radius 100 px.
    auto* ring = MakeImage("Background", &area->gameObject(), {{0, 400}, {200, 200}, {0.5f, 0}, {0.5f, 0}});
    auto* knob = MakeImage("Handle", &ring->gameObject(), {{0, 0}, {80, 80}});
    stick->SetBackground(Rt(ring));
    stick->SetHandle(Rt(knob));
    stick->joystickType = type;
    stick->onPointerUp.Add([this] { ++releases; });
    Step();  // Start
  }
  // Measured afresh on each call, because floating and dynamic sticks move their ring.
  Vec2 RingCentre() { return ScreenRectOf(&stick->background()->gameObject()).center(); }
  Joystick* stick = nullptr;
  int releases = 0;
};

TEST_F(JoystickTest, FixedStickReadsTheOffsetFromItsCentre) {
  Build(JoystickType::Fixed);
  Vec2 c = RingCentre();
  ExpectNear(c, Vec2(540, 400), 1e-3f);
  struct Case {
    Vec2 offset, direction;
  };
  // Offsets in pixels against a radius of 100: (50, 50) has length 0.71 and is kept as it is,
  // while (-300, 300) is cut back to length 1 with its angle unchanged.
  const Case cases[] = {{{100, 0}, {1, 0}},
                        {{50, 50}, {0.5f, 0.5f}},
                        {{0, -300}, {0, -1}},
                        {{-300, 300}, {-0.70710678f, 0.70710678f}},
                        {{0, 0}, {0, 0}}};
  for (const auto& k : cases) {
    events().PointerDown(c + k.offset);
    ExpectNear(stick->Direction(), k.direction, 1e-4f);
    events().PointerUp(c + k.offset);
  }
  events().PointerDown(c);
  events().PointerMove(c + Vec2(3, 0));  // the stick takes every move
  // 3 px is below the usual 10 px drag threshold, yet it already reads as 3 / 100.
  EXPECT_NEAR(stick->Horizontal(), 0.03f, 1e-4f);
  events().PointerMove(c + Vec2(40, -60));
  EXPECT_NEAR(stick->Horizontal(), 0.4f, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), -0.6f, 1e-4f);
  ExpectNear(stick->handle()->anchoredPosition(), Vec2(40, -60), 1e-3f);
  events().PointerUp(c + Vec2(40, -60));
  EXPECT_EQ(stick->Direction(), Vec2(0));
  EXPECT_EQ(stick->handle()->anchoredPosition(), Vec2(0));
  // Five presses in the loop and one after it.
  EXPECT_EQ(releases, 6);
}

TEST_F(JoystickTest, DeadZoneAxisAndCanvasScale) {
  Build(JoystickType::Fixed, {2160, 3840});  // canvas at half scale: the ring is 100 px on screen
  Vec2 c = RingCentre();
  stick->deadZone = 0.2f;
  // The radius is 50 px here, so 8 px reads as 0.16, inside the dead zone of 0.2.
  events().PointerDown(c + Vec2(8, 0));
  EXPECT_EQ(stick->Direction(), Vec2(0));
  events().PointerMove(c + Vec2(50, 25));
  // (50, 25) / 50 = (1, 0.5), which is longer than 1 and so is normalised.
  ExpectNear(stick->Direction(), Vec2(1, 0.5f) / glm::length(Vec2(1, 0.5f)), 1e-4f);
  stick->axisOptions = AxisOptions::Horizontal;
  events().PointerMove(c + Vec2(25, 40));
  // (25, 40) / 50 = (0.5, 0.8) has length 0.94, so no clamping changes x; the axis option just
  // removes y.
  ExpectNear(stick->Direction(), Vec2(0.5f, 0), 1e-4f);
}

TEST_F(JoystickTest, FloatingStickAppearsUnderTheFinger) {
  Build(JoystickType::Floating);
  auto* ring = &stick->background()->gameObject();
  // The ring stays hidden until a touch lands in the area.
  EXPECT_FALSE(ring->activeSelf());
  Vec2 touch{300, 700};
  events().PointerDown(touch);
  EXPECT_TRUE(ring->activeSelf());
  ExpectNear(RingCentre(), touch, 1e-3f);
  // The ring is centred on the touch, so the press itself gives no direction.
  EXPECT_EQ(stick->Direction(), Vec2(0));
  events().PointerMove(touch + Vec2(0, 150));
  ExpectNear(stick->Direction(), Vec2(0, 1), 1e-4f);
  events().PointerUp(touch + Vec2(0, 150));
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_EQ(stick->Direction(), Vec2(0));
  events().PointerDown({800, 1500});  // above the area: not the stick's touch
  EXPECT_FALSE(ring->activeSelf());
  events().PointerUp({800, 1500});
  events().PointerDown({800, 300});
  EXPECT_TRUE(ring->activeSelf());
  ExpectNear(RingCentre(), Vec2(800, 300), 1e-3f);
}

TEST_F(JoystickTest, DynamicStickIsDraggedAlong) {
  Build(JoystickType::Dynamic);
  Vec2 touch{540, 500};
  events().PointerDown(touch);
  events().PointerMove(touch + Vec2(250, 0));  // 2.5 radii: the ring follows by 1.5 radii
  // The press first centres the ring at the touch. The finger then ends up exactly on the ring's
  // edge, 250 - 150 = 100 px from its centre.
  ExpectNear(RingCentre(), touch + Vec2(150, 0), 1e-3f);
  ExpectNear(stick->Direction(), Vec2(1, 0), 1e-4f);
}

TEST_F(JoystickTest, ReleaseByCodeZeroesTheStickUntilTheNextPress) {
  Build(JoystickType::Fixed);
  Vec2 c = RingCentre();
  events().PointerDown(c + Vec2(100, 0));
  stick->Release();
  EXPECT_EQ(stick->Direction(), Vec2(0));
  EXPECT_EQ(releases, 0);  // only the player's release is reported
  events().PointerMove(c + Vec2(0, 100));
  // The finger is still down, but its moves are ignored after a release by code.
  EXPECT_EQ(stick->Direction(), Vec2(0));
  events().PointerUp(c + Vec2(0, 100));
  // The real lift is still reported, because the stick stayed active all along.
  EXPECT_EQ(releases, 1);
  events().PointerDown(c + Vec2(0, 100));
  ExpectNear(stick->Direction(), Vec2(0, 1), 1e-4f);
  stick->gameObject().SetActive(false);  // hiding the panel lets go too
  EXPECT_EQ(stick->Direction(), Vec2(0));
}

// The hub hides its stick under the finger (a portal jump, the shop): the finger's later
// lift is no release of the player's, and a new press after showing it again works as ever.
TEST_F(JoystickTest, AStickHiddenUnderTheFingerReportsNoReleaseWhenItLifts) {
  Build(JoystickType::Fixed);
  Vec2 c = RingCentre();
  events().PointerDown(c + Vec2(100, 0));
  stick->gameObject().SetActive(false);
  EXPECT_EQ(stick->Direction(), Vec2(0));
  events().PointerMove(c + Vec2(0, 100));
  events().PointerUp(c + Vec2(0, 100));
  // Unlike a release by code, hiding the stick drops the touch altogether, so the later lift
  // reaches no one.
  EXPECT_EQ(releases, 0);
  stick->gameObject().SetActive(true);
  // Showing the stick again must not bring back the old direction.
  EXPECT_EQ(stick->Direction(), Vec2(0));
  events().PointerDown(c + Vec2(0, -100));
  ExpectNear(stick->Direction(), Vec2(0, -1), 1e-4f);
  events().PointerUp(c + Vec2(0, -100));
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(stick->Direction(), Vec2(0));
}

}  // namespace
