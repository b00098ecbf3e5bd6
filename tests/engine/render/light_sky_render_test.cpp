// The scene's Light and Sky: soft shadows from the light fall on what lies under an object,
// the sky's gradient shows behind the scene, and without either the plain drawing stays.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Light.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"

namespace render_test {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

class LightSkyRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    auto* cam = world.CreateObject("Main Camera");
    cam->SetTag(engine::camera::kMainCameraTag);
    cam->transform().SetPosition({0, 8, -8});
    cam->transform().LookAt({0, 0, 0});
    cam->AddComponent<engine::camera::Camera>();
    Add(PrimitiveType::Plane, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}, Vec3(4));
    Add(PrimitiveType::Box, {0, 2, 0}, Color::Red(), Vec3(2));
  }
  void Add(PrimitiveType type, Vec3 position, Color color, Vec3 scale) {
    auto* obj = world.CreateObject("Primitive");
    obj->transform().SetPosition(position);
    obj->transform().SetLocalScale(scale);
    obj->AddComponent<engine::MeshRenderer>(type, color);
  }
  engine::Light* AddLight(engine::LightShadows shadows) {
    auto* obj = world.CreateObject("Sun");
    obj->transform().SetEulerAngles({90, 0, 0});  // straight down
    auto* light = obj->AddComponent<engine::Light>();
    light->shadows = shadows;
    return light;
  }
  static int Brightness(Rgb c) { return c.r + c.g + c.b; }
};

TEST_F(LightSkyRenderTest, ALightsShadowDarkensTheGroundUnderAnObjectOnly) {
  engine::Light* light = AddLight(engine::LightShadows::None);
  Step();
  auto lit = Draw(Box());
  light->shadows = engine::LightShadows::Soft;
  auto shaded = Draw(Box());
  // The ground at the origin (the middle of the picture) lies under the box.
  const Rgb under = PixelAt(shaded, kWidth / 2, kHeight / 2);
  EXPECT_LT(Brightness(under), Brightness(PixelAt(lit, kWidth / 2, kHeight / 2)) - 60) << under;
  // Ground far from the box is as lit as without shadows.
  const int x = kWidth / 2 + kWidth / 3;
  EXPECT_TRUE(Near(PixelAt(shaded, x, kHeight / 2), PixelAt(lit, x, kHeight / 2), 4));
  // Soft shadows blend at the edge: some pixel between shadow and light is neither.
  int between = 0;
  for (int px = kWidth / 2; px < kWidth; ++px) {
    const int b = Brightness(PixelAt(shaded, px, kHeight / 2));
    if (b > Brightness(under) + 20 && b < Brightness(PixelAt(lit, px, kHeight / 2)) - 20) ++between;
  }
  EXPECT_GT(between, 0);
}

TEST_F(LightSkyRenderTest, TheSkyGradientShowsBehindTheScene) {
  auto plain = Draw(Box());
  EXPECT_TRUE(Near(PixelAt(plain, kWidth / 2, 2), ToRgb(renderer().background)));
  auto* sky = world.CreateObject("Sky")->AddComponent<engine::Sky>();
  sky->zenith = {0, 0, 1, 1};
  sky->horizon = {1, 1, 1, 1};
  world.Find("Main Camera")->transform().SetEulerAngles({-40, 0, 0});  // looking up, above the ground
  Step();
  auto img = Draw(Box());
  const Rgb top = PixelAt(img, kWidth / 2, 2);
  EXPECT_GT(top.b, top.r + 30) << top;  // toward the zenith's blue, away from the white horizon
  EXPECT_FALSE(Near(top, ToRgb(renderer().background), 10)) << top;
}

TEST_F(LightSkyRenderTest, ShadowedFramesAreTheSameEveryTime) {
  AddLight(engine::LightShadows::Soft);
  world.CreateObject("Sky")->AddComponent<engine::Sky>();
  Step();
  auto first = Draw(Box());
  auto second = Draw(Box());
  EXPECT_EQ(first.rgb, second.rgb);
}

}  // namespace
}  // namespace render_test
