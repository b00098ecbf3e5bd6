#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.
// Contains() takes the lower and left edges in and leaves the upper and right edges out,
// so two rectangles that share an edge never both claim a point on it.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // The overlap of two rectangles (zero size when they do not meet).
  Rect Intersect(const Rect& o) const {
    Vec2 lo = glm::max(min(), o.min());
    Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
    return MinMax(lo, hi);
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
