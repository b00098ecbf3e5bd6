// The game's screen in windows of any shape: what is drawn and where the mouse lands
// must agree.
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace {

using engine::Vec2;
using engine::render::Letterbox;

void ExpectNear(Vec2 a, Vec2 b, float eps = 0.51f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST(LetterboxTest, FitsTheScreenCentredInWindowsOfEveryShape) {
  struct Case {
    Vec2 window;
    engine::render::PixelRect viewport;
  };
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}},     // the default window: half scale, no bars
      {{1000, 960}, {230, 0, 540, 960}},  // wider: bars left and right
      {{540, 1200}, {0, 120, 540, 960}},  // taller: bars above and below
      {{1, 1}, {0, 0, 1, 1}},             // minimised: never a zero viewport
  };
  for (const Case& c : cases) {
    Letterbox box({1080, 1920}, c.window, c.window);
    auto v = box.viewport();
    EXPECT_EQ(v.x, c.viewport.x);
    EXPECT_EQ(v.y, c.viewport.y);
    EXPECT_EQ(v.width, c.viewport.width);
    EXPECT_EQ(v.height, c.viewport.height);
  }
}

TEST(LetterboxTest, MouseMapsToScreenPixelsAndBackToTheDrawnPixel) {
  Letterbox box({1080, 1920}, {1000, 960}, {1000, 960});
  // Window top left of the picture is the screen's top left (screen y runs up).
  ExpectNear(box.WindowToScreen({230, 0}), {0, 1920});
  ExpectNear(box.WindowToScreen({230 + 270, 480}), {540, 960});
  EXPECT_FALSE(box.Covers({100, 480}));
  EXPECT_TRUE(box.Covers({500, 480}));
  for (Vec2 s : {Vec2(0, 0), Vec2(123, 456), Vec2(1079, 1919)}) {
    Vec2 img = box.ScreenToImage(s);
    ExpectNear(box.WindowToScreen(img), s);
  }
}

TEST(LetterboxTest, DenseDisplaysMapWindowUnitsThroughTheDrawableScale) {
  // A window of 540 x 960 units drawn with twice as many pixels.
  Letterbox box({1080, 1920}, {1080, 1920}, {540, 960});
  ExpectNear(box.WindowToScreen({270, 480}), {540, 960});
  ExpectNear(box.ScreenToImage({540, 960}), {540, 960});
  EXPECT_FLOAT_EQ(box.scale(), 1.0f);
}

}  // namespace
