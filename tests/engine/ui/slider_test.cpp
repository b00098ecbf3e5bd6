/*
 * Drives a slider through its setters and through simulated pointer events, then reads back its
 * value, its change notices and the screen places of its fill and handle. The fixture gives the
 * tests one shared track, 400 px wide and valued 0 to 10, so 40 px stand for one unit. Expected
 * pixels are worked out from the track's left edge, and notices gather in a list that the
 * fixture's listener fills.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

class SliderTest : public UiTest {
 protected:
  // A 400 px track centred on screen, with a fill area and a handle area across it.
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    auto* root = MakeImage("GameSpeedSlider", Obj(canvas), {{0, 0}, {400, 40}});
    slider = root->gameObject().AddComponent<Slider>();
    // Anchors from 0 to 1 with no size of its own stretch the area over the whole track, so an
    // anchor fraction inside it equals the slider's normalized value.
    auto* fillArea = MakeRect("FillArea", &root->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
    fill = Rt(MakeImage("Fill", fillArea, {{0, 0}, {0, 0}}));
    auto* handleArea = MakeRect("HandleArea", &root->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
    handle = Rt(MakeImage("Handle", handleArea, {{0, 0}, {20, 0}}));
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    // Added after the range is set, so the list starts empty and holds what the test itself
    // causes.
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;
  // The screen is 1080 px wide: its centre 540 less half the 400 px track gives 340.
  const float trackLeft = 540 - 200;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedWhenWholeNumbers) {
  struct Case {
    bool whole;
    float in, out;
  };
  // Halves round to the even neighbour: 2.5 gives 2 but 3.5 gives 4. An input of 11.2 ends at the
  // maximum 10 in whole mode too.
  const Case cases[] = {{false, 15, 10}, {false, -3, 0},  {false, 2.4f, 2.4f}, {true, 2.4f, 2},
                        {true, 2.6f, 3}, {true, 2.5f, 2}, {true, 3.5f, 4},     {true, 11.2f, 10}};
  for (const auto& c : cases) {
    slider->SetWholeNumbers(c.whole);
    slider->SetValueWithoutNotify(c.in);
    EXPECT_FLOAT_EQ(slider->value(), c.out) << c.in << (c.whole ? " whole" : "");
  }
}

TEST_F(SliderTest, OnValueChangedOnlyWhenTheValueChanges) {
  slider->SetValue(4);
  slider->SetValue(4);
  // 40 is clamped to 10 before it is reported, so the listener gets 10. The 12 after it clamps to
  // the same 10 and adds no entry.
  slider->SetValue(40);
  slider->SetValue(12);  // still 10
  // Goes down to 1 silently, so raising the minimum to 2 has a value to pull up. That is why the
  // list holds a 2 and no 1.
  slider->SetValueWithoutNotify(1);
  slider->SetMinValue(2);  // pulls the value up to the new minimum
  EXPECT_EQ(changes, (std::vector<float>{4, 10, 2}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
  slider->SetMaxValue(2);  // an empty range reads 0
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->SetValue(2.5f);
  ExpectNear(fill->anchorMax(), Vec2(0.25f, 1), 1e-6f);
  ExpectNear(ScreenRectOf(&fill->gameObject()).max(), Vec2(trackLeft + 100, 980), 1e-3f);
  EXPECT_NEAR(ScreenRectOf(&handle->gameObject()).center().x, trackLeft + 100, 1e-3f);
  // Mirrored, the same quarter is measured from the right: the fill begins at anchor 0.75 and the
  // handle sits 300 px from the left edge.
  slider->SetDirection(SliderDirection::RightToLeft);
  ExpectNear(fill->anchorMin(), Vec2(0.75f, 0), 1e-6f);
  EXPECT_NEAR(ScreenRectOf(&handle->gameObject()).center().x, trackLeft + 300, 1e-3f);

  // A filled image as the fill shows the value as its fill amount.
  slider->SetDirection(SliderDirection::LeftToRight);
  auto* image = fill->GetComponent<Image>();
  image->SetType(ImageType::Filled);
  // In this mode the anchors span the full area and the amount carries the value; shrinking both
  // would apply the 0.75 twice.
  slider->SetValue(7.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
  ExpectNear(fill->anchorMax(), Vec2(1, 1), 1e-6f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  // 300 px of 400 is three quarters of 10. The press alone sets the value, before any move.
  events().PointerDown({trackLeft + 300, 960});
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  events().PointerMove({trackLeft + 102, 965});  // every move counts, no drag threshold
  EXPECT_NEAR(slider->value(), 2.55f, 1e-4f);
  events().PointerMove({trackLeft - 50, 960});
  EXPECT_FLOAT_EQ(slider->value(), 0);
  events().PointerUp({trackLeft - 50, 960});
  // Grabbing the handle off its centre does not make it jump.
  slider->SetValue(5);
  // At value 5 the 20 px handle covers 530 to 550, so 546 grabs it 6 px right of its centre. That
  // offset is kept: the move to 586 puts the centre at 580, 240 px along the track, which is 6.
  events().PointerDown({540 + 6, 960});
  EXPECT_FLOAT_EQ(slider->value(), 5);
  events().PointerMove({540 + 46, 960});
  EXPECT_NEAR(slider->value(), 6, 1e-4f);
  events().PointerUp({540 + 46, 960});
  slider->SetInteractable(false);
  // On an active slider this press would give 0.5, so an unchanged 6 shows that it was ignored.
  events().PointerDown({trackLeft + 20, 960});
  EXPECT_NEAR(slider->value(), 6, 1e-4f);
}

}  // namespace
