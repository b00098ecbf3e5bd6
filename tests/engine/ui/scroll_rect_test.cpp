/*
 * Checks how a scroll view moves its content: by dragging, by inertia, by springing back and by
 * setting a normalized position. The fixture hangs a 1200 px column in a 400 px viewport, which
 * leaves 800 px to scroll. The content's anchored y is 0 at the top and grows to 800 at the
 * bottom, while the normalized position runs the other way, from 1 to 0.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

// A 400 x 400 viewport (centred) scrolling a 400 x 1200 column that starts at its top.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    auto* view = MakeImage("ScrollView", Obj(canvas), {{0, 0}, {400, 400}});
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    // Anchors and pivot at the top edge make anchored y equal to the distance scrolled.
    content = Rt(MakeRect("Content", &view->gameObject(), {{0, 0}, {0, 1200}, {0, 1}, {1, 1}, {0.5f, 1}}));
    scroll->SetContent(content);
    scroll->horizontal = false;
    // Off by default here, so that the content does not glide on after a release; the inertia test
    // turns it on.
    scroll->inertia = false;
  }
  // Presses, passes the drag threshold, then moves by `by` (what the content follows).
  void Drag(Vec2 from, Vec2 by) {
    events().PointerDown(from);
    // The content follows from where the drag starts, so these first 10 px do not count towards
    // its movement. The pointer is left down for the caller.
    events().PointerMove(from + Vec2(0, by.y > 0 ? 10 : -10));
    events().PointerMove(from + Vec2(0, by.y > 0 ? 10 : -10) + by);
  }
  float Y() { return content->anchoredPosition().y; }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongTheEnabledAxis) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  Drag({540, 900}, {60, 300});
  EXPECT_FLOAT_EQ(Y(), 300);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);  // horizontal is off
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 800, 1e-5f);
  // The exact end of the drag, (540, 900 + 10 + 300) plus 60 in x, so the release adds no movement
  // of its own.
  events().PointerUp({600, 1210});
  Step();
  EXPECT_FLOAT_EQ(Y(), 300);  // inside its limits it stays put
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEnd) {
  scroll->movementType = MovementType::Clamped;
  Drag({540, 800}, {0, 1000});
  // 1000 px were asked for, but the content ends after 800.
  EXPECT_FLOAT_EQ(Y(), 800);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
  Drag({540, 1100}, {0, -200});  // a new touch, from the bottom back up
  EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(ScrollRectTest, ElasticPullsBackAfterReleaseEvenWhilePaused) {
  Drag({540, 900}, {0, -200});  // pull down past the top
  float pulled = Y();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // resistance
  // Lifts at the pointer's last position, so the content is let go just where it was pulled to.
  events().PointerUp(events().pointer(0)->position);
  engine::Time::SetTimeScale(0);
  Step(60);
  // The spring runs although game time stands still.
  EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaGlidesAndSlowsDown) {
  scroll->inertia = true;
  // Without limits, neither clamping nor the spring can disturb the glide.
  scroll->movementType = MovementType::Unrestricted;
  events().PointerDown({540, 800});
  for (int i = 1; i <= 6; ++i) {
    events().PointerMove({540, 800 + 20.0f * i});
    // A frame per move gives the scroll view a speed to carry on with, 20 px per frame.
    Step();
  }
  events().PointerUp({540, 920});
  float released = Y();
  Step();
  float afterOne = Y();
  EXPECT_GT(afterOne, released);
  Step(600);
  float later = Y();
  Step();
  EXPECT_FLOAT_EQ(Y(), later);  // stopped
  // The glide goes on for more than one frame before it dies out.
  EXPECT_GT(later - afterOne, afterOne - released);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Y(), 400, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 800, 1e-3f);
  std::vector<float> seen;
  scroll->onValueChanged.Add([&](Vec2 p) { seen.push_back(p.y); });
  Step();
  Step();
  scroll->SetVerticalNormalizedPosition(1);
  Step();
  // The listener joined after the first two moves, and the two idle frames add nothing, so the
  // move to the top is the one change seen.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0], 1, 1e-5f);
}

TEST_F(ScrollRectTest, ButtonInsideTheListDoesNotClickWhenTheListIsDragged) {
  Button* row =
      MakeButton("Row", &content->gameObject(), {{0, -100}, {400, 200}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
  int clicks = 0;
  row->onClick.Add([&] { ++clicks; });
  Vec2 onRow{540, 960};
  events().PointerDown(onRow);
  EXPECT_TRUE(row->isPressed());
  // 40 px passes the threshold, so the list takes the drag and the row loses its press, even
  // though the finger lifts on the row.
  events().PointerMove(onRow - Vec2(0, 40));
  events().PointerUp(onRow);
  EXPECT_EQ(clicks, 0);
  events().PointerDown(onRow);
  events().PointerMove(onRow + Vec2(0, 4));  // a tap that wobbles a little still clicks
  events().PointerUp(onRow + Vec2(0, 4));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
