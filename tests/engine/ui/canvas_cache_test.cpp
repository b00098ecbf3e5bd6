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
  // Owns every object below; the other members are plain pointers into it. They must not be read
  // through once their object is destroyed, which is why the "destroyed" case only asks what is
  // hit where the button was.
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  Canvas* canvas = nullptr;
  Image* panel = nullptr;
  CanvasGroup* group = nullptr;
  Image* button = nullptr;
  Text* label = nullptr;
  Image* other = nullptr;

  // On screen the panel spans 240 to 840 across and 760 to 1160 up. The button is centred 60
  // inside its right edge, at (780, 960), and the other panel spans 240 to 540. That one is
  // created last, so it is drawn over the first. The points and bounds in the change table are
  // worked out from these numbers.
  Scene() {
    engine::Screen::SetResolution(1080, 1920);
    canvas = MakeCanvas("Canvas", 0);
    panel = MakeImage("Panel", &canvas->gameObject(), {{0, 0}, {600, 400}});
    group = panel->gameObject().AddComponent<CanvasGroup>();
    button = MakeImage("Button", &panel->gameObject(), {{-60, 0}, {100, 100}, {1, 0.5f}, {1, 0.5f}});
    label =
        MakeImage("Label", &panel->gameObject(), {{0, 150}, {300, 60}})->gameObject().AddComponent<Text>();
    label->SetText("Level 1");
    // Keeps the label out of the hit test, so that only the panels and the button can answer.
    label->SetRaycastTarget(false);
    other = MakeImage("Other", &canvas->gameObject(), {{-150, 0}, {300, 400}});
    // Leaves the caches filled and settled; without this a change could pass simply because
    // everything was still to be built.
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
  // Unlike the fixture's builder this one does not apply the layout's pivot, so a pivot given in a
  // Layout has no effect here.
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
      // Reading the list and the hit test in each quiet frame makes sure both have been built
      // before a change is made.
      canvases().Collect();
      events().Raycast({540, 960});
    }
  }

  CanvasSystem& canvases() { return world->Service<CanvasSystem>(); }
  EventSystem& events() { return world->Service<EventSystem>(); }
  // Collects again on each lookup, so a change made just before is visible without a step. Gives
  // null when the graphic is not drawn. The pointer leads into the collected list, so read it at
  // once rather than keep it.
  const CanvasElement* Element(const Graphic* g) {
    for (auto& e : canvases().Collect())
      if (e.graphic == g) return &e;
    return nullptr;
  }
  // Null when nothing that takes raycasts lies under the point.
  SceneObject* HitAt(Vec2 screen) { return events().Raycast(screen).gameObject.get(); }
  static RectTransform* Rt(engine::Component* c) { return c->GetComponent<RectTransform>(); }
};

