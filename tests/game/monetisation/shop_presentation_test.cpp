// The shop's presentation pieces on a bare canvas: platforms that turn by themselves and
// under a drag, an object that bobs, a menu that fans its items out and gathers them back,
// and a card picture that follows its stage object.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Templates.h"
#include "game/monetisation/DropDownMenuButton.h"
#include "game/monetisation/ShopDisplayPicture.h"
#include "game/monetisation/ShopItemRotator.h"
#include "game/monetisation/ShopObjectAnimation.h"
#include "support/UiFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Holds the one helper that the platform tests need; the world, canvas and pointer events come
// from the base.
class ShopPresentationTest : public testing_support::UiTest {
 protected:
  // Angles above 180 are folded to the negative side, so a turn of -30 degrees that reads back as
  // 330 is returned as -30 and can be compared with a signed expectation.
  static float Yaw(const SceneObject* o) {
    float y = o->transform().localEulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
};

TEST_F(ShopPresentationTest, PlatformsTurnByThemselvesOnlyOnceSetAndUnderADragByItsHorizontalMovement) {
  SceneObject* stage = world.CreateObject("Stage");
  auto* rotator = stage->AddComponent<ShopItemRotator>();
  rotator->autoRotateSpeed = 30;
  rotator->dragRotateSpeed = 0.5f;
  SceneObject* a = world.CreateObject("A", stage);
  SceneObject* b = world.CreateObject("B", stage);
  // A and B are already children of the stage here, so this second shows that being under the
  // rotator is not enough: a platform has to be handed over first.
  StepSeconds(1);
  EXPECT_NEAR(Yaw(a), 0, 1e-3) << "no platform, nothing turns";

  // A is handed over twice on purpose; were it listed twice, it could be turned twice a frame and
  // would run ahead of B.
  rotator->SetRotatingObject(*a);
  rotator->SetRotatingObject(*b);
  rotator->SetRotatingObject(*a);
  ASSERT_EQ(rotator->rotatingPlatforms.size(), 2u) << "each platform once";
  EXPECT_TRUE(rotator->canRotate);
  // 30 degrees a second for one second gives 30.
  StepSeconds(1);
  EXPECT_NEAR(Yaw(a), 30, 0.5f);
  EXPECT_NEAR(Yaw(b), 30, 0.5f);

  // With the automatic turn held, what changes next comes from the drag alone: 30 + (-40 * 0.5) =
  // 10. The drag is applied inside the call, so no step is needed before reading.
  rotator->canRotate = false;
  rotator->DragUpdate(-40);  // 40 units to the left
  EXPECT_NEAR(Yaw(a), 10, 0.5f);
  EXPECT_NEAR(Yaw(b), 10, 0.5f);
  StepSeconds(1);
  EXPECT_NEAR(Yaw(a), 10, 0.5f) << "held while canRotate is clear";
  rotator->DragEnd();
  EXPECT_TRUE(rotator->canRotate);

  // A new speed also puts the platforms back to 0. Half a second at -60 then gives -30; without
  // the return to rest it would end near -20, counted from the 10 left by the drag.
  rotator->SetRotateSpeed(-60);
  EXPECT_NEAR(Yaw(a), 0, 1e-3) << "back at rest";
  StepSeconds(0.5f);
  EXPECT_NEAR(Yaw(a), -30, 0.5f);
}

TEST_F(ShopPresentationTest, ADragOverThePictureTurnsThePlatformsByThePointersMovement) {
  auto* canvas = MakeCanvas();
  auto* picture = MakeImage("Picture", Obj(canvas), {{0, 0}, {400, 400}});
  SceneObject* platform = world.CreateObject("Platform");
  auto* rotator = platform->AddComponent<ShopItemRotator>();
  rotator->dragRotateSpeed = 0.25f;
  rotator->SetRotatingObject(*platform);
  // Handing a platform over sets canRotate, as the test above checks. It is cleared again so that
  // the automatic turn cannot mix with the drag.
  rotator->canRotate = false;
  picture->gameObject().AddComponent<ShopRotatorDragArea>()->rotator = rotator;
  Step();
  const engine::Vec2 centre = ScreenRectOf(&picture->gameObject()).center();
  events().PointerDown(centre);
  // Ten moves of 10 units each, with the height offset fixed at 3. The turn must add up over the
  // moves: 100 * 0.25 = 25 degrees, where the last move alone would give 2.5.
  for (int i = 1; i <= 10; ++i) events().PointerMove(centre + engine::Vec2(10.0f * i, 3));
  EXPECT_NEAR(Yaw(platform), 0.25f * 100, 0.5f) << "the whole horizontal movement, the vertical ignored";
  events().PointerUp(centre + engine::Vec2(100, 3));
  EXPECT_TRUE(rotator->canRotate) << "the end of the drag";
}

TEST_F(ShopPresentationTest, AnObjectBobsUpByFourTenthsAndBackEveryThreeSecondsWithoutEnd) {
  SceneObject* o = world.CreateObject("Bobbing");
  o->transform().SetPosition({1, 2, 3});
  auto* bob = o->AddComponent<ShopObjectAnimation>();
  // The height has to be in place before this step, because startY is taken from it and the
  // bobbing is measured from there.
  Step();
  EXPECT_FLOAT_EQ(bob->startY, 2);
  // The cases count from this moment, and the small tolerance on the height covers a frame of
  // difference in when the move began.
  const double started = world.clock().time;
  struct Case {
    float at, y;
  };
  // The default ease (OutQuad) is three quarters up at half of each move.
  for (Case c : {Case{0.75f, 2.3f}, Case{1.5f, 2.4f}, Case{2.25f, 2.1f}, Case{3.0f, 2.0f}, Case{4.5f, 2.4f},
                 Case{30.0f, 2.0f}}) {
    SCOPED_TRACE(c.at);
    // Each case runs only the time still missing, so going from 0.75 to 1.5 takes 75 frames of
    // 0.01 s. Rounding keeps a difference such as 74.999 from losing a frame. On the way up 2 +
    // 0.4 * 0.75 = 2.3, on the way down 2.4 - 0.4 * 0.75 = 2.1, and 30 s is ten whole rounds, back
    // at 2.
    world.Run(static_cast<int>(std::lround((started + c.at - world.clock().time) * 100)), 0.01f);
    EXPECT_NEAR(o->transform().position().y, c.y, 0.02f);
    EXPECT_FLOAT_EQ(o->transform().position().x, 1) << "only the height moves";
  }
}

// A closed menu with three items below its button. With a drop time of 0.2 s, item i leaves 0.05 *
// (i + 1) s after the click and arrives at 0.25, 0.30 and 0.35 s; the frame counts in the tests
// are chosen around these moments.
class DropDownTest : public testing_support::UiTest {
 protected:
  DropDownMenuButton* menu = nullptr;
  SceneObject* panel = nullptr;
  std::vector<SceneObject*> items;
  const std::vector<engine::Vec2> places{{0, -100}, {0, -200}, {0, -300}};

