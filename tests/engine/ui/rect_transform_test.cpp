#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

class RectTransformTest : public UiTest {};

struct LayoutCase {
  const char* what;
  Layout layout;
  Vec2 bottomLeft, topRight;  // screen pixels
};

TEST_F(RectTransformTest, LaysOutInTheCanvasByAnchorsPivotAndSize) {
  const LayoutCase cases[] = {
      {"centred", {{0, 0}, {100, 50}}, {490, 935}, {590, 985}},
      {"bottom-left corner", {{10, 20}, {100, 50}, {0, 0}, {0, 0}, {0, 0}}, {10, 20}, {110, 70}},
      {"top-right corner", {{-10, -20}, {100, 50}, {1, 1}, {1, 1}, {1, 1}}, {970, 1850}, {1070, 1900}},
      {"stretched with margins", {{0, 0}, {-20, -40}, {0, 0}, {1, 1}}, {10, 20}, {1070, 1900}},
      {"top bar", {{0, -10}, {0, 200}, {0, 1}, {1, 1}, {0.5f, 1}}, {0, 1710}, {1080, 1910}},
      {"middle half, left pivot",
       {{0, 0}, {0, 100}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}},
       {270, 910},
       {810, 1010}},
      {"offset pivot, centred anchors",
       {{0, 0}, {200, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}},
       {340, 960},
       {540, 1060}},
  };
  Canvas* canvas = MakeCanvas();
  for (const auto& c : cases) {
    auto* obj = MakeRect(c.what, Obj(canvas), c.layout);
    engine::ui::Rect r = ScreenRectOf(obj);
    ExpectNear(r.min(), c.bottomLeft, 1e-3f);
    ExpectNear(r.max(), c.topRight, 1e-3f);
    ExpectNear(Rt(obj)->anchoredPosition(), c.layout.anchoredPosition, 1e-4f);
  }
}

TEST_F(RectTransformTest, NestedRectanglesLayOutInTheirParents) {
  Canvas* canvas = MakeCanvas();
  // A 400 x 300 panel with its corner at (100, 200); a badge pinned 5 px inside its lower right.
  auto* panel = MakeRect("Panel", Obj(canvas), {{100, 200}, {400, 300}, {0, 0}, {0, 0}, {0, 0}});
  auto* badge = MakeRect("Badge", panel, {{-5, 5}, {50, 50}, {1, 0}, {1, 0}, {1, 0}});
  auto* fill = MakeRect("Fill", panel, {{0, 0}, {-20, -20}, {0, 0}, {1, 1}});
  EXPECT_EQ(ScreenRectOf(badge), (engine::ui::Rect{445, 205, 50, 50}));
  EXPECT_EQ(ScreenRectOf(fill), (engine::ui::Rect{110, 210, 380, 280}));

  // Resizing the panel carries the pinned and stretched children with it.
  Rt(panel)->SetSizeDelta({600, 300});
  EXPECT_EQ(ScreenRectOf(badge), (engine::ui::Rect{645, 205, 50, 50}));
  EXPECT_EQ(ScreenRectOf(fill).width, 580);
}

