// The 3D scene drawn offscreen: primitives in their colours under the light, through the
// camera, inside the letterbox.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"

namespace render_test {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

class SceneRenderTest : public RenderTest {
 protected:
  // Returns the object so that a test can hide its renderer or deactivate it afterwards.
  engine::SceneObject* Add(PrimitiveType type, Vec3 position, Color color) {
    auto* obj = world.CreateObject("Primitive");
    obj->transform().SetPosition(position);
    obj->AddComponent<engine::MeshRenderer>(type, color);
    return obj;
  }
};

TEST_F(SceneRenderTest, PrimitiveAppearsWhereTheCameraLooksAndNowhereElse) {
  Add(PrimitiveType::Sphere, renderer().camera().position + renderer().camera().forward() * 5.0f,
      Color::Red());
  auto img = Draw(world, Box());
  Rgb centre = PixelAt(img, kWidth / 2, kHeight / 2);
  // Lighting changes how bright the red comes out, so the channels are held to loose limits
  // instead of an exact colour.
  EXPECT_GT(centre.r, 100) << centre;
  EXPECT_LT(centre.g, 30) << centre;
  EXPECT_LT(centre.b, 30) << centre;
  // The corner lies well outside the sphere and must keep the untouched background.
  EXPECT_TRUE(Near(PixelAt(img, 5, 5), ToRgb(renderer().background))) << PixelAt(img, 5, 5);
}

TEST_F(SceneRenderTest, HiddenAndInactiveRenderersAreNotDrawn) {
  Vec3 ahead = renderer().camera().position + renderer().camera().forward() * 5.0f;
  auto* hidden = Add(PrimitiveType::Box, ahead, Color::Red());
  // Two separate switches are covered: the renderer's own flag here and the whole object's active
  // state below. Both boxes stand at the centre, so either one being drawn would change the
  // sampled pixel.
  hidden->GetComponent<engine::MeshRenderer>()->visible = false;
  Add(PrimitiveType::Box, ahead, Color::Green())->SetActive(false);
  auto img = Draw(world, Box());
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), ToRgb(renderer().background)));
}

TEST_F(SceneRenderTest, NearerObjectHidesTheFartherOneWhateverTheOrder) {
  auto cam = renderer().camera();
  Add(PrimitiveType::Box, cam.position + cam.forward() * 4.0f, Color::Blue());
  // The farther box is added last. Painting in order of creation without comparing depth would
  // leave red on top.
  Add(PrimitiveType::Box, cam.position + cam.forward() * 8.0f, Color::Red());
  auto img = Draw(world, Box());
  Rgb c = PixelAt(img, kWidth / 2, kHeight / 2);
  EXPECT_GT(c.b, c.r) << c;
}

TEST_F(SceneRenderTest, ScreenWiderThanTheWindowGetsBarsAboveAndBelow) {
  auto img = Draw(world, Box({1920, 1080}));
  // The bar is black, not the background colour, which tells it apart from an empty part of the
  // scene.
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, 2), {0, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(img, kWidth / 2, kHeight / 2), ToRgb(renderer().background)));
}

TEST_F(SceneRenderTest, TheSameFrameDrawsTheSamePixels) {
  auto cam = renderer().camera();
  // The casts run through the primitive types 0 to 5, spaced one unit apart from x offset -2.5 to
  // 2.5. Colours vary as well: the last, i = 5, gets red 1, green 0.5 and blue 0.25.
  for (int i = 0; i < 6; ++i)
    Add(static_cast<PrimitiveType>(i), cam.position + cam.forward() * 10.0f + Vec3(i - 2.5f, 0, 0),
        Color{0.2f * i, 0.5f, 1 - 0.15f * i, 1});
  auto first = Draw(world, Box());
  auto second = Draw(world, Box());
  // Every byte is compared without tolerance, so anything carried over from the first frame into
  // the second would show.
  EXPECT_EQ(first.rgb, second.rgb);
}

}  // namespace
}  // namespace render_test
