/*
 * Builds canvases and their contents in code for interface tests, on the world inherited from
 * WorldTest. A test makes a canvas, then passes its object as the parent of rectangles, images or
 * buttons. Buttons are built on images and images on rectangles, so one Layout value places all
 * three kinds the same way.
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
#include "engine/core/Screen.h"
#include "support/MathExpect.h"
#include "support/WorldFixture.h"

namespace testing_support {

struct Layout {
  engine::Vec2 anchoredPosition{0};
  engine::Vec2 size{100, 100};
  engine::Vec2 anchorMin{0.5f};
  engine::Vec2 anchorMax{0.5f};
  engine::Vec2 pivot{0.5f};
};

class UiTest : public WorldTest {
 protected:
  // The resolution is set through a static call and is not tied to this test's world, so it is set
  // again before each test. A derived fixture with its own SetUp has to call this one, as
  // RenderTest does.
  void SetUp() override { engine::Screen::SetResolution(1080, 1920); }

  engine::ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                                 engine::Vec2 reference = {1080, 1920}, float match = 0) {
    engine::SceneObject* obj = engine::ui::CreateUIObject(world, name);
    auto* scaler = obj->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    // With the default arguments the reference equals the 1080 x 1920 screen from SetUp, so one
    // canvas unit is one screen pixel.
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
    auto* canvas = obj->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  engine::SceneObject* MakeRect(const std::string& name, engine::SceneObject* parent, const Layout& l = {}) {
    engine::SceneObject* obj = engine::ui::CreateUIObject(world, name, parent);
    auto* rt = obj->GetComponent<engine::ui::RectTransform>();
    rt->SetAnchors(l.anchorMin, l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.size);
    rt->SetAnchoredPosition(l.anchoredPosition);
    return obj;
  }

  engine::ui::Image* MakeImage(const std::string& name, engine::SceneObject* parent, const Layout& l = {}) {
    return MakeRect(name, parent, l)->AddComponent<engine::ui::Image>();
  }

  engine::ui::Button* MakeButton(const std::string& name, engine::SceneObject* parent, const Layout& l = {}) {
    // The button goes on the image's own object, so both share one rectangle and Rt(button) finds
    // it.
    engine::ui::Image* image = MakeImage(name, parent, l);
    return image->gameObject().AddComponent<engine::ui::Button>();
  }

  static engine::SceneObject* Obj(engine::ui::Canvas* c) { return &c->gameObject(); }
  static engine::ui::RectTransform* Rt(engine::SceneObject* o) {
    return o->GetComponent<engine::ui::RectTransform>();
  }
  static engine::ui::RectTransform* Rt(engine::Component* c) {
    return c->GetComponent<engine::ui::RectTransform>();
  }

  // An object's rectangle on screen, from its bottom-left and top-right corners.
  static engine::ui::Rect ScreenRectOf(engine::SceneObject* o) {
    auto c = Rt(o)->GetWorldCorners();
    return engine::ui::Rect::MinMax(engine::Vec2(c[0]), engine::Vec2(c[2]));
  }

  engine::ui::EventSystem& events() { return world.Service<engine::ui::EventSystem>(); }
};

}  // namespace testing_support
