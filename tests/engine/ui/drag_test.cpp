/*
 * Plays simulated presses, moves and releases into the event system and checks which object gets
 * which event, and in what order. Recorder components sit on images and append "name:event"
 * entries to one log held by the fixture, so a single comparison covers the order across several
 * objects. Positions are screen pixels with y pointing up, and the screen centre is (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

// Logs every pointer event it receives.
class Recorder : public engine::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Points at the fixture's log and must be set before the first event, because Add writes through
  // it.
  std::vector<std::string>* log = nullptr;
  // Copies, so that each step's delta and position can still be checked after the gesture has
  // moved on.
  std::vector<PointerEventData> drags;
  bool skipThreshold = false;
  void Add(const std::string& what) { log->push_back(name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Add("init");
    // The event data comes by reference, so the event system sees this change and starts the drag
    // on the next move, however short.
    if (skipThreshold) e.useDragThreshold = false;
  }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData& e) override {
    Add("drag");
    drags.push_back(e);
  }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

class DragTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  Recorder* MakeRecorder(const std::string& name, engine::SceneObject* parent, const Layout& l = {}) {
    // The image gives the raycast something to hit; the recorder on the same object then receives
    // the events.
    auto* r = MakeImage(name, parent, l)->gameObject().AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  Canvas* canvas = nullptr;
  std::vector<std::string> log;
  using Log = std::vector<std::string>;
};

TEST_F(DragTest, EventsArriveInOrderOnceTheThresholdIsPassed) {
  Recorder* pad = MakeRecorder("Pad", Obj(canvas), {{0, 0}, {600, 600}});
  events().PointerDown({500, 900});
  events().PointerMove({505, 900});  // within 10 px: no drag yet
  events().PointerMove({520, 900});
  events().PointerMove({530, 910});
  events().PointerUp({530, 910});
  // The click still comes after a drag, because the same object took both the press and the drag.
  // The end of the drag is reported last.
  EXPECT_EQ(log, (Log{"Pad:down", "Pad:init", "Pad:begin", "Pad:drag", "Pad:drag", "Pad:up", "Pad:click",
                      "Pad:end"}));
  ASSERT_EQ(pad->drags.size(), 2u);
  // 520 - 505 = 15: delta counts from the previous move, even though that move was still below the
  // threshold.
  ExpectNear(pad->drags[0].delta, Vec2(15, 0), 1e-4f);
  ExpectNear(pad->drags[0].pressPosition, Vec2(500, 900), 1e-4f);
  ExpectNear(pad->drags[1].position, Vec2(530, 910), 1e-4f);
  EXPECT_TRUE(pad->drags[1].dragging);
  EXPECT_FALSE(events().IsPointerDown());
}

TEST_F(DragTest, HandlerMayDropTheThreshold) {
  Recorder* pad = MakeRecorder("Pad", Obj(canvas), {{0, 0}, {600, 600}});
  pad->skipThreshold = true;
  events().PointerDown({500, 900});
  events().PointerMove({501, 900});
  EXPECT_EQ(log, (Log{"Pad:down", "Pad:init", "Pad:begin", "Pad:drag"}));
}

TEST_F(DragTest, EventsBubbleToTheNearestHandlingParent) {
  MakeRecorder("Row", Obj(canvas), {{0, 0}, {600, 600}});
  // Row is the one target at the centre so far, so the raycast returns it and Icon becomes its
  // child. Icon has no handlers, so the events climb to Row.
  MakeImage("Icon", &events().Raycast({540, 960}).gameObject->transform().gameObject(), {{0, 0}, {100, 100}});
  events().PointerDown({540, 960});
  events().PointerUp({540, 960});
  EXPECT_EQ(log, (Log{"Row:down", "Row:init", "Row:up", "Row:click"}));
}

TEST_F(DragTest, DragTakenByAParentCancelsTheChildsClick) {
  MakeRecorder("List", Obj(canvas), {{0, 0}, {600, 600}});
  Button* item = MakeButton("Item", &events().Raycast({540, 960}).gameObject->transform().gameObject());
  int clicks = 0;
  item->onClick.Add([&] { ++clicks; });
  events().PointerDown({540, 960});
  EXPECT_TRUE(item->isPressed());
  events().PointerMove({540, 1000});
  EXPECT_FALSE(item->isPressed());  // it was sent the release when the list took the drag
  events().PointerUp({540, 960});
  EXPECT_EQ(clicks, 0);
  // Init goes to the list at the press, as the nearest object that handles drags. The list logs no
  // down, up or click, because the button took the press. The second drag comes from the release
  // itself, which lands 40 px from the last move.
  EXPECT_EQ(log, (Log{"List:init", "List:begin", "List:drag", "List:drag", "List:end"}));
}

TEST_F(DragTest, PointersAreIndependent) {
  MakeRecorder("Left", Obj(canvas), {{-300, 0}, {400, 400}});
  MakeRecorder("Right", Obj(canvas), {{300, 0}, {400, 400}});
  events().PointerDown({240, 960}, 1);
  events().PointerDown({840, 960}, 2);
  events().PointerUp({840, 960}, 2);
  EXPECT_TRUE(events().IsPointerDown(1));
  EXPECT_TRUE(events().IsPointerOverGameObject(1));
  // Pointer 2 was lifted on top of Right, but once lifted it no longer counts as over anything.
  EXPECT_FALSE(events().IsPointerOverGameObject(2));
  events().PointerUp({240, 960}, 1);
  EXPECT_EQ(log, (Log{"Left:down", "Left:init", "Right:down", "Right:init", "Right:up", "Right:click",
                      "Left:up", "Left:click"}));
}

TEST_F(DragTest, NormalisedInputHasItsOriginTopLeft) {
  MakeRecorder("TopLeft", Obj(canvas), {{0, 0}, {100, 100}, {0, 1}, {0, 1}, {0, 1}});
  events().PointerDownNormalized({0.02f, 0.01f});
  // x is 0.02 * 1080 = 21.6. y is flipped: 1920 - 0.01 * 1920 = 1900.8, which lies in the 100 px
  // square at the top left.
  ExpectNear(events().pointer(0)->position, Vec2(21.6f, 1900.8f), 1e-3f);
  events().PointerUpNormalized({0.02f, 0.01f});
  EXPECT_EQ(log, (Log{"TopLeft:down", "TopLeft:init", "TopLeft:up", "TopLeft:click"}));
}

TEST_F(DragTest, ReleaseAfterTheHandlerWasDestroyedIsSafe) {
  Recorder* pad = MakeRecorder("Pad", Obj(canvas), {{0, 0}, {600, 600}});
  events().PointerDown({500, 900});
  events().PointerMove({530, 900});
  world.Destroy(&pad->gameObject());
  // Lets the destruction take effect while the pointer is still down and dragging.
  Step();
  events().PointerMove({560, 900});
  events().PointerUp({560, 900});
  // Nothing is logged after the drag: the later move and release find no handler to tell.
  EXPECT_EQ(log, (Log{"Pad:down", "Pad:init", "Pad:begin", "Pad:drag"}));
}

}  // namespace
