// The scene is drawn through the world's live camera: its pose, field of view and clip
// planes; world-space canvases face it and hide behind what stands in front of them.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/MeshRenderer.h"

namespace render_test {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

class CameraRenderTest : public RenderTest {
 protected:
  engine::camera::Camera* MakeCamera(Vec3 position, float fov) {
    auto* obj = world.CreateObject("Main Camera");
    obj->SetTag(engine::camera::kMainCameraTag);
    obj->transform().SetPosition(position);
    auto* cam = obj->AddComponent<engine::camera::Camera>();
    cam->lens.fieldOfView = fov;
    return cam;
  }
  void Add(PrimitiveType type, Vec3 position, Color color, Vec3 scale = engine::vec::one) {
    auto* obj = world.CreateObject("Primitive");
    obj->transform().SetPosition(position);
    obj->transform().SetLocalScale(scale);
    obj->AddComponent<engine::MeshRenderer>(type, color);
  }
  // Rows of the middle column covered by a colour.
  int Height(const engine::render::Image& img, Rgb colour) {
    int n = 0;
    for (int y = 0; y < img.height; ++y) n += Near(PixelAt(img, img.width / 2, y), colour, 60);
    return n;
  }
};

TEST_F(CameraRenderTest, NarrowerFieldOfViewDrawsTheSameObjectLarger) {
  auto* cam = MakeCamera({100, 0, 0}, 60);  // far from the default view, looking along +Z
  Add(PrimitiveType::Box, {100, 0, 10}, Color::Red());
  Step();
  auto wide = Draw(Box());
  ASSERT_EQ(renderer().camera().position, Vec3(100, 0, 0));
  cam->lens.fieldOfView = 30;
  Step();
  auto narrow = Draw(Box());
  int h60 = Height(wide, {200, 0, 0}), h30 = Height(narrow, {200, 0, 0});
  EXPECT_GT(h60, 10);
  // tan(30°) / tan(15°) = 2.15
  EXPECT_NEAR(static_cast<float>(h30) / static_cast<float>(h60), 2.15f, 0.15f);
}

TEST_F(CameraRenderTest, ObjectsOutsideTheClipPlanesAreNotDrawn) {
  auto* cam = MakeCamera({0, 0, 0}, 60);
  cam->lens.nearClipPlane = 2;
  cam->lens.farClipPlane = 20;
  Add(PrimitiveType::Sphere, {0, 0, 1}, Color::Red(), Vec3(0.5f));  // before the near plane
  Add(PrimitiveType::Sphere, {0, 0, 30}, Color::Green(), Vec3(6));  // past the far plane
  Step();
  auto img = Draw(Box());
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), ToRgb(renderer().background)));
}

TEST_F(CameraRenderTest, TheBrainsLiveVirtualCameraIsWhatIsSeen) {
  auto* cam = MakeCamera({0, 0, 0}, 60);
  cam->gameObject().AddComponent<engine::camera::CameraBrain>();
  auto* target = world.CreateObject("Target");
  target->transform().SetPosition({50, 0, 50});
  target->AddComponent<engine::MeshRenderer>(PrimitiveType::Sphere, Color::Blue());
  auto* vcam = world.CreateObject("Virtual")->AddComponent<engine::camera::VirtualCamera>();
  vcam->follow = target;
  vcam->lookAt = target;
  vcam->followOffset = {0, 0, -6};
  Step();
  auto img = Draw(Box());
  Rgb centre = PixelAt(img, kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.b, 100) << centre;
  EXPECT_LT(centre.r, 40) << centre;
}

TEST_F(CameraRenderTest, WorldSpaceCanvasFacesTheCameraAndIsHiddenBehindObjects) {
  MakeCamera({0, 0, 0}, 60);
  auto* canvas = MakeCanvas("Bar");
  canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  auto& root = canvas->gameObject();
  Rt(&root)->SetSizeDelta({100, 100});
  root.transform().SetPosition({0, 0, 10});
  root.transform().SetLocalScale(Vec3(0.01f));                 // 100 canvas units: one metre
  root.transform().SetLocalRotation(engine::Euler(0, 90, 0));  // turned edge-on to the camera
  auto* fill = MakeImage("Fill", &root, {{0, 0}, {100, 100}});
  fill->SetColor(Color::Red());
  Step();
  auto img = Draw(Box());
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), {255, 0, 0}))
      << PixelAt(img, kWidth / 2, kHeight / 2);
  // A box between the camera and the canvas hides it.
  Add(PrimitiveType::Box, {0, 0, 5}, Color::Green());
  Step();
  img = Draw(Box());
  Rgb c = PixelAt(img, kWidth / 2, kHeight / 2);
  EXPECT_GT(c.g, c.r) << c;
}

}  // namespace
}  // namespace render_test