  void SetUp() override {
    UiTest::SetUp();
    auto* canvas = MakeCanvas();
    auto* button = MakeButton("Menu", Obj(canvas), {{0, 0}, {120, 120}});
    panel = MakeRect("SpecialSettings", Obj(canvas));
    for (std::size_t i = 0; i < places.size(); ++i)
      items.push_back(MakeRect("Item" + std::to_string(i), Obj(canvas), {places[i], {100, 60}}));
    // The item list and the panel are filled in the same callback that adds the component, because
    // the menu reads the items' places from that list when it is created.
    menu = world.Build([&] {
      auto* m = button->gameObject().AddComponent<DropDownMenuButton>();
      m->dropTime = 0.2f;
      for (SceneObject* i : items) m->dropDownItemList.emplace_back(i);
      m->specialSettingsPanel = panel;
      return m;
    });
    // Starts with the items off, so that the opening test sees the click switch them on.
    menu->SetItemsActive(false);
  }
  engine::Vec2 At(std::size_t i) { return Rt(items[i])->anchoredPosition(); }
};

TEST_F(DropDownTest, OnCreationTheItemsKeepTheirPlacesAndGatherOnTheButton) {
  ASSERT_EQ(menu->dropDownPositions.size(), places.size());
  // The designed places now live only in dropDownPositions; the items themselves have been moved
  // to the button at 0, so a later opening depends on that list.
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_NEAR(menu->dropDownPositions[i].y, places[i].y, 1e-3) << i;
    EXPECT_NEAR(At(i).y, 0, 1e-3) << i;
  }
}

