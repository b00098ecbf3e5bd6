/*
 * Checks the camera's mapping between world, screen, viewport and clip space. Screen points are in
 * pixels from the bottom left, with the depth along the view axis in z. The mappings are tested
 * against each other as well as against values worked out by hand, so a change to one of them has
 * to keep the rest in step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Projection.h"

namespace {

using engine::CameraView;
using engine::Vec2;
using engine::Vec3;

// Looks 45 degrees down from (0, 10, -10), so the world origin lies on the view axis, sqrt(200)
// units away.
CameraView RunnerCamera() {
  CameraView cam;
  cam.position = {0, 10, -10};
  cam.rotation = engine::LookRotation(Vec3(0, -10, 10));
  cam.fieldOfView = 60;
  cam.screenSize = {1080, 1920};
  return cam;
}

TEST(ProjectionTest, WorldToScreenRoundTrips) {
  CameraView cam = RunnerCamera();
  const Vec3 points[] = {{0, 0, 0}, {2, 0, 5}, {-3, 1, 2}, {0.5f, 4, -2}, {10, -2, 30}};
  for (Vec3 p : points) {
    Vec3 s = engine::WorldToScreenPoint(cam, p);
    EXPECT_GT(s.z, 0);
    // s.z carries the depth; without it a pixel would stand for a whole ray rather than one point.
    Vec3 back = engine::ScreenToWorldPoint(cam, s);
    EXPECT_NEAR(glm::length(back - p), 0, 1e-3f) << p.x << "," << p.y << "," << p.z;
    // The ray through that pixel passes through the point.
    engine::Ray ray = engine::ScreenPointToRay(cam, Vec2(s));
    // Finds the nearest point to p on the ray. The dot product gives the distance along it only if
    // the direction has unit length, so this relies on that too.
    Vec3 onRay = ray.origin + ray.direction * glm::dot(p - ray.origin, ray.direction);
    EXPECT_NEAR(glm::length(onRay - p), 0, 1e-3f);
  }
}

TEST(ProjectionTest, ScreenAxesFollowTheCamera) {
  CameraView cam = RunnerCamera();
  Vec3 centre = engine::WorldToScreenPoint(cam, {0, 0, 0});
  EXPECT_NEAR(centre.x, 540, 1e-2f);
  EXPECT_NEAR(centre.y, 960, 1e-2f);
  EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);                // distance along the view axis
  EXPECT_GT(engine::WorldToScreenPoint(cam, {1, 0, 0}).x, 540);   // +X is right
  EXPECT_GT(engine::WorldToScreenPoint(cam, {0, 0, 1}).y, 960);   // further down the road is higher
  EXPECT_LT(engine::WorldToScreenPoint(cam, {0, 10, -20}).z, 0);  // behind the camera

  // The top of the view: half the vertical field of view above the axis.
  CameraView plain;
  plain.screenSize = {1080, 1920};
  float top = 10 * std::tan(glm::radians(30.0f));
  EXPECT_NEAR(engine::WorldToScreenPoint(plain, {0, top, 10}).y, 1920, 1e-2f);
  // The horizontal extent follows from the vertical one by the screen's shape: 5.77 * 1080 / 1920
  // = 3.25 units to the right edge at depth 10.
  EXPECT_NEAR(engine::WorldToScreenPoint(plain, {top * 1080 / 1920, 0, 10}).x, 1080, 1e-2f);
  Vec3 vp = engine::WorldToViewportPoint(plain, {0, 0, 10});
  EXPECT_NEAR(vp.x, 0.5f, 1e-6f);
  EXPECT_NEAR(vp.y, 0.5f, 1e-6f);
}

TEST(ProjectionTest, ViewProjectionAgreesWithTheScreenMapping) {
  CameraView cam = RunnerCamera();
  Vec3 p{2, 1, 4};
  engine::Vec4 clip = engine::ViewProjection(cam) * engine::Vec4(p, 1);
  Vec3 ndc = Vec3(clip) / clip.w;
  Vec3 s = engine::WorldToScreenPoint(cam, p);
  // Normalised coordinates run from -1 to 1, so -1 maps to pixel 0 and 1 to the full width.
  EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, s.x, 1e-2f);
  EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, s.y, 1e-2f);
  EXPECT_GT(ndc.z, -1);
  EXPECT_LT(ndc.z, 1);
}

}  // namespace
