/*
 * Sets the screen size for each UI test and builds canvases, rectangles, images and buttons in the
 * inherited world. The builders stack, a button being made from an image and an image from a
 * rectangle, so one Layout value places any of them.
 */
#pragma once
// A stepped world with a 1080 x 1920 screen and helpers to build canvases by hand.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/WorldFixture.h"

namespace ui_test {

using engine::Vec2;
using engine::Vec3;
using namespace engine::ui;

// Tests fill this by position, so the order of the fields matters. The defaults give a 100 by 100
// rectangle in the middle of its parent. With anchors at 0 and 1, size is added to the parent's
// size, so a size of 0 covers the parent.
struct Layout {
  Vec2 anchoredPosition{0};
  Vec2 size{100, 100};
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
};

class UiTest : public testing_support::WorldTest {
 protected:
  // The resolution is static state that some tests change, so it is set again before each one. A
  // fixture that overrides SetUp has to call this version to get it.
  void SetUp() override { engine::Screen::SetResolution(1080, 1920); }

  // With match 0 the scale follows the width alone: a screen 540 wide against a reference of 1080
  // gives 0.5.
  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, Vec2 reference = {1080, 1920},
                     float match = 0) {
    engine::SceneObject* obj = CreateUIObject(world, name);
    auto* scaler = obj->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
    auto* canvas = obj->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  engine::SceneObject* MakeRect(const std::string& name, engine::SceneObject* parent, const Layout& l = {}) {
    engine::SceneObject* obj = CreateUIObject(world, name, parent);
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetAnchors(l.anchorMin, l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.size);
    rt->SetAnchoredPosition(l.anchoredPosition);
    return obj;
  }

  Image* MakeImage(const std::string& name, engine::SceneObject* parent, const Layout& l = {}) {
    return MakeRect(name, parent, l)->AddComponent<Image>();
  }

  Button* MakeButton(const std::string& name, engine::SceneObject* parent, const Layout& l = {}) {
    Image* image = MakeImage(name, parent, l);
    return image->gameObject().AddComponent<Button>();
  }

  static engine::SceneObject* Obj(Canvas* c) { return &c->gameObject(); }
  static RectTransform* Rt(engine::SceneObject* o) { return o->GetComponent<RectTransform>(); }
  static RectTransform* Rt(engine::Component* c) { return c->GetComponent<RectTransform>(); }

  // Screen-space corners (bottom left, top right) of an object's rectangle.
  static engine::ui::Rect ScreenRectOf(engine::SceneObject* o) {
    auto c = Rt(o)->GetWorldCorners();
    return engine::ui::Rect::MinMax(Vec2(c[0]), Vec2(c[2]));
  }

  EventSystem& events() { return world.Service<EventSystem>(); }
};

// Both arguments are copied first, so each expression is evaluated once although two coordinates
// are compared. A failure prints the text of the first.
#define EXPECT_VEC2_NEAR(a, b, eps)       \
  do {                                    \
    engine::Vec2 va_ = (a), vb_ = (b);    \
    EXPECT_NEAR(va_.x, vb_.x, eps) << #a; \
    EXPECT_NEAR(va_.y, vb_.y, eps) << #a; \
  } while (0)

}  // namespace ui_test
