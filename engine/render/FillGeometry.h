#pragma once
// The part of an image's rectangle a fill shows, as triangles in the unit square
// (u right, v up; (0, 0) is the rectangle's lower left), for every fill method.
//   Horizontal  origin 0 left, 1 right          Vertical   origin 0 bottom, 1 top
//   Radial90    origin 0 lower left, 1 upper left, 2 upper right, 3 lower right (the corner it turns about)
//   Radial180   origin 0 bottom, 1 left, 2 top, 3 right (the edge it turns about)
//   Radial360   origin 0 bottom, 1 right, 2 top, 3 left (where the sweep starts)
// Radial fills sweep clockwise unless asked otherwise.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine::render {

struct FillSpec {
  ui::FillMethod method = ui::FillMethod::Horizontal;
  float amount = 1;
  int origin = 0;
  bool clockwise = true;
};

// Three points per triangle; empty when nothing shows.
std::vector<Vec2> FillTriangles(const FillSpec& fill);

}  // namespace engine::render
