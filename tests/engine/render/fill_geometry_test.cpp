// Which part of an image's rectangle each fill method shows.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/FillGeometry.h"

namespace {

using engine::Vec2;
using engine::render::FillSpec;
using engine::render::FillTriangles;
using engine::ui::FillMethod;

bool Inside(const std::vector<Vec2>& tris, Vec2 p) {
  auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    float d1 = cross(tris[i], tris[i + 1], p), d2 = cross(tris[i + 1], tris[i + 2], p),
          d3 = cross(tris[i + 2], tris[i], p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

float Area(const std::vector<Vec2>& tris) {
  float a = 0;
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vec2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
    a += 0.5f * std::fabs(u.x * v.y - u.y * v.x);
  }
  return a;
}

TEST(FillGeometryTest, ShownPartFollowsMethodOriginAndDirection) {
  struct Case {
    FillSpec fill;
    Vec2 shown, hidden;
  };
  const Case cases[] = {
      {{FillMethod::Horizontal, 0.3f, 0}, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {{FillMethod::Horizontal, 0.3f, 1}, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {{FillMethod::Vertical, 0.3f, 0}, {0.5f, 0.2f}, {0.5f, 0.4f}},
      {{FillMethod::Vertical, 0.3f, 1}, {0.5f, 0.8f}, {0.5f, 0.6f}},
      // A quarter of a 360 fill from the bottom, clockwise: the lower left quarter.
      {{FillMethod::Radial360, 0.25f, 0, true}, {0.2f, 0.3f}, {0.8f, 0.3f}},
      {{FillMethod::Radial360, 0.25f, 0, false}, {0.8f, 0.3f}, {0.2f, 0.3f}},
      {{FillMethod::Radial360, 0.25f, 2, true}, {0.8f, 0.7f}, {0.2f, 0.7f}},
      {{FillMethod::Radial360, 0.7f, 0, true}, {0.8f, 0.8f}, {0.8f, 0.2f}},
      // About the lower left corner, clockwise from straight up: the upper left first.
      {{FillMethod::Radial90, 0.5f, 0, true}, {0.2f, 0.8f}, {0.8f, 0.2f}},
      {{FillMethod::Radial90, 0.5f, 0, false}, {0.8f, 0.2f}, {0.2f, 0.8f}},
      // About the bottom edge's middle, clockwise from the left: the left half first.
      {{FillMethod::Radial180, 0.5f, 0, true}, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {{FillMethod::Radial180, 0.5f, 2, true}, {0.8f, 0.5f}, {0.2f, 0.5f}},
  };
  for (const Case& c : cases) {
    auto tris = FillTriangles(c.fill);
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.fill.method) << " origin "
                                    << c.fill.origin << " clockwise " << c.fill.clockwise);
    EXPECT_TRUE(Inside(tris, c.shown));
    EXPECT_FALSE(Inside(tris, c.hidden));
  }
}

TEST(FillGeometryTest, ShownAreaMatchesTheAmount) {
  for (float a : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f})
    for (auto m : {FillMethod::Horizontal, FillMethod::Vertical})
      EXPECT_NEAR(Area(FillTriangles({m, a, 0, true})), a, 1e-4f) << static_cast<int>(m) << " " << a;
  // A square is not a circle: only each eighth of a turn covers the same share of it.
  for (float a : {0.0f, 0.125f, 0.25f, 0.625f, 1.0f})
    EXPECT_NEAR(Area(FillTriangles({FillMethod::Radial360, a, 1, false})), a, 1e-4f) << a;
  // Symmetric about the diagonal or the middle: half the amount shows half the area.
  for (int origin = 0; origin < 4; ++origin) {
    EXPECT_NEAR(Area(FillTriangles({FillMethod::Radial90, 0.5f, origin, true})), 0.5f, 1e-4f) << origin;
    EXPECT_NEAR(Area(FillTriangles({FillMethod::Radial180, 0.5f, origin, false})), 0.5f, 1e-4f) << origin;
    EXPECT_NEAR(Area(FillTriangles({FillMethod::Radial90, 1, origin, false})), 1, 1e-4f) << origin;
  }
  EXPECT_NEAR(Area(FillTriangles({FillMethod::Radial180, 1, 1, true})), 1, 1e-4f);
  // Out-of-range origins wrap instead of reading past the tables.
  EXPECT_NEAR(Area(FillTriangles({FillMethod::Radial90, 1, 7, true})), 1, 1e-4f);
  EXPECT_NEAR(Area(FillTriangles({FillMethod::Radial180, 1, -1, true})), 1, 1e-4f);
}

}  // namespace