// One row of the table: a change to a settled scene and the check that it arrived. The lambdas
// capture nothing, which lets them be stored as plain function pointers; all they need comes
// through the scene.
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
       // Only the group was changed, yet the elements of both graphics below it must carry the new
       // alpha: 1 * 0.5.
       EXPECT_FLOAT_EQ(s.Element(s.button)->color.a, 0.5f);
       EXPECT_FLOAT_EQ(s.Element(s.label)->color.a, 0.5f);
     }},
    {"canvas group stops blocking raycasts", [](Scene& s) { s.group->SetBlocksRaycasts(false); },
     [](Scene& s) {
       // The group sits on the panel, so panel and button both let the ray through, and the other
       // panel ends at 540.
       EXPECT_EQ(s.HitAt({780, 960}), nullptr);
     }},
    {"raycast target off", [](Scene& s) { s.button->SetRaycastTarget(false); },
     [](Scene& s) {
       // The ray goes on to the next graphic behind the button, its parent panel.
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
    {"graphic disabled", [](Scene& s) { s.button->SetEnabled(false); },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.button), nullptr);
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
    {"set inactive", [](Scene& s) { s.panel->gameObject().SetActive(false); },
     [](Scene& s) {
       // Switching the panel off takes its children out too, and nothing else covers this point.
       EXPECT_EQ(s.Element(s.button), nullptr);
       EXPECT_EQ(s.Element(s.label), nullptr);
       EXPECT_EQ(s.HitAt({780, 960}), nullptr);
     }},
    {"set active again",
     [](Scene& s) {
       s.other->gameObject().SetActive(false);
       // Lets the caches settle without the second panel, so that switching it on is a change of
       // its own.
       s.Quiet();
       EXPECT_EQ(s.HitAt({400, 960}), &s.panel->gameObject());
       s.other->gameObject().SetActive(true);
     },
     [](Scene& s) {
       // Both panels cover this point; the returning one must be back in front, in its old place
       // among the siblings.
       EXPECT_EQ(s.HitAt({400, 960}), &s.other->gameObject());
     }},
    {"text", [](Scene& s) { s.label->SetText("Level 2"); },
     [](Scene& s) {
       // A failed assertion leaves only this lambda, so the table goes on with its next row.
       ASSERT_NE(s.Element(s.label), nullptr);
       EXPECT_EQ(s.label->text(), "Level 2");
     }},
    {"re-parent", [](Scene& s) { s.button->gameObject().SetParent(&s.other->gameObject(), false); },
     [](Scene& s) {
       // Anchored to the right edge of the narrower panel now, and drawn with it.
       EXPECT_EQ(s.Element(s.button)->bounds, (Rect{430, 910, 100, 100}));
       // The new parent's right edge is at 540, so the button's centre is at 540 - 60 = 480 and
       // its left edge at 430. As a child it is drawn over its parent and is hit first.
       EXPECT_EQ(s.HitAt({480, 960}), &s.button->gameObject());
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
    {"sibling order", [](Scene& s) { s.other->gameObject().SetSiblingIndex(0); },
     [](Scene& s) {
       // As first child the second panel is drawn before the other, which now wins where they
       // overlap.
       EXPECT_LT(s.Element(s.other)->order, s.Element(s.panel)->order);
       EXPECT_EQ(s.HitAt({400, 960}), &s.panel->gameObject());
     }},
    {"rect resize",
     [](Scene& s) {
       Scene::Rt(s.panel)->SetSizeDelta({800, 400});
     },
     [](Scene& s) {
       // The panel grows evenly about its centre, 540 - 400 = 140 to 940. The button follows the
       // right edge to 940 - 60 = 880, so its left edge is at 830.
       EXPECT_EQ(s.Element(s.panel)->bounds, (Rect{140, 760, 800, 400}));
       EXPECT_EQ(s.Element(s.button)->bounds, (Rect{830, 910, 100, 100}));
       EXPECT_EQ(s.HitAt({900, 960}), &s.button->gameObject());
     }},
    {"transform moved directly",
     [](Scene& s) {
       // Overrides the position that layout gave. Measured from the panel's centre this is 540 -
       // 400 = 140, outside the panel, where the button can still be hit.
       s.button->transform().SetLocalPosition({-400, 0, 0});
     },
     [](Scene& s) {
       EXPECT_EQ(s.Element(s.button)->bounds, (Rect{90, 910, 100, 100}));
       EXPECT_EQ(s.HitAt({140, 960}), &s.button->gameObject());
     }},
    {"parent scaled", [](Scene& s) { s.panel->transform().SetLocalScale(engine::Vec3(0.5f)); },
     [](Scene& s) {
       // Half scale shrinks the panel about its centre to 390 to 690. The button's offset of 240
       // becomes 120, which moves its centre to 660 and leaves the old point empty.
       EXPECT_EQ(s.Element(s.panel)->bounds, (Rect{390, 860, 300, 200}));
       EXPECT_EQ(s.HitAt({780, 960}), nullptr);
     }},
    {"screen resize", [](Scene&) { engine::Screen::SetResolution(540, 960); },
     [](Scene& s) {
       // The canvas scale drops to 0.5 and the centre moves to (270, 480). The panel's left edge
       // is then 270 - 150 = 120, and the button's centre is at 270 + 120 = 390.
       EXPECT_EQ(s.Element(s.panel)->bounds, (Rect{120, 380, 300, 200}));
       EXPECT_EQ(s.HitAt({390, 480}), &s.button->gameObject());
     }},
    {"sorting order",
     [](Scene& s) {
       Canvas* front = s.MakeCanvas("Front", 5);
       s.MakeImage("Cover", &front->gameObject(), {{0, 0}, {1080, 1920}});
       // The cover has to be settled in front first, so that the new order is the only change left
       // to notice.
       s.Quiet();
       EXPECT_NE(s.HitAt({780, 960}), &s.button->gameObject());
       front->SetSortingOrder(-5);
     },
     [](Scene& s) {
       EXPECT_EQ(s.HitAt({780, 960}), &s.button->gameObject());
     }},
    {"destroyed", [](Scene& s) { s.world->Destroy(&s.button->gameObject()); },
     [](Scene& s) {
       // The hit test must not return the destroyed button from its cache, even before the next
       // frame.
       EXPECT_EQ(s.HitAt({780, 960}), &s.panel->gameObject());
     }},
};

// Each change is checked straight after it is made, and after the next frame.
TEST(CanvasChangeTest, ChangeAfterAQuietSpellShowsInTheListAndTheHitTest) {
  // Without the step, the reading call itself has to notice the change; with it, the frame's own
  // pass may take the change in first, and the result must be the same.
  for (bool stepFirst : {false, true}) {
    for (const ChangeCase& c : kChanges) {
      SCOPED_TRACE(testing::Message() << c.name << (stepFirst ? ", after a frame" : ", at once"));
      // A new world for each row keeps changes from adding up. The constructor also restores the
      // resolution that the "screen resize" row alters.
      Scene s;
      // Proves the starting state: a row that expects the button to be gone would mean nothing if
      // it had never been hit.
      ASSERT_EQ(s.HitAt({780, 960}), &s.button->gameObject());
      c.change(s);
      if (stepFirst) s.world->Step(1.0f / 60);
      c.expect(s);
    }
  }
}

// The same panel and button as in the scene above, but in the fixture's world and without the
// label and second panel, for tests that look at transforms, roots and work counters.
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
  // The position is relative to the panel's centre: half of 600 minus 60 is 240. Only steps
  // follow, with no list, hit test or rectangle read that could trigger the layout instead.
  const engine::Transform& t = button->transform();
  EXPECT_FLOAT_EQ(t.localPosition().x, 240);
  Rt(&panel->gameObject())->SetSizeDelta({800, 400});
  world.Step(1.0f / 60);
  // Half of 800 minus 60.
  EXPECT_FLOAT_EQ(t.localPosition().x, 340);
  engine::Screen::SetResolution(540, 960);
  world.Step(1.0f / 60);
  // The canvas sits in the middle of the screen, 540 / 2, and its scale is 540 / 1080.
  EXPECT_FLOAT_EQ(canvas->transform().localPosition().x, 270);
  EXPECT_FLOAT_EQ(canvas->transform().localScale().x, 0.5f);
}

// A world-space label drawn over a plain object follows it.
TEST_F(CanvasCacheTest, WorldSpaceLabelFollowsItsHolder) {
  SceneObject* holder = world.CreateObject("Enemy");
  SceneObject* labelObj = CreateUIObject(world, "HealthBar", holder);
  // No scaler is added, so sizes are in world units: a bar 2 wide centred on its holder starts at
  // -1.
  labelObj->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  Rt(labelObj)->SetSizeDelta({2, 1});
  auto* bar = MakeImage("Fill", labelObj, {{0, 0}, {2, 1}});
  Quiet();
  ASSERT_NE(Element(bar), nullptr);
  EXPECT_FLOAT_EQ(Element(bar)->corners[0].x, -1);
  // Moving a plain object above the canvas must be noticed too. There is no step before the check:
  // 10 - 1 = 9.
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
  // Nested, the popup no longer sorts by its own order of 3; its graphics are listed under the
  // outer canvas.
  Obj(popup)->SetParent(&panel->gameObject(), false);
  Quiet();
  ASSERT_NE(Element(card), nullptr);
  EXPECT_EQ(Element(card)->canvas, canvas);
  EXPECT_GT(Element(badge)->order, Element(button)->order) << "drawn in the panel's place, after the button";
  // What the moved canvas holds still reports to the tree that draws it now.
  Rt(card)->SetSizeDelta({300, 300});
  // Read at once, so the resize must have marked the outer canvas, which now draws the card, and
  // not the popup.
  EXPECT_EQ(Element(card)->bounds.width, 300);
  world.Destroy(&badge->gameObject());
  Quiet();
  // The pointer is used only as an address to compare, which is all that is allowed once its
  // object is gone.
  EXPECT_EQ(Element(badge), nullptr);
  // Out again: its own root, sorted by itself.
  Obj(popup)->SetParent(nullptr, false);
  Quiet();
  EXPECT_EQ(Element(card)->canvas, popup);
  // The popup's own order was kept while it was nested and counts again now that it is a root.
  EXPECT_EQ(Element(card)->sortingOrder, 3);
  EXPECT_EQ(world.Service<CanvasSystem>().SortedCanvases(), (std::vector<Canvas*>{canvas, popup}));
}

// Nothing changes, nothing is done again: quiet frames neither lay out nor list.
TEST_F(CanvasCacheTest, QuietFramesDoNoCanvasWork) {
  // A copy, so these figures stay fixed while the counters move on.
  const CanvasStats before = canvases().stats();
  Quiet();
  // A reference, so the later checks read the current counters without fetching them again.
  const CanvasStats& after = canvases().stats();
  EXPECT_EQ(after.rebuilt, before.rebuilt);
  EXPECT_EQ(after.laidOut, before.laidOut);
  EXPECT_EQ(after.emitted, before.emitted);
  EXPECT_EQ(after.listed, before.listed);
  // A colour change draws again without laying out.
  button->SetColor(engine::Color::Red());
  Quiet();
  EXPECT_EQ(after.laidOut, before.laidOut);
  // One emission over three frames: the first takes in the colour and the others find nothing to
  // do. The listing is not repeated, since the order of the graphics did not change.
  EXPECT_EQ(after.emitted, before.emitted + 1);
  EXPECT_EQ(after.listed, before.listed);
}

// World-space labels over many holders: only a label something happened to is looked at,
// and every kind of change still reaches its draw elements.
class WorldLabelsTest : public CanvasCacheTest {
 protected:
  // Holders stand 3 apart and bars are 2 wide, so bar i starts at 3 * i - 1. The expected
  // positions below follow from that.
  static constexpr int kLabels = 40;
  void SetUp() override {
    // Builds the overlay canvas first, so the labels share the world with a screen canvas.
    CanvasCacheTest::SetUp();
    for (int i = 0; i < kLabels; ++i) {
      SceneObject* holder = world.CreateObject("Gate" + std::to_string(i));
      holder->transform().SetLocalPosition({static_cast<float>(i) * 3, 0, 0});
      SceneObject* label = CreateUIObject(world, "Label", holder);
      label->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
      Rt(label)->SetSizeDelta({2, 1});
      labels.push_back(label->GetComponent<Canvas>());
      bars.push_back(MakeImage("Bar", label, {{0, 0}, {2, 1}}));
    }
    Quiet();
  }
  // Left edge of a bar in the world. A bar that is not drawn gives -1000, far from any real
  // position, so a comparison fails instead of reading through null.
  float Left(int bar) {
    const CanvasElement* e = Element(bars[static_cast<std::size_t>(bar)]);
    return e ? e->corners[0].x : -1000;
  }
  // Both lists use the holder's number as index, so labels[i] holds bars[i] until a test moves
  // one.
  std::vector<Canvas*> labels;
  std::vector<Image*> bars;
};

TEST_F(WorldLabelsTest, QuietLabelsAreNotComparedAndAChangedOneIsLookedAtAlone) {
  const long before = canvases().stats().compared;
  Quiet();
  EXPECT_EQ(canvases().stats().compared, before) << "the overlay canvas has no plain objects either";

  bars[7]->transform().SetLocalPosition({0.5f, 0, 0});
  world.Step(1.0f / 60);
  // Exactly one more comparison, although forty labels exist: the cost follows the number of
  // changed labels, not of all labels.
  EXPECT_EQ(canvases().stats().compared, before + 1);
  // Bar 7 moved by 0.5 within its label, to 20.5, while its neighbour stays at 23.
  EXPECT_FLOAT_EQ(Left(7), 21 - 1 + 0.5f);
  EXPECT_FLOAT_EQ(Left(8), 24 - 1);
}

// One change after another, each to its own label, each seen after the next frame.
TEST_F(WorldLabelsTest, EveryKindOfChangeToOneLabelReachesItsElements) {
  // The text only names the change for the reader. Later steps run on the world that earlier ones
  // have altered, so each uses labels whose state it can still rely on.
  auto after = [&](const char* /*what changed*/) { world.Step(1.0f / 60); };
  bars[3]->gameObject().SetActive(false);
  after("child switched off");
  EXPECT_EQ(Element(bars[3]), nullptr);

  Obj(labels[0])->SetActive(false);
  after("label switched off");
  EXPECT_EQ(Element(bars[0]), nullptr);
  Obj(labels[0])->SetActive(true);
  after("label switched on again");
  ASSERT_NE(Element(bars[0]), nullptr);
  EXPECT_LT(Element(bars[0])->order, Element(bars[10])->order) << "its place among equals kept";

  // Only the component is off and the object stays active, but a disabled canvas draws none of its
  // graphics.
  labels[5]->SetEnabled(false);
  after("canvas disabled");
  EXPECT_EQ(Element(bars[5]), nullptr);

  bars[2]->gameObject().SetParent(Obj(labels[9]), false);
  after("child moved to another label");
  ASSERT_NE(Element(bars[2]), nullptr);
  EXPECT_EQ(Element(bars[2])->canvas, labels[9]);
  // Without keeping its world position the bar takes its place in label 9, whose holder is at 27.
  EXPECT_FLOAT_EQ(Left(2), 27 - 1);

  Image* extra = MakeImage("Extra", Obj(labels[4]), {{0, 0}, {1, 1}});
  after("child added");
  ASSERT_NE(Element(extra), nullptr);
  EXPECT_EQ(Element(extra)->canvas, labels[4]);

  // Kept for comparison only; nothing may be read through it after the destruction.
  const Graphic* gone = bars[6];
  world.Destroy(&bars[6]->gameObject());
  after("child destroyed");
  for (auto& e : canvases().Collect()) EXPECT_NE(e.graphic, gone);

  gone = bars[8];
  // Takes the label and its bar along, as both are below the holder.
  world.Destroy(&labels[8]->transform().parent()->gameObject());
  after("holder destroyed");
  for (auto& e : canvases().Collect()) EXPECT_NE(e.graphic, gone);
  // Removing a whole label must not shift or drop the ones after it.
  EXPECT_FLOAT_EQ(Left(11), 33 - 1);

  // Removes the component alone; the label object and its bar live on.
  world.Destroy(labels[1]);
  after("canvas component removed");
  EXPECT_EQ(Element(bars[1]), nullptr) << "no canvas draws its bar any more";

  bars[12]->transform().SetLocalScale(engine::Vec3(2));
  after("child scaled");
  // Doubled about its centre the bar is 4 wide, so it starts 2 to the left of the holder.
  EXPECT_FLOAT_EQ(Left(12), 36 - 2);

  labels[13]->transform().SetLocalPosition({0, 1, 0});
  after("label moved on its holder");
  EXPECT_FLOAT_EQ(Left(13), 39 - 1);
  // The bar is 1 high and centred on the label, so its lower edge is half a unit below the label's
  // new height of 1.
  EXPECT_FLOAT_EQ(Element(bars[13])->corners[0].y, 1 - 0.5f);
}

}  // namespace
