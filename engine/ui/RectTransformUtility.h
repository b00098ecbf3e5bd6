#pragma once
// Screen points against interface rectangles. `cam` is the camera that sees a
// world-space canvas; pass null for overlay canvases, whose world units are pixels.
#include <array>
#include <optional>

#include "engine/ui/RectTransform.h"

namespace engine::camera {
class Camera;
}

namespace engine::ui {

class RectTransformUtility {
 public:
  // Where a screen point falls on a quad given by its world corners (bottom left, top
  // left, top right, bottom right), as fractions along its bottom and left edges; null
  // when the quad is degenerate, edge-on or behind the camera. distance is along the ray.
  static std::optional<Vec2> QuadFraction(const std::array<Vec3, 4>& corners, Vec2 screen,
                                          const camera::Camera* cam, float* distance = nullptr);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen,
                                                 const camera::Camera* cam, Vec2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen,
                                                 const camera::Camera* cam, Vec3& world);
  static bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen,
                                           const camera::Camera* cam = nullptr);
  static Vec2 WorldToScreenPoint(const camera::Camera* cam, Vec3 world);
  // Screen-space bounds of a rectangle.
  static Rect ScreenRect(const RectTransform& rt, const camera::Camera* cam = nullptr);
};

}  // namespace engine::ui
