/*
 * Checks two menu decorations by stepping the clock and reading transforms: an asset that turns
 * even while the game is paused, and a shine image that sweeps across a button at intervals. The
 * sweep fixture uses a 1 s sweep from x = -100 to 100, so expected positions follow from the
 * elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ui/RotatingMenuAsset.h"
#include "game/ui/ShineSlider.h"
#include "support/UiFixture.h"

namespace {
using engine::Vec3;

class MenuDecorationTest : public testing_support::UiTest {};

TEST_F(MenuDecorationTest, RotatingAssetTurnsTwentyDegreesASecondWhilePaused) {
  auto* asset = world.CreateObject("Rays")->AddComponent<RotatingMenuAsset>();
  world.clock().timeScale = 0;
  // Sixty steps make one second: 20 degrees backwards from 0 reads as 360 - 20 = 340.
  Step(60);
  EXPECT_NEAR(asset->transform().localEulerAngles().z, 340, 1e-2f);  // about (0, 0, -1)
  EXPECT_NEAR(asset->transform().localEulerAngles().x, 0, 1e-3f);
  EXPECT_NEAR(asset->transform().localEulerAngles().y, 0, 1e-3f);
}

class ShineSliderTest : public MenuDecorationTest {
 protected:
  void SetUp() override {
    MenuDecorationTest::SetUp();
    auto* button = MakeImage("Button", Obj(MakeCanvas()), {{0, 0}, {300, 100}});
    slider = world.Build([&] {
      auto* mask = MakeRect("Shine", &button->gameObject());
      shine = MakeImage("ShineImage", mask);
      auto* s = mask->AddComponent<ShineSlider>();
      s->sliderImg = shine;
      s->slideStartTr = MakeRect("Start", mask, {{-100, 0}});
      s->slideEndTr = MakeRect("End", mask, {{100, 0}});
      s->slidingDuration = 1;
      return s;
    });
  }
  float ShineX() const { return shine->transform().localPosition().x; }

  ShineSlider* slider = nullptr;
  engine::ui::Image* shine = nullptr;
};

TEST_F(ShineSliderTest, SweepsAfterTheInitialDelayThenEverySweepPlusPause) {
  // The first sweep runs from 2 s to 3 s and the next starts at 5 s, so the checks fall at 1.95,
  // 2.5, 3.1, 5.05 and 5.5 s.
  StepSeconds(1.95f);
  EXPECT_EQ(ShineX(), 0);  // untouched until the first sweep
  StepSeconds(0.55f);
  EXPECT_NEAR(ShineX(), 0, 4);  // half way across, give or take a frame
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(ShineX(), 100);
  StepSeconds(1.95f);  // 5.05 s: the second sweep has begun
  EXPECT_LT(ShineX(), -80);
  StepSeconds(0.45f);
  EXPECT_NEAR(ShineX(), 0, 4);
}

TEST_F(ShineSliderTest, DisablingStopsTheLoopButNotTheSweepUnderWay) {
  StepSeconds(2.5f);
  slider->SetEnabled(false);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(ShineX(), 100);
  // Reaches past 7 s, well beyond the 5 s mark where the next sweep would have started.
  StepSeconds(4);
  EXPECT_FLOAT_EQ(ShineX(), 100);

  slider->SetEnabled(true);  // starts over with the initial delay
  StepSeconds(1.9f);
  EXPECT_FLOAT_EQ(ShineX(), 100);
  StepSeconds(0.2f);
  EXPECT_LT(ShineX(), -50);
}

TEST_F(ShineSliderTest, WaitsOutAPause) {
  // Unlike the rotating asset, the slider's delay goes by game time.
  world.clock().timeScale = 0;
  StepSeconds(5);
  EXPECT_EQ(ShineX(), 0);
}

}  // namespace