TEST_F(DropDownTest, OpeningSwitchesAllOnAndMovesThemOutOneAfterAnotherClosingGathersAndSwitchesThemOff) {
  menu->DropItemOnClick();
  EXPECT_TRUE(menu->isItemsDropped);
  for (SceneObject* i : items) EXPECT_TRUE(i->activeSelf());
  world.Run(4, 0.01f);  // 0.04 s: nothing has left yet
  EXPECT_NEAR(At(0).y, 0, 1e-3);
  world.Run(26, 0.01f);  // 0.30 s: the first arrived (0.05 + 0.2), the last still on its way
  EXPECT_NEAR(At(0).y, -100, 0.5f);
  // At 0.30 s the last item has been moving for 0.15 of its 0.2 s, so it must still be short of
  // its place.
  EXPECT_GT(At(2).y, -300 + 1);
  world.Run(20, 0.01f);  // 0.50 s: all out (0.15 + 0.2)
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(At(i).y, places[i].y, 0.5f) << i;
  EXPECT_FALSE(menu->IsDropping());

  menu->DropItemOnClick();
  EXPECT_FALSE(menu->isItemsDropped);
  EXPECT_FALSE(panel->activeSelf()) << "the special settings close at once";
  // Closing keeps the same order and delays: at 0.30 s the first item has landed (0.25) and the
  // last has not (0.35).
  world.Run(30, 0.01f);
  EXPECT_FALSE(items[0]->activeSelf()) << "off once back on the button";
  EXPECT_TRUE(items[2]->activeSelf()) << "the last one is still coming back";
  world.Run(20, 0.01f);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_FALSE(items[i]->activeSelf()) << i;
    EXPECT_NEAR(At(i).y, 0, 0.5f) << i;
  }
}

TEST_F(DropDownTest, AClickWhileItRunsStartsOverFromTheNewState) {
  menu->DropItemOnClick();
  // At 0.12 s the first two items have left (0.05 and 0.10) and the third has not (0.15), so the
  // second click has to stop both running moves and a waiting one.
  world.Run(12, 0.01f);  // the first item is on its way out
  menu->DropItemOnClick();
  EXPECT_FALSE(menu->isItemsDropped);
  world.Run(60, 0.01f);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_FALSE(items[i]->activeSelf()) << i;
    EXPECT_NEAR(At(i).y, 0, 0.5f) << i << ": the opening was stopped, not finished";
  }
  // Reaching the full places again shows that the interrupted run did not replace the stored
  // places with the points where the items happened to be.
  menu->DropItemOnClick();
  world.Run(60, 0.01f);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_NEAR(At(i).y, places[i].y, 0.5f) << i;

  // Opened again while the items are on their way back: none is switched off in the open menu.
  menu->DropItemOnClick();
  world.Run(22, 0.01f);  // the first item lands on the button at 0.25 s, after its next move was due
  menu->DropItemOnClick();
  world.Run(60, 0.01f);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A landing left over from the stopped close would switch its item off, which is why the
    // active state is checked as well as the place.
    EXPECT_TRUE(items[i]->activeSelf()) << i;
    EXPECT_NEAR(At(i).y, places[i].y, 0.5f) << i;
  }
}

TEST_F(ShopPresentationTest, ACardPictureShowsItsStandTurnedInStepsAndLiftedByItsHeight) {
  // Of the turned pictures only the one at 30 is registered here, which lets the case at 15 ask
  // for a picture that does not exist.
  engine::Templates::Register("Picture/hero@30", [](engine::World& w, SceneObject* p, const nlohmann::json&) {
    return w.CreateObject("Hero", p);
  });
  auto* canvas = MakeCanvas();
  auto* picture = MakeImage("Picture", Obj(canvas), {{0, 50}, {200, 200}});
  picture->SetSprite("hero");
  SceneObject* stand = world.CreateObject("Stand");
  stand->transform().SetPosition({0, 1, 0});
  auto* face = picture->gameObject().AddComponent<ShopDisplayPicture>();
  face->stand = stand;
  face->pixelsPerUnit = 50;
  Step();
  struct Case {
    float yaw;
    const char* sprite;
  };
  // 15 degrees has no picture of its own: the one shown stays.
  for (Case c : {Case{28, "hero@30"}, Case{-2, "hero"}, Case{33, "hero@30"}, Case{15, "hero@30"}, Case{355, "hero"}}) {
    // The cases build on each other. 28 and 33 both land on the picture at 30, -2 and 355 on the
    // plain name, and 15 comes right after 33, so the picture that stays is the one at 30.
    stand->transform().SetLocalRotation(engine::Euler(0, c.yaw, 0));
    Step();
    EXPECT_EQ(picture->sprite(), c.sprite) << c.yaw;
  }
  stand->transform().SetPosition({0, 1.4f, 0});
  Step();
  // The lift counts from the height the stand had at first, 1, and not from zero: 0.4 * 50 = 20
  // above the picture's own 50, so 70.
  EXPECT_NEAR(Rt(picture)->anchoredPosition().y, 50 + 0.4f * 50, 1e-3);
  // A turn of 0 adds no suffix to the name, and the way back drops whatever suffix there is.
  EXPECT_EQ(TurnedPictureName("hero", 0), "hero");
  EXPECT_EQ(UnturnedPictureName("hero@345"), "hero");
}

}  // namespace
