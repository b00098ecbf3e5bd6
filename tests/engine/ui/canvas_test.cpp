/*
 * Checks the canvas from scale to draw list: how the scaler turns a screen size into a scale
 * factor, in which order canvases and their graphics are collected, and how group alphas combine.
 * Values are read straight after each change, without stepping the world, so scale, layout, order
 * and alpha must be worked out on demand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

class CanvasTest : public UiTest {};

// The reference is 1080 x 1920. Matching blends the ratios of width and height: 0 takes the width,
// 1 the height, and 0.5 their geometric mean, so 1080 x 2400 gives sqrt(1 * 1.25). At 2160 x 1920
// the ratios are 2 and 1; Expand takes the smaller and Shrink the larger.
struct ScalerCase {
  int width, height;
  ScreenMatchMode mode;
  float match;
  float scale;
};

TEST_F(CanvasTest, ScalerFitsTheReferenceResolutionToTheScreen) {
  const ScalerCase cases[] = {
      {1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {540, 960, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
      {1440, 2560, ScreenMatchMode::MatchWidthOrHeight, 1, 4.0f / 3},
      {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 0, 1},  // tall phone, fit the width
      {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
      {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},
      {2160, 1920, ScreenMatchMode::Expand, 0, 1},
      {2160, 1920, ScreenMatchMode::Shrink, 0, 2},
  };
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  // Anchor and pivot are both the top left corner, so the position is the margin itself: 20 in and
  // 20 down.
  auto* corner = MakeRect("TopLeft", Obj(canvas), {{20, -20}, {100, 100}, {0, 1}, {0, 1}, {0, 1}});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    engine::Screen::SetResolution(c.width, c.height);
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    // The canvas covers the screen exactly, in canvas units.
    ExpectNear(Rt(canvas)->rect().size() * c.scale, Vec2(c.width, c.height), 1e-2f);
    EXPECT_EQ(ScreenRectOf(Obj(canvas)), (engine::ui::Rect{0, 0, float(c.width), float(c.height)}));
    // A corner element keeps its margin in canvas units.
    engine::ui::Rect r = ScreenRectOf(corner);
    EXPECT_NEAR(r.x, 20 * c.scale, 1e-2f);
    // The margin is measured from the top edge, since y grows upwards: at scale 1.25 on a height
    // of 2400 the element's top is at 2375.
    EXPECT_NEAR(r.y + r.height, c.height - 20 * c.scale, 1e-2f);
    EXPECT_NEAR(r.width, 100 * c.scale, 1e-2f);
  }
}

TEST_F(CanvasTest, ConstantPixelSizeUsesTheScaleFactor) {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  // Replaces the mode set by the helper, so the reference no longer matters and the canvas
  // measures 1080 / 2 by 1920 / 2 units.
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  ExpectNear(Rt(canvas)->rect().size(), Vec2(540, 960), 1e-4f);
}

TEST_F(CanvasTest, DrawListOrdersCanvasesThenHierarchy) {
  // Created before the canvas behind it, so a list in order of creation would fail.
  Canvas* front = MakeCanvas("Front", 10);
  Canvas* back = MakeCanvas("Back", 0);
  auto* panel = MakeImage("Panel", Obj(back));
  auto* child = MakeImage("Child", &panel->gameObject());
  auto* sibling = MakeImage("Sibling", Obj(back));
  auto* fade = MakeImage("Fade", Obj(front));
  fade->SetColor({0, 0, 0, 0.5f});
  auto* label = MakeRect("Label", &panel->gameObject())->AddComponent<Text>();
  label->SetText("Hi");
  // A nested canvas that overrides sorting is drawn with its own order.
  auto* popupObj = MakeRect("Popup", Obj(back));
  auto* popup = popupObj->AddComponent<Canvas>();
  popup->SetOverrideSorting(true);
  popup->SetSortingOrder(20);
  auto* popupImage = MakeImage("PopupImage", popupObj);
  // World-space canvases come first; the renderer draws them with the scene.
  auto* bar = CreateUIObject(world, "HealthBar");
  bar->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  auto* barFill = MakeImage("BarFill", bar);
  // A graphic added to a plain object gets its rectangle when it wakes.
  auto* plain = world.CreateObject("Plain", bar)->AddComponent<Image>();
  ASSERT_NE(plain->rectTransform(), nullptr);

  // A copy, which stays as it was while the changes further down produce a new list.
  auto list = world.Service<CanvasSystem>().Collect();
  std::vector<engine::ui::Graphic*> order;
  for (auto& e : list) order.push_back(e.graphic);
  // Within a canvas a parent comes before its children and a whole branch before the next sibling,
  // so the label precedes the sibling although it was created later. Then follow the orders 10 and
  // 20.
  std::vector<engine::ui::Graphic*> expected{barFill, plain, panel, child, label, sibling, fade, popupImage};
  EXPECT_EQ(order, expected);
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].order, static_cast<int>(i));
  EXPECT_TRUE(list[0].worldSpace);
  EXPECT_EQ(list[6].sortingOrder, 10);
  EXPECT_FLOAT_EQ(list[6].color.a, 0.5f);
  // The default layout, 100 by 100 about the screen's centre (540, 960).
  EXPECT_EQ(list[2].bounds, (engine::ui::Rect{490, 910, 100, 100}));

  // Inactive objects and disabled graphics or canvases are not drawn.
  child->SetEnabled(false);
  sibling->gameObject().SetActive(false);
  front->SetEnabled(false);
  order.clear();
  for (auto& e : world.Service<CanvasSystem>().Collect()) order.push_back(e.graphic);
  // Disabling the child does not touch the label beside it, and the popup does not depend on the
  // front canvas.
  expected = {barFill, plain, panel, label, popupImage};
  EXPECT_EQ(order, expected);
}

TEST_F(CanvasTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = MakeCanvas();
  auto* outer = MakeRect("Outer", Obj(canvas));
  auto* inner = MakeRect("Inner", outer);
  auto* image = MakeImage("Image", inner);
  image->SetAlpha(0.8f);
  auto* outerGroup = outer->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  outerGroup->SetAlpha(0.5f);
  innerGroup->SetAlpha(0.5f);
  // Both groups apply: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(image->finalAlpha(), 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(image->alpha(), 0.8f);  // the fade of the image itself is untouched

  // Cuts off the groups above, so only the inner 0.5 is left.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(image->finalAlpha(), 0.8f * 0.5f);
  innerGroup->SetIgnoreParentGroups(false);
  // A disabled group counts as absent: the result is again 0.4, but this time from the outer
  // group.
  innerGroup->SetEnabled(false);
  EXPECT_FLOAT_EQ(image->finalAlpha(), 0.8f * 0.5f);
  outerGroup->SetAlpha(7);  // clamped
  // An alpha of 7 is held at 1, so the image shows its own 0.8.
  EXPECT_FLOAT_EQ(image->finalAlpha(), 0.8f);

  auto list = world.Service<CanvasSystem>().Collect();
  // The two rectangles with groups have no graphic of their own, so the image is the only entry.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FLOAT_EQ(list[0].color.a, image->finalAlpha());
}

}  // namespace