TEST_F(RectTransformTest, OffsetsAreCornersRelativeToTheAnchors) {
  Canvas* canvas = MakeCanvas();
  auto* obj = MakeRect("Stretch", Obj(canvas), {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
  auto* rt = Rt(obj);
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(ScreenRectOf(obj), (engine::ui::Rect{10, 20, 1040, 1860}));
  ExpectNear(rt->sizeDelta(), Vec2(-40, -60), 1e-4f);
  ExpectNear(rt->anchoredPosition(), Vec2(-10, -10), 1e-4f);
  ExpectNear(rt->offsetMin(), Vec2(10, 20), 1e-4f);
  ExpectNear(rt->offsetMax(), Vec2(-30, -40), 1e-4f);

  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_FLOAT_EQ(rt->rect().width, 500);
}

TEST_F(RectTransformTest, TransformMovesAreAdoptedIntoTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  auto* panel = MakeRect("Panel", Obj(canvas), {{0, 0}, {400, 400}});
  auto* label = MakeRect("Label", panel, {{-20, -10}, {100, 40}, {1, 1}, {1, 1}, {1, 1}});
  // A tween moving the local position shifts the anchored position by as much.
  Vec3 p = label->transform().localPosition();
  label->transform().SetLocalPosition(p + Vec3(5, 7, 0));
  ExpectNear(Rt(label)->anchoredPosition(), Vec2(-15, -3), 1e-4f);
  // ...and the label still follows its anchor when the parent grows.
  Rt(panel)->SetSizeDelta({600, 400});
  ExpectNear(ScreenRectOf(label).max(), Vec2(540 + 300 - 15, 960 + 200 - 3), 1e-3f);

  // Placing it by world position (a screen point on an overlay canvas) works the same.
  label->transform().SetPosition({100, 100, 0});
  ExpectNear(ScreenRectOf(label).max(), Vec2(100, 100), 1e-3f);

  // A transform placed before its rectangle is first used keeps that place.
  auto* icon = world.CreateObject("Icon", Obj(canvas));
  icon->transform().SetLocalPosition({30, 40, 0});
  auto* iconRect = icon->AddComponent<RectTransform>();
  iconRect->SetSizeDelta({10, 10});
  ExpectNear(iconRect->anchoredPosition(), Vec2(30, 40), 1e-4f);
  ExpectNear(ScreenRectOf(icon).center(), Vec2(570, 1000), 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
  Canvas* canvas = MakeCanvas();
  auto* a = MakeRect("A", Obj(canvas), {{-300, 0}, {200, 200}});
  auto* b = MakeRect("B", Obj(canvas), {{300, 0}, {200, 200}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}});
  auto* item = MakeRect("Item", a, {{10, 10}, {50, 50}});
  engine::ui::Rect before = ScreenRectOf(item);
  item->SetParent(b, true);
  ExpectNear(ScreenRectOf(item).min(), before.min(), 1e-3f);
  // Its anchored position now measures from B's centre (940, 1060).
  ExpectNear(Rt(item)->anchoredPosition(), Vec2(250 - 940, 970 - 1060), 1e-3f);
  Step();
  ExpectNear(ScreenRectOf(item).min(), before.min(), 1e-3f);

  // Without keeping the world place, the anchored position is kept instead.
  item->SetParent(a, false);
  ExpectNear(Rt(item)->anchoredPosition(), Vec2(-690, -90), 1e-3f);
  ExpectNear(ScreenRectOf(item).center(), Vec2(240 - 690, 960 - 90), 1e-3f);
}

TEST_F(RectTransformTest, LocalScaleAppliesAroundThePivot) {
  Canvas* canvas = MakeCanvas();
  auto* obj = MakeRect("Punch", Obj(canvas), {{0, 0}, {100, 100}, {0, 0}, {0, 0}, {0, 0}});
  obj->transform().SetLocalScale({2, 0.5f, 1});
  EXPECT_EQ(ScreenRectOf(obj), (engine::ui::Rect{0, 0, 200, 50}));
}

TEST_F(RectTransformTest, AnchoredLayoutFollowsAScreenChange) {
  Canvas* canvas = MakeCanvas();
  auto* corner = MakeRect("Corner", Obj(canvas), {{-20, -20}, {100, 100}, {1, 1}, {1, 1}, {1, 1}});
  engine::Screen::SetResolution(720, 1280);  // same shape: scale 2/3
  ExpectNear(ScreenRectOf(corner).max(), Vec2(720 - 20 * 2.0f / 3, 1280 - 20 * 2.0f / 3), 1e-3f);
  // The frame's layout pass brings the transform itself in line too.
  Step();
  ExpectNear(Vec2(corner->transform().position()), Vec2(720 - 40.0f / 3, 1280 - 40.0f / 3), 1e-3f);
}

}  // namespace
