#pragma once
// The game's screen shown in a window of any shape: scaled uniformly to the largest size
// that fits, centred, with bars on the other axis. The same mapping places what is drawn
// and turns mouse positions back into screen pixels, so the canvas is hit exactly where
// it is drawn.
//   screen pixels: the game's screen, origin bottom left, y up (what the canvas uses)
//   window pixels: SDL's mouse coordinates, origin top left, y down
//   viewport:      GL pixels of the drawable, origin bottom left
#include "engine/core/Math.h"

namespace engine::render {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Letterbox {
 public:
  Letterbox() = default;
  // screen: the game's screen size; drawable: GL pixels; window: SDL window units
  // (differ from the drawable on high-density displays).
  Letterbox(Vec2 screen, Vec2 drawable, Vec2 window);

  // Where the screen lands in the drawable (GL viewport).
  PixelRect viewport() const { return viewport_; }
  Vec2 screenSize() const { return screen_; }
  Vec2 drawableSize() const { return drawable_; }
  // Drawable pixels per screen pixel.
  float scale() const { return scale_; }

  Vec2 WindowToScreen(Vec2 window) const;
  // Drawable pixel (origin top left, as in a screenshot) of a screen point.
  Vec2 ScreenToImage(Vec2 screen) const;
  // Whether a window point falls on the screen, not on a bar.
  bool Covers(Vec2 window) const;

 private:
  Vec2 screen_{1, 1};
  Vec2 drawable_{1, 1};
  Vec2 windowToDrawable_{1, 1};
  float scale_ = 1;
  PixelRect viewport_{0, 0, 1, 1};
};

}  // namespace engine::render
