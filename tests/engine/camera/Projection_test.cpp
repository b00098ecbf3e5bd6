/*
 * Checks the camera's conversions between world, viewport and screen, its rays and its matrices
 * against values worked out by hand or against one another. The fixture picks a lens and a screen
 * size that keep the arithmetic simple, and no frame is stepped: the results follow directly from
 * the current transform and lens.
 */
#include <gtest/gtest.h>

#include "CameraTestSupport.h"

namespace camera_test {
namespace {

class ProjectionTest : public testing_support::WorldTest {
 protected:
  Camera* camera = nullptr;
  void SetUp() override {
    SceneObject* obj = world.CreateObject("Main Camera");
    obj->SetTag(kMainCameraTag);
    camera = obj->AddComponent<Camera>();
    // With 90 degrees the half height of the view equals the distance, because tan(45) is 1.
    camera->lens.fieldOfView = 90;
    camera->SetScreenSize(1000, 2000);
  }
};

TEST_F(ProjectionTest, ScreenEdgesFollowVerticalFieldOfViewAndAspect) {
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
  // 90 degrees vertical: at distance 10 the view is 20 high and 10 wide.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {500, 1000, 10}, 1e-3f);
  // The top edge maps to pixel y = 2000 and the bottom edge to 0, so screen y grows upwards.
  ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {500, 2000, 10}, 1e-3f);
  // Half the width is 10 * 0.5 = 5, which puts x = 5 on the right edge.
  ExpectNear(camera->WorldToScreenPoint({5, -10, 10}), {1000, 0, 10}, 1e-3f);
  // Viewport x and y run from 0 to 1 across the view, while z stays a distance in world units.
  ExpectNear(camera->WorldToViewportPoint({-5, 0, 10}), {0, 0.5f, 10});
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).z, 0) << "a point behind the camera has negative depth";
}

TEST_F(ProjectionTest, ScreenPointsRoundTripForAMovedAndTurnedCamera) {
  camera->transform().SetPosition({3, 4, -7});
  camera->transform().SetRotation(Euler(20, 35, 5));
  for (Vec3 p : {Vec3(1, 2, 3), Vec3(-4, 6, 8), Vec3(10, -1, 2)}) {
    Vec3 screen = camera->WorldToScreenPoint(p);
    ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f);
    // Screen z is the depth along the camera's forward axis, not the straight-line distance.
    // ScreenToWorldPoint needs that same depth to find the point again.
    EXPECT_NEAR(screen.z, glm::dot(p - camera->transform().position(), camera->transform().forward()), 1e-3f);
  }
}

TEST_F(ProjectionTest, RaysStartOnTheNearPlaneAndPassThroughTheirPoint) {
  camera->transform().SetPosition({0, 1, 0});
  camera->transform().SetRotation(Euler(0, 90, 0));  // looking along +X
  Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  ExpectNear(centre.direction, {1, 0, 0});
  ExpectNear(centre.origin, {camera->lens.nearClipPlane, 1, 0});

  // Viewport (1, 1) and pixel (1000, 2000) are the same corner. The ray starts on the near plane,
  // on the line from the eye to that corner, so its direction has to match.
  Vec3 corner = camera->ViewportToWorldPoint({1, 1, 20});
  Ray ray = camera->ScreenPointToRay({1000, 2000, 0});
  Vec3 toCorner = glm::normalize(corner - ray.origin);
  ExpectNear(ray.direction, toCorner);
}

TEST_F(ProjectionTest, MatricesAgreeWithScreenPoints) {
  camera->transform().SetPosition({2, 3, 4});
  camera->transform().SetRotation(Euler(10, -40, 0));
  Vec3 p(-1, 5, 12);
  // Applied right to left: world to camera space first, then projection.
  Vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * Vec4(p, 1);
  Vec3 ndc = Vec3(clip) / clip.w;
  Vec3 viewport = camera->WorldToViewportPoint(p);
  // Clip space divided by w runs from -1 to 1 and the viewport from 0 to 1, so -1 maps to 0 and 0
  // maps to 0.5.
  EXPECT_NEAR(viewport.x, ndc.x * 0.5f + 0.5f, 1e-4f);
  EXPECT_NEAR(viewport.y, ndc.y * 0.5f + 0.5f, 1e-4f);
  EXPECT_NEAR(viewport.z, clip.w, 1e-3f);
}

TEST_F(ProjectionTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
  SceneObject* other = world.CreateObject("Other");
  other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  // The other camera is still enabled at this point, so null shows that there is no fallback to
  // it.
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never the main camera";
  camera->SetEnabled(true);
  camera->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace camera_test
