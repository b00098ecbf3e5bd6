/*
 * Fits a fixed-shape screen into a drawable and converts points between the two. The constructor
 * settles the scale and the whole-pixel viewport once; the conversions only read them, passing
 * through GL's bottom-left pixel space on the way.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine::render {

Letterbox::Letterbox(Vec2 screen, Vec2 drawable, Vec2 window)
    : screen_(glm::max(screen, Vec2(1))), drawable_(glm::max(drawable, Vec2(1))) {
  window = glm::max(window, Vec2(1));
  windowToDrawable_ = drawable_ / window;
  // The tighter axis decides: a 100x200 screen in a 400x400 drawable gets min(4, 2) = 2, so a
  // 200x400 viewport at x = 100.
  scale_ = std::min(drawable_.x / screen_.x, drawable_.y / screen_.y);
  // Whole pixels, so the bars and the picture never share a blended column.
  viewport_.width = std::max(1, RoundToInt(screen_.x * scale_));
  viewport_.height = std::max(1, RoundToInt(screen_.y * scale_));
  viewport_.x = (static_cast<int>(drawable_.x) - viewport_.width) / 2;
  viewport_.y = (static_cast<int>(drawable_.y) - viewport_.height) / 2;
}

Vec2 Letterbox::WindowToScreen(Vec2 window) const {
  Vec2 d = window * windowToDrawable_;
  Vec2 gl(d.x, drawable_.y - d.y);  // flip to bottom-left origin
  Vec2 inViewport = gl - Vec2(viewport_.x, viewport_.y);
  // Divides by the rounded viewport, not scale_, so its edges map to 0 and screen_.
  return inViewport * (screen_ / Vec2(viewport_.width, viewport_.height));
}

Vec2 Letterbox::ScreenToImage(Vec2 screen) const {
  Vec2 gl = Vec2(viewport_.x, viewport_.y) + screen * (Vec2(viewport_.width, viewport_.height) / screen_);
  return {gl.x, drawable_.y - gl.y};
}

bool Letterbox::Covers(Vec2 window) const {
  Vec2 s = WindowToScreen(window);
  return s.x >= 0 && s.y >= 0 && s.x < screen_.x && s.y < screen_.y;
}

}  // namespace engine::render
