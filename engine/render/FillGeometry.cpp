/*
 * Computes the visible part of a filled image as a triangle list in the unit square. FillTriangles
 * normalises the amount and origin, then answers straight fills with a rectangle and radial ones
 * with a wedge about a corner, an edge's midpoint or the centre. Angles are in degrees,
 * anticlockwise from the right, so a clockwise fill has a negative sweep. Radial triangles wind in
 * the direction of the sweep, so drawing must not depend on one winding.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::vector<Vec2> Rectangle(Vec2 lo, Vec2 hi) {
  return {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {lo.x, lo.y}, {hi.x, hi.y}, {hi.x, lo.y}};
}

Vec2 Direction(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

// Where a ray from a point of the unit square leaves it.
Vec2 Exit(Vec2 from, Vec2 dir) {
  float t = 1e9f;
  for (int a = 0; a < 2; ++a) {
    // Skips axes the ray barely moves along. At 90 degrees the cosine comes out as a tiny nonzero
    // number, which could otherwise end a ray from a corner at once.
    if (std::fabs(dir[a]) < 1e-7f) continue;
    float edge = dir[a] > 0 ? 1.0f : 0.0f;
    t = std::min(t, (edge - from[a]) / dir[a]);
  }
  return from + dir * std::max(t, 0.0f);
}

// The wedge of the unit square seen from centre between start and start + sweep degrees,
// as a fan of triangles about the centre.
std::vector<Vec2> Wedge(Vec2 centre, float start, float sweep) {
  struct Rim {
    float along;  // degrees from start, in the sweep's direction
    Vec2 point;
  };
  const float span = std::fabs(sweep), sign = sweep < 0 ? -1.0f : 1.0f;
  std::vector<Rim> rim{{0, Exit(centre, Direction(start))}, {span, Exit(centre, Direction(start + sweep))}};
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    Vec2 d = corner - centre;
    if (glm::length(d) < 1e-6f) continue;
    float angle = std::atan2(d.y, d.x) / kDegToRad;
    float along = std::fmod(sign * (angle - start), 360.0f);
    if (along < 0) along += 360.0f;
    // Corners strictly inside the sweep become rim points, so the fan follows the square's outline
    // and does not cut across it.
    if (along > 0 && along < span) rim.push_back({along, corner});
  }
  std::sort(rim.begin(), rim.end(), [](const Rim& a, const Rim& b) { return a.along < b.along; });
  std::vector<Vec2> tris;
  for (std::size_t i = 0; i + 1 < rim.size(); ++i)
    tris.insert(tris.end(), {centre, rim[i].point, rim[i + 1].point});
  return tris;
}

}  // namespace

std::vector<Vec2> FillTriangles(const FillSpec& f) {
  const float a = Clamp01(f.amount);
  if (a <= 0) return {};
  // Wraps any origin into 0..3, negatives included: -1 becomes 3 and 5 becomes 1.
  const int origin = ((f.origin % 4) + 4) % 4;
  const float turn = f.clockwise ? -1.0f : 1.0f;
  switch (f.method) {
    case ui::FillMethod::Horizontal:
      return origin % 2 == 0 ? Rectangle({0, 0}, {a, 1}) : Rectangle({1 - a, 0}, {1, 1});
    case ui::FillMethod::Vertical:
      return origin % 2 == 0 ? Rectangle({0, 0}, {1, a}) : Rectangle({0, 1 - a}, {1, 1});
    case ui::FillMethod::Radial90: {
      const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      const float bisector[4] = {45, -45, -135, 135};  // into the square from each corner
      // Origin 0, clockwise and full, starts at 45 + 45 = 90 degrees and sweeps -90. The rim is
      // (0, 1), (1, 1), (1, 0), and the two triangles cover the square.
      return Wedge(corners[origin], bisector[origin] - turn * 45, turn * 90 * a);
    }
    case ui::FillMethod::Radial180: {
      const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      const float inward[4] = {90, 0, -90, 180};
      return Wedge(edges[origin], inward[origin] - turn * 90, turn * 180 * a);
    }
    case ui::FillMethod::Radial360: {
      const float starts[4] = {-90, 0, 90, 180};
      // A clockwise quarter from origin 0 runs from -90 to -180 degrees and fills the lower left
      // quarter.
      return Wedge({0.5f, 0.5f}, starts[origin], turn * 360 * a);
    }
  }
  return {};
}

}  // namespace engine::render
