// The canvas keeps its layout and draw list between frames: every kind of change made
// after a quiet spell must still reach the laid-out transforms, the draw list and the hit
// test, at once (no step between) and after the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::SceneObject;
using engine::Vec2;

// A canvas on its own world: a panel in the middle holding a button at its right edge and
// a label, and a second panel over the first one's left half.
struct Scene {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  Canvas* canvas = nullptr;
  Image* panel = nullptr;
  CanvasGroup* group = nullptr;
  Image* button = nullptr;
  Text* label = nullptr;
  Image* other = nullptr;

  Scene() {
    engine::Screen::SetResolution(1080, 1920);
    canvas = MakeCanvas("Canvas", 0);
    panel = MakeImage("Panel", &canvas->gameObject(), {{0, 0}, {600, 400}});
    group = panel->gameObject().AddComponent<CanvasGroup>();
    button = MakeImage("Button", &panel->gameObject(), {{-60, 0}, {100, 100}, {1, 0.5f}, {1, 0.5f}});
    label =
        MakeImage("Label", &panel->gameObject(), {{0, 150}, {300, 60}})->gameObject().AddComponent<Text>();
    label->SetText("Level 1");
    label->SetRaycastTarget(false);
    other = MakeImage("Other", &canvas->gameObject(), {{-150, 0}, {300, 400}});
    Quiet();
  }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
    SceneObject* obj = CreateUIObject(*world, name);
    auto* scaler = obj->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* c = obj->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    return c;
  }
  Image* MakeImage(const std::string& name, SceneObject* parent, const Layout& l) {
    SceneObject* obj = CreateUIObject(*world, name, parent);
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetAnchors(l.anchorMin, l.anchorMax);
    rt->SetSizeDelta(l.size);
    rt->SetAnchoredPosition(l.anchoredPosition);
    return obj->AddComponent<Image>();
  }

  // Frames in which nothing changes, with the list and the hit test read as the renderer
  // and the pointer would.
  void Quiet() {
    for (int i = 0; i < 3; ++i) {
      world->Step(1.0f / 60);
      canvases().Collect();
      events().Raycast({540, 960});
    }
  }

  CanvasSystem& canvases() { return world->Service<CanvasSystem>(); }
  EventSystem& events() { return world->Service<EventSystem>(); }
  const CanvasElement* Element(const Graphic* g) {
    for (auto& e : canvases().Collect())
      if (e.graphic == g) return &e;
    return nullptr;
  }
  SceneObject* HitAt(Vec2 screen) { return events().Raycast(screen).gameObject.get(); }
  static RectTransform* Rt(engine::Component* c) { return c->GetComponent<RectTransform>(); }
};

struct ChangeCase {
  const char* name;
  void (*change)(Scene&);
  void (*expect)(Scene&);
};

