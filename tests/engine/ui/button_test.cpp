/*
 * Checks how pointer input turns into button clicks and toggle flips, and what stops it: disabled
 * controls, canvas groups, covering graphics and inactive input modules. The fixture puts one
 * button on a canvas and counts its clicks. Tests then click by object name, or send pointer
 * events at screen points when press and release must differ.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/Toggle.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    // Its centre lies 600 below the middle of the screen, at (540, 360), and it spans 390 to 690
    // across and 300 to 420 up. The pointer positions in the tests depend on this.
    button = MakeButton("NextLevelButton", Obj(canvas), {{0, -600}, {300, 120}});
    button->onClick.Add([this] { ++clicks; });
  }
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickByNameFiresOnClickOnce) {
  EXPECT_TRUE(ClickByName(world, "NextLevelButton"));
  EXPECT_EQ(clicks, 1);
  auto centre = ScreenCenterOf(world, "NextLevelButton");
  ASSERT_TRUE(centre.has_value());
  ExpectNear(*centre, Vec2(540, 360), 1e-3f);
  EXPECT_FALSE(ClickByName(world, "NoSuchButton"));
  // An inactive button counts as not found, so the result is false, just as for an unknown name.
  button->gameObject().SetActive(false);
  EXPECT_FALSE(ClickByName(world, "NextLevelButton"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NonInteractableButtonDoesNotFire) {
  button->SetInteractable(false);
  // True says that the named object was found, not that a click was delivered, so the counter has
  // to be checked as well.
  EXPECT_TRUE(ClickByName(world, "NextLevelButton"));
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  // A group on the canvas switches off the controls below it, although the button's own flag is
  // still true.
  group->SetInteractable(false);
  ClickByName(world, "NextLevelButton");
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  button->SetEnabled(false);
  ClickByName(world, "NextLevelButton");
  EXPECT_EQ(clicks, 0);
  button->SetEnabled(true);
  ClickByName(world, "NextLevelButton");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheButton) {
  Button* other = MakeButton("Other", Obj(canvas), {{0, 600}, {300, 120}});
  int otherClicks = 0;
  other->onClick.Add([&] { ++otherClicks; });
  // Press on one button and release on the other, in both directions: the second button's centre
  // is at 960 + 600 = 1560.
  events().PointerDown({540, 360});
  events().PointerUp({540, 1560});
  events().PointerDown({540, 1560});
  events().PointerUp({540, 360});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(otherClicks, 0);
  // Sliding off and back before the release still clicks.
  events().PointerDown({540, 360});
  events().PointerMove({540, 1000});
  events().PointerUp({545, 362});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OverlayOnTopBlocksTheClick) {
  Canvas* fade = MakeCanvas("FadeCanvas", 100);
  // Anchors at 0 and 1 with no extra size stretch the panel over the whole screen, and order 100
  // puts it above the button's canvas.
  auto* panel = MakeImage("FadePanel", Obj(fade), {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
  EXPECT_TRUE(ClickByName(world, "NextLevelButton"));
  EXPECT_EQ(clicks, 0);
  panel->SetRaycastTarget(false);
  ClickByName(world, "NextLevelButton");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedButtonIsTinted) {
  Vec2 at{540, 360};
  EXPECT_EQ(button->targetGraphic()->finalColor(), engine::Color::White());
  events().PointerDown(at);
  EXPECT_TRUE(button->isPressed());
  // The tint shows as soon as the press is handled, with no frame in between.
  EXPECT_NEAR(button->targetGraphic()->finalColor().r, 0.784f, 1e-4f);
  events().PointerUp(at);
  EXPECT_EQ(button->targetGraphic()->finalColor(), engine::Color::White());
  button->SetInteractable(false);
  EXPECT_NEAR(button->targetGraphic()->finalColor().a, 0.502f, 1e-4f);
}

TEST_F(ButtonTest, InputStopsWhileEveryEventSystemObjectIsOff) {
  auto* module = world.CreateObject("EventSystem")->AddComponent<InputModule>();
  // With no module in the world, as in the other tests, clicks get through. Once one exists, at
  // least one has to be active.
  module->gameObject().SetActive(false);
  ClickByName(world, "NextLevelButton");
  EXPECT_EQ(clicks, 0);
  module->gameObject().SetActive(true);
  ClickByName(world, "NextLevelButton");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ToggleFlipsOnClick) {
  auto* obj = MakeImage("Sound", Obj(canvas), {{0, 0}, {100, 100}});
  auto* toggle = obj->gameObject().AddComponent<Toggle>();
  // With the default layout the check lies over the toggle's centre, so clicks there must still
  // flip the toggle on its parent.
  auto* check = MakeImage("Check", &obj->gameObject());
  toggle->SetGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
  ClickByName(world, "Sound");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->finalAlpha(), 0);
  ClickByName(world, "Sound");
  toggle->SetIsOn(true);  // no change, no event
  // Changes the state silently, so the list still holds only the two clicks: off first, since the
  // toggle starts on, then on.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
