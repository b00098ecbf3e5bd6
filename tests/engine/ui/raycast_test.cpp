/*
 * Checks which UI element the event system finds under a screen point. The tests lay out
 * overlapping images and ask for the topmost hit, then change one property at a time: sibling
 * order, canvas sort order, scale, masks, canvas groups or the camera. What is drawn last among
 * the elements that can be hit should win, and elements that cannot be hit let the point through
 * to those below.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/RectMask2D.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

class RaycastTest : public UiTest {
 protected:
  // Null when nothing is hit.
  engine::SceneObject* HitAt(Vec2 p) { return events().Raycast(p).gameObject.get(); }
  const Vec2 centre{540, 960};
};

TEST_F(RaycastTest, TopmostTargetWins) {
  Canvas* canvas = MakeCanvas();
  auto* back = MakeImage("Back", Obj(canvas), {{0, 0}, {400, 400}});
  auto* front = MakeImage("Front", Obj(canvas), {{0, 0}, {200, 200}});
  EXPECT_EQ(HitAt(centre), &front->gameObject());                // later sibling on top
  // Back spans x 340 to 740 and Front 440 to 640, so x = 690 lies on Back alone.
  EXPECT_EQ(HitAt(centre + Vec2(150, 0)), &back->gameObject());  // only the big one there
  auto* child = MakeImage("Child", &back->gameObject(), {{0, 0}, {50, 50}});
  EXPECT_EQ(HitAt(centre),
            &front->gameObject());  // a child is above its parent, not above its parent's later sibling
  front->gameObject().SetSiblingIndex(0);
  // With Front now first among its siblings, the drawing order is Front, Back, Child.
  EXPECT_EQ(HitAt(centre), &child->gameObject());
  EXPECT_EQ(HitAt({5, 5}), nullptr);
  EXPECT_FALSE(events().IsPointerOverUI({5, 5}));
  EXPECT_TRUE(events().IsPointerOverUI(centre));

  auto all = events().RaycastAll(centre);
  // The list runs from the topmost hit to the lowest, the reverse of the drawing order.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject.get(), &child->gameObject());
  EXPECT_EQ(all[1].gameObject.get(), &back->gameObject());
  EXPECT_EQ(all[2].gameObject.get(), &front->gameObject());
}

TEST_F(RaycastTest, SkipsWhatCannotBeHit) {
  Canvas* canvas = MakeCanvas();
  auto* back = MakeImage("Back", Obj(canvas), {{0, 0}, {400, 400}});
  auto* front = MakeImage("Front", Obj(canvas), {{0, 0}, {400, 400}});
  // Back lies right behind Front at the same size, so it is hit exactly when Front is skipped. The
  // reason is printed if a check fails.
  auto expectBack = [&](const char* why) { EXPECT_EQ(HitAt(centre), &back->gameObject()) << why; };

  front->gameObject().SetActive(false);
  expectBack("inactive");
  // Each state is undone before the next is tried, so that one cause alone explains each miss.
  front->gameObject().SetActive(true);
  front->SetRaycastTarget(false);
  expectBack("not a raycast target");
  front->SetRaycastTarget(true);
  front->SetEnabled(false);
  expectBack("graphic disabled");
  front->SetEnabled(true);
  auto* group = front->gameObject().AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  expectBack("canvas group lets raycasts through");
  group->SetBlocksRaycasts(true);
  group->SetAlpha(0);
  EXPECT_EQ(HitAt(centre), &front->gameObject()) << "an invisible target still blocks";
  front->gameObject().transform().SetLocalScale({0, 0, 1});
  // Alpha is still 0 here, but the check before showed that this does not stop a hit, so the scale
  // is what counts.
  expectBack("scaled to nothing");
}

TEST_F(RaycastTest, CanvasGroupThatDoesNotBlockCoversItsWholeSubtree) {
  Canvas* canvas = MakeCanvas();
  auto* back = MakeImage("Back", Obj(canvas), {{0, 0}, {400, 400}});
  auto* panel = MakeRect("Panel", Obj(canvas), {{0, 0}, {400, 400}});
  MakeImage("Deep", MakeRect("Row", panel), {{0, 0}, {100, 100}});
  // The group sits two levels above Deep, the image it has to switch off.
  panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt(centre), &back->gameObject());
}

TEST_F(RaycastTest, HigherSortOrderCanvasIsOnTopWhateverTheCreationOrder) {
  Canvas* overlay = MakeCanvas("Overlay", 5);
  Canvas* main = MakeCanvas("Main", 0);
  // Its canvas was created first, so only the sort order can put it on top.
  auto* blocker = MakeImage("Blocker", Obj(overlay), {{0, 0}, {200, 200}});
  MakeImage("Button", Obj(main), {{0, 0}, {200, 200}});
  EXPECT_EQ(HitAt(centre), &blocker->gameObject());
  overlay->SetSortingOrder(-1);
  EXPECT_EQ(HitAt(centre)->name(), "Button");
  overlay->SetSortingOrder(0);  // a tie goes to the canvas that woke later
  EXPECT_EQ(HitAt(centre)->name(), "Button");
}

TEST_F(RaycastTest, ScaledElementsAreHitWhereTheyAreDrawn) {
  Canvas* canvas = MakeCanvas();
  auto* button = MakeImage("Button", Obj(canvas), {{0, 0}, {100, 100}});
  // The button reaches 50 px from its centre, and 75 px once scaled by 1.5, so 70 px is outside
  // before and inside after.
  Vec2 justOutside = centre + Vec2(70, 0);
  EXPECT_EQ(HitAt(justOutside), nullptr);
  button->gameObject().transform().SetLocalScale({1.5f, 1.5f, 1});  // mid punch
  EXPECT_EQ(HitAt(justOutside), &button->gameObject());
  // Edges: the left edge belongs to the rectangle, the right edge does not.
  button->gameObject().transform().SetLocalScale({1, 1, 1});
  EXPECT_EQ(HitAt(centre + Vec2(-50, 0)), &button->gameObject());
  EXPECT_EQ(HitAt(centre + Vec2(50, 0)), nullptr);
}

TEST_F(RaycastTest, MaskedContentIsOnlyHitInsideTheMask) {
  Canvas* canvas = MakeCanvas();
  auto* viewport = MakeRect("Viewport", Obj(canvas), {{0, 0}, {200, 200}});
  viewport->AddComponent<RectMask2D>();
  auto* row = MakeImage("Row", viewport, {{0, 150}, {200, 200}});  // spans y 960+50 .. 960+250
  // y = 1040 is inside both the row, from 1010 up, and the viewport, which ends at 1060.
  EXPECT_EQ(HitAt(centre + Vec2(0, 80)), &row->gameObject());
  // y = 1080 is still on the row but above the viewport.
  EXPECT_EQ(HitAt(centre + Vec2(0, 120)), nullptr);  // drawn outside the viewport: hidden
}

TEST_F(RaycastTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
  // A 2 x 1 world-unit panel 10 units in front of a camera at the origin looking along +Z.
  auto* root = CreateUIObject(world, "Label");
  root->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  Rt(root)->SetSizeDelta({200, 100});
  root->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  root->transform().SetPosition({0, 0, 10});
  root->AddComponent<Image>();
  EXPECT_EQ(HitAt(centre), nullptr);  // no camera sees it yet

  auto* camObj = world.CreateObject("Main Camera");
  // The tag is what marks this camera as the main one; no canvas or event system is pointed at it.
  camObj->SetTag(engine::camera::kMainCameraTag);
  camObj->AddComponent<engine::camera::Camera>();
  EXPECT_EQ(HitAt(centre), root);
  // The panel is 10 units from the camera, and the ray starts 0.3 units in front of it.
  EXPECT_NEAR(events().Raycast(centre).distance, 10 - 0.3f, 1e-3f);  // from the near plane
  EXPECT_EQ(HitAt({100, 100}), nullptr);
  auto screen = ScreenCenterOf(world, "Label");
  ASSERT_TRUE(screen.has_value());
  ExpectNear(*screen, centre, 1e-2f);

  // A camera given to the event system takes over: this one looks away.
  auto* other = world.CreateObject("Other")->AddComponent<engine::camera::Camera>();
  other->transform().SetEulerAngles({0, 180, 0});
  events().eventCamera = [other] { return other; };
  // The main camera still faces the panel, so a miss shows that the given camera replaces it
  // instead of being tried as well.
  EXPECT_EQ(HitAt(centre), nullptr);
}

}  // namespace