const ChangeCase kChanges[] = {
    {"colour", [](Scene& s) { s.button->SetColor(engine::Color::Red()); },
     [](Scene& s) { EXPECT_EQ(s.Element(s.button)->color, engine::Color::Red()); }},
    {"graphic alpha", [](Scene& s) { s.button->SetAlpha(0.25f); },
     [](Scene& s) { EXPECT_FLOAT_EQ(s.Element(s.button)->color.a, 0.25f); }},
    {"canvas group alpha", [](Scene& s) { s.group->SetAlpha(0.5f); },
     [](Scene& s) {
       EXPECT_FLOAT_EQ(s.Element(s.button)->color.a, 0.5f);
       EXPECT_FLOAT_EQ(s.Element(s.label)->color.a, 0.5f);
     }},
    {"canvas group stops blocking raycasts", [](Scene& s) { s.group->SetBlocksRaycasts(false); },
     [](Scene& s) {
       EXPECT_EQ(s.HitAt({780, 960}), nullptr);
     }},
    {"raycast target off", [](Scene& s) { s.button->SetRaycastTarget(false); },
     [](Scene& s) {
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
    {"graphic disabled", [](Scene& s) { s.button->SetEnabled(false); },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.button), nullptr);
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
    {"set inactive", [](Scene& s) { s.panel->gameObject().SetActive(false); },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.button), nullptr);
       EXPECT_EQ(s.Element(s.label), nullptr);
       EXPECT_EQ(s.HitAt({780, 960}), nullptr);
     }},
    {"set active again",
     [](Scene& s) {
       s.other->gameObject().SetActive(false);
       s.Quiet();
       EXPECT_EQ(s.HitAt({400, 960}), &s.panel->gameObject());
       s.other->gameObject().SetActive(true);
     },
     [](Scene& s) {
       EXPECT_EQ(s.HitAt({400, 960}), &s.other->gameObject());
     }},
    {"text", [](Scene& s) { s.label->SetText("Level 2"); },
     [](Scene& s) {
       ASSERT_NE(s.Element(s.label), nullptr);
       EXPECT_EQ(s.label->text(), "Level 2");
     }},
    {"re-parent", [](Scene& s) { s.button->gameObject().SetParent(&s.other->gameObject(), false); },
     [](Scene& s) {
       // Anchored to the right edge of the narrower panel now, and drawn with it.
       EXPECT_EQ(s.Element(s.button)->bounds, (Rect{430, 910, 100, 100}));
       EXPECT_EQ(s.HitAt({480, 960}), &s.button->gameObject());
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
    {"sibling order", [](Scene& s) { s.other->gameObject().SetSiblingIndex(0); },
     [](Scene& s) {
       EXPECT_LT(s.Element(s.other)->order, s.Element(s.panel)->order);
       EXPECT_EQ(s.HitAt({400, 960}), &s.panel->gameObject());
     }},
    {"rect resize",
     [](Scene& s) {
       Scene::Rt(s.panel)->SetSizeDelta({800, 400});
     },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.panel)->bounds, (Rect{140, 760, 800, 400}));
       EXPECT_EQ(s.Element(s.button)->bounds, (Rect{830, 910, 100, 100}));
       EXPECT_EQ(s.HitAt({900, 960}), &s.button->gameObject());
     }},
    {"transform moved directly",
     [](Scene& s) {
       s.button->transform().SetLocalPosition({-400, 0, 0});
     },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.button)->bounds, (Rect{90, 910, 100, 100}));
       EXPECT_EQ(s.HitAt({140, 960}), &s.button->gameObject());
     }},
    {"parent scaled", [](Scene& s) { s.panel->transform().SetLocalScale(engine::Vec3(0.5f)); },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.panel)->bounds, (Rect{390, 860, 300, 200}));
       EXPECT_EQ(s.HitAt({780, 960}), nullptr);
     }},
    {"screen resize", [](Scene&) { engine::Screen::SetResolution(540, 960); },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.panel)->bounds, (Rect{120, 380, 300, 200}));
       EXPECT_EQ(s.HitAt({390, 480}), &s.button->gameObject());
     }},
    {"sorting order",
     [](Scene& s) {
       Canvas* front = s.MakeCanvas("Front", 5);
       s.MakeImage("Cover", &front->gameObject(), {{0, 0}, {1080, 1920}});
       s.Quiet();
       EXPECT_NE(s.HitAt({780, 960}), &s.button->gameObject());
       front->SetSortingOrder(-5);
     },
     [](Scene& s) {
       EXPECT_EQ(s.HitAt({780, 960}), &s.button->gameObject());
     }},
    {"destroyed", [](Scene& s) { s.world->Destroy(&s.button->gameObject()); },
     [](Scene& s) {
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
};

// Each change is checked straight after it is made, and after the next frame.
TEST(CanvasChangeTest, ChangeAfterAQuietSpellShowsInTheListAndTheHitTest) {
  for (bool stepFirst : {false, true}) {
    for (const ChangeCase& c : kChanges) {
      SCOPED_TRACE(testing::Message() << c.name << (stepFirst ? ", after a frame" : ", at once"));
      Scene s;
      ASSERT_EQ(s.HitAt({780, 960}), &s.button->gameObject());
      c.change(s);
      if (stepFirst) s.world->Step(1.0f / 60);
      c.expect(s);
    }
  }
}

class CanvasCacheTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    panel = MakeImage("Panel", Obj(canvas), {{0, 0}, {600, 400}});
    button = MakeImage("Button", &panel->gameObject(), {{-60, 0}, {100, 100}, {1, 0.5f}, {1, 0.5f}});
    Quiet();
  }
  void Quiet() {
    for (int i = 0; i < 3; ++i) {
      world.Step(1.0f / 60);
      canvases().Collect();
      events().Raycast({540, 960});
    }
  }
  CanvasSystem& canvases() { return world.Service<CanvasSystem>(); }
  const CanvasElement* Element(const Graphic* g) {
    for (auto& e : canvases().Collect())
      if (e.graphic == g) return &e;
    return nullptr;
  }

  Canvas* canvas = nullptr;
  Image* panel = nullptr;
  Image* button = nullptr;
};

