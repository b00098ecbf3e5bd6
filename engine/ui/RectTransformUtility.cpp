/*
 * Answers pointer questions about interface rectangles by working out where a screen point lands
 * on the rectangle's plane. QuadFraction does the geometry and gives the hit as fractions along
 * two edges; the local, world and containment queries rescale or range-check that one result, so
 * they agree with each other. The opposite direction, from world corners to screen bounds, goes
 * through WorldToScreenPoint. Nothing is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/camera/Camera.h"

namespace engine::ui {

std::optional<Vec2> RectTransformUtility::QuadFraction(const std::array<Vec3, 4>& c, Vec2 screen,
                                                       const camera::Camera* cam, float* distance) {
  Vec3 e1 = c[3] - c[0];  // along the bottom edge
  Vec3 e2 = c[1] - c[0];  // up the left edge
  Vec3 q;
  if (!cam) {
    // Overlay: straight down the z axis onto the quad's plane.
    q = Vec3(screen, 0);
    // Solves d = u * e1 + v * e2 by Cramer's rule. With e1 (200, 0), e2 (0, 100) and d (50, 25),
    // det is 20000 and the result is (0.25, 0.25).
    float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-9f) return std::nullopt;
    Vec2 d = Vec2(q) - Vec2(c[0]);
    if (distance) *distance = 0;
    return Vec2((d.x * e2.y - d.y * e2.x) / det, (e1.x * d.y - e1.y * d.x) / det);
  }
  camera::Ray ray = cam->ScreenPointToRay(Vec3(screen, 0));
  Vec3 n = glm::cross(e1, e2);
  float denom = glm::dot(ray.direction, n);
  if (std::fabs(denom) < 1e-9f) return std::nullopt;
  float t = glm::dot(c[0] - ray.origin, n) / denom;
  if (t < 0) return std::nullopt;
  q = ray.GetPoint(t);
  if (distance) *distance = t;
  Vec3 r = q - c[0];
  float a = glm::dot(e1, e1), b = glm::dot(e1, e2), cc = glm::dot(e2, e2);
  // The edges need not be perpendicular, so b corrects for their overlap; when b is 0 this reduces
  // to d1 / a and d2 / cc.
  float det = a * cc - b * b;
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  float d1 = glm::dot(r, e1), d2 = glm::dot(r, e2);
  return Vec2((cc * d1 - b * d2) / det, (a * d2 - b * d1) / det);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen,
                                                              const camera::Camera* cam, Vec2& local) {
  auto f = QuadFraction(rt.GetWorldCorners(), screen, cam);
  if (!f) return false;
  Rect r = rt.rect();
  local = r.min() + *f * r.size();
  return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen,
                                                              const camera::Camera* cam, Vec3& world) {
  auto c = rt.GetWorldCorners();
  auto f = QuadFraction(c, screen, cam);
  if (!f) return false;
  world = c[0] + (c[3] - c[0]) * f->x + (c[1] - c[0]) * f->y;
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen,
                                                        const camera::Camera* cam) {
  auto f = QuadFraction(rt.GetWorldCorners(), screen, cam);
  // The upper limits are exclusive, so two rectangles that share an edge do not both claim a point
  // on it.
  return f && f->x >= 0 && f->x < 1 && f->y >= 0 && f->y < 1;
}

Vec2 RectTransformUtility::WorldToScreenPoint(const camera::Camera* cam, Vec3 world) {
  return cam ? Vec2(cam->WorldToScreenPoint(world)) : Vec2(world);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rt, const camera::Camera* cam) {
  auto c = rt.GetWorldCorners();
  Vec2 lo(1e30f), hi(-1e30f);
  for (auto& p : c) {
    Vec2 s = WorldToScreenPoint(cam, p);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace engine::ui
