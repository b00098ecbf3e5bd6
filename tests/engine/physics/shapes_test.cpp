/*
 * Tests the shape functions directly, with no world or colliders involved. Overlap cases come
 * mostly in pairs whose sizes sit just either side of contact, and each is run with the arguments
 * in both orders. Ray and closest-point tests then cover hits, short reach, misses and starting
 * points inside a shape.
 */
#include "engine/physics/Shapes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/MathExpect.h"

namespace {

namespace sh = engine::shapes;
using engine::Euler;
using engine::Identity;
using engine::Vec3;

struct OverlapCase {
  const char* name;
  sh::WorldShape a, b;
  bool overlap;
};

class ShapeOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, IsExactAndSymmetric) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(sh::Overlap(c.a, c.b), c.overlap);
  // The swapped call matters because a pair of different shape kinds must give the same answer
  // whichever comes first.
  EXPECT_EQ(sh::Overlap(c.b, c.a), c.overlap);
}

// Two unit boxes whose ridges cross, one turned 45 degrees about Z, the other about X and
// `height` above it; only the cross product of the ridges can separate them. The pair is
// turned as a whole so that no world axis separates their bounds either.
std::pair<sh::WorldShape, sh::WorldShape> CrossedRidges(float height) {
  // Each ridge is half a unit square's diagonal from its centre, about 0.707, so the ridges meet
  // at a height of about 1.414. Thus 1.44 leaves a gap and 1.39 overlaps.
  engine::Quat g = Euler(30, 20, 10);
  Vec3 half{0.5f, 0.5f, 0.5f};
  return {sh::MakeBox({0, 0, 0}, g * Euler(0, 0, 45), half), sh::MakeBox(g * Vec3(0, height, 0), g * Euler(45, 0, 0), half)};
}

TEST(ShapeOverlapSetup, CrossedRidgesHaveOverlappingBounds) {
  auto [a, b] = CrossedRidges(1.44f);
  // If the bounds were already apart, the 1.44 case could pass on them alone without trying the
  // ridge axis.
  EXPECT_TRUE(a.bounds.Intersects(b.bounds));
}

const sh::WorldShape kUnitBox = sh::MakeBox({0, 0, 0}, Identity(), {0.5f, 0.5f, 0.5f});

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlap,
    testing::Values(
        OverlapCase{"BoxesTouchingFaces", kUnitBox, sh::MakeBox({1, 0, 0}, Identity(), {0.5f, 0.5f, 0.5f}), true},
        OverlapCase{"BoxesApart", kUnitBox, sh::MakeBox({1.01f, 0, 0}, Identity(), {0.5f, 0.5f, 0.5f}), false},
        OverlapCase{"RidgesCrossingApart", CrossedRidges(1.44f).first, CrossedRidges(1.44f).second, false},
        OverlapCase{"RidgesCrossingTouching", CrossedRidges(1.39f).first, CrossedRidges(1.39f).second, true},
        OverlapCase{"TurnedBoxesCrossing", sh::MakeBox({0, 0, 0}, Euler(0, 45, 0), {2, 0.1f, 0.1f}),
                    sh::MakeBox({0, 0, 0}, Euler(0, -45, 0), {2, 0.1f, 0.1f}), true},
        OverlapCase{"SphereOffACorner", kUnitBox, sh::MakeSphere({0.8f, 0.8f, 0.8f}, 0.5f), false},
        OverlapCase{"SphereOnAFace", kUnitBox, sh::MakeSphere({0.9f, 0, 0}, 0.41f), true},
        OverlapCase{"SphereInside", kUnitBox, sh::MakeSphere({0.1f, 0, 0}, 0.1f), true},
        OverlapCase{"CapsulePassingACorner", kUnitBox, sh::MakeCapsule({1, 1, -2}, {1, 1, 2}, 0.7f), false},
        OverlapCase{"CapsuleGrazingAnEdge", kUnitBox, sh::MakeCapsule({1, 1, -2}, {1, 1, 2}, 0.72f), true},
        OverlapCase{"CapsuleThroughTheBox", kUnitBox, sh::MakeCapsule({-3, 0.2f, 0}, {3, 0.2f, 0}, 0.01f), true},
        OverlapCase{"CapsuleDiagonalPastTheBox", kUnitBox, sh::MakeCapsule({-1, 2.5f, 0}, {2.5f, -1, 0}, 0.3f), false},
        OverlapCase{"CapsuleDiagonalOverAnEdge", kUnitBox, sh::MakeCapsule({-1, 2.5f, 0}, {2.5f, -1, 0}, 0.4f), true},
        OverlapCase{"SphereNearCapsuleEnd", sh::MakeSphere({0, 1.95f, 0}, 0.5f),
                    sh::MakeCapsule({0, -1, 0}, {0, 1, 0}, 0.5f), true},
        OverlapCase{"SpherePastCapsuleEnd", sh::MakeSphere({0, 2.6f, 0}, 0.5f),
                    sh::MakeCapsule({0, -1, 0}, {0, 1, 0}, 0.5f), false},
        OverlapCase{"ParallelCapsules", sh::MakeCapsule({0, -1, 0}, {0, 1, 0}, 0.5f),
                    sh::MakeCapsule({0.99f, -1, 0}, {0.99f, 1, 0}, 0.5f), true},
        OverlapCase{"SkewCapsulesApart", sh::MakeCapsule({-1, 0, 0}, {1, 0, 0}, 0.2f),
                    sh::MakeCapsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.2f), false},
        OverlapCase{"SpheresTouching", sh::MakeSphere({0, 0, 0}, 1), sh::MakeSphere({2, 0, 0}, 1), true},
        OverlapCase{"SpheresApart", sh::MakeSphere({0, 0, 0}, 1), sh::MakeSphere({2.01f, 0, 0}, 1), false}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(ShapeRaycast, StopsAtTheFirstSurfaceWithinReach) {
  sh::RayHit hit;
  sh::WorldShape turned = sh::MakeBox({0, 0, 5}, Euler(0, 45, 0), {1, 1, 1});
  ASSERT_TRUE(sh::Raycast(turned, {0, 0, 0}, {0, 0, 1}, 10, &hit));
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 1e-4f);  // onto the turned box's edge
  // The edge is about 3.59 away, beyond a reach of 3. The ray at x = 3 misses because the turned
  // box only extends to about 1.41.
  EXPECT_FALSE(sh::Raycast(turned, {0, 0, 0}, {0, 0, 1}, 3, &hit));
  EXPECT_FALSE(sh::Raycast(turned, {3, 0, 0}, {0, 0, 1}, 10, &hit));
  EXPECT_FALSE(sh::Raycast(turned, {0, 0, 5}, {0, 0, 1}, 10, &hit));  // from inside
}

TEST(ShapeClosest, IsOnTheSurfaceOrThePointItself) {
  // The cap centre at y = 1 plus radius 0.5 puts the tip at 1.5. The sphere's query point lies
  // inside it, so it comes back unchanged.
  testing_support::ExpectNear(sh::Closest(sh::MakeCapsule({0, -1, 0}, {0, 1, 0}, 0.5f), {0, 3, 0}), {0, 1.5f, 0});
  testing_support::ExpectNear(sh::Closest(sh::MakeCapsule({0, -1, 0}, {0, 1, 0}, 0.5f), {2, 0, 0}), {0.5f, 0, 0});
  testing_support::ExpectNear(sh::Closest(sh::MakeSphere({1, 1, 1}, 1), {1, 1, 1.5f}), {1, 1, 1.5f});
}

}  // namespace