// The late pass keeps transforms laid out without anyone reading the rectangles.
TEST_F(CanvasCacheTest, LayoutReachesTransformsAfterAQuietSpell) {
  const engine::Transform& t = button->transform();
  EXPECT_FLOAT_EQ(t.localPosition().x, 240);
  Rt(&panel->gameObject())->SetSizeDelta({800, 400});
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(t.localPosition().x, 340);
  engine::Screen::SetResolution(540, 960);
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(canvas->transform().localPosition().x, 270);
  EXPECT_FLOAT_EQ(canvas->transform().localScale().x, 0.5f);
}

// A world-space label drawn over a plain object follows it.
TEST_F(CanvasCacheTest, WorldSpaceLabelFollowsItsHolder) {
  SceneObject* holder = world.CreateObject("Enemy");
  SceneObject* labelObj = CreateUIObject(world, "HealthBar", holder);
  labelObj->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  Rt(labelObj)->SetSizeDelta({2, 1});
  auto* bar = MakeImage("Fill", labelObj, {{0, 0}, {2, 1}});
  Quiet();
  ASSERT_NE(Element(bar), nullptr);
  EXPECT_FLOAT_EQ(Element(bar)->corners[0].x, -1);
  holder->transform().SetLocalPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(Element(bar)->corners[0].x, 9);
}

// A root canvas moved into another becomes part of it, and a nested one moved out sorts by itself.
TEST_F(CanvasCacheTest, CanvasesMovedIntoAndOutOfOthersAreDrawnWithTheirNewRoots) {
  Canvas* popup = MakeCanvas("Popup", 3);
  Image* card = MakeImage("Card", Obj(popup), {{0, 0}, {200, 200}});
  Image* badge = MakeImage("Badge", &card->gameObject(), {{0, 0}, {50, 50}});
  Quiet();
  EXPECT_EQ(Element(card)->sortingOrder, 3);
  Obj(popup)->SetParent(&panel->gameObject(), false);
  Quiet();
  ASSERT_NE(Element(card), nullptr);
  EXPECT_EQ(Element(card)->canvas, canvas);
  EXPECT_GT(Element(badge)->order, Element(button)->order) << "drawn in the panel's place, after the button";
  // What the moved canvas holds still reports to the tree that draws it now.
  Rt(card)->SetSizeDelta({300, 300});
  EXPECT_EQ(Element(card)->bounds.width, 300);
  world.Destroy(&badge->gameObject());
  Quiet();
  EXPECT_EQ(Element(badge), nullptr);
  // Out again: its own root, sorted by itself.
  Obj(popup)->SetParent(nullptr, false);
  Quiet();
  EXPECT_EQ(Element(card)->canvas, popup);
  EXPECT_EQ(Element(card)->sortingOrder, 3);
  EXPECT_EQ(world.Service<CanvasSystem>().SortedCanvases(), (std::vector<Canvas*>{canvas, popup}));
}

// Nothing changes, nothing is done again: quiet frames neither lay out nor list.
TEST_F(CanvasCacheTest, QuietFramesDoNoCanvasWork) {
  const CanvasStats before = canvases().stats();
  Quiet();
  const CanvasStats& after = canvases().stats();
  EXPECT_EQ(after.rebuilt, before.rebuilt);
  EXPECT_EQ(after.laidOut, before.laidOut);
  EXPECT_EQ(after.emitted, before.emitted);
  EXPECT_EQ(after.listed, before.listed);
  // A colour change draws again without laying out.
  button->SetColor(engine::Color::Red());
  Quiet();
  EXPECT_EQ(after.laidOut, before.laidOut);
  EXPECT_EQ(after.emitted, before.emitted + 1);
  EXPECT_EQ(after.listed, before.listed);
}

}  // namespace
