// The level end as a player sees it, drawn offscreen: the hex blocks' numbers read the right
// way up from the runner camera's height.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "game/runner/levelend/LevelEndPieces.h"
#include "game/runner/levelend/LevelEndTemplates.h"

namespace desktop_test {
namespace {

using engine::Vec3;
using render_test::PixelAt;

class LevelEndLooksTest : public render_test::RenderTest {
 protected:
  engine::camera::Camera* camera = nullptr;
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    level_end_templates::Register();
    auto* obj = world.CreateObject("Main Camera");
    obj->SetTag(engine::camera::kMainCameraTag);
    camera = obj->AddComponent<engine::camera::Camera>();
  }
  // Where a world point lands in the drawn image.
  engine::Vec2 ImagePoint(Vec3 p) {
    const Vec3 s = camera->WorldToScreenPoint(p);
    return Box().ScreenToImage({s.x, s.y});
  }
};

// Ink of the glyphs' pixels in the upper and the lower half of the number's drawn height.
struct Ink {
  int upper = 0, lower = 0;
};

TEST_F(LevelEndLooksTest, HexNumbersReadTheRightWayUpFromTheRunnersCamera) {
  auto* row = engine::Templates::Instantiate(world, level_end_templates::kLevelEndHexRow);
  ASSERT_NE(row, nullptr);
  auto* hex = row->GetComponentInChildren<TarnwickPackages::HighScoreLevelEnding::HexObstacle>();
  ASSERT_NE(hex, nullptr);
  // "77": nearly all of a 7's ink is in its upper half (the bar), so a number clipped at the
  // top, or turned upside down, fails.
  hex->SetObstacleValText(77);
  hex->obstacleValueText->SetColor(engine::Color::Red());  // told apart from the block and the floor
  const Vec3 block = hex->transform().position();
  // How high and far behind the runner camera looks at a row (as it does at the level end).
  for (float pitch : {25.0f, 40.0f, 55.0f}) {
    SCOPED_TRACE(pitch);
    const float a = glm::radians(pitch), distance = 9;
    camera->transform().SetPosition(block + Vec3(0, 1 + distance * std::sin(a), -distance * std::cos(a)));
    camera->transform().SetRotation(engine::Euler({pitch, 0, 0}));
    Step();
    auto img = Draw(Box());
    engine::SceneObject* canvas = hex->obstacleValueText->gameObject().parent();
    const Vec3 centre = canvas->transform().position();
    const Vec3 up = camera->transform().up() * 0.35f;  // the glyphs' half height, leant as drawn
    const Vec3 side = camera->transform().right() * 0.6f;
    const engine::Vec2 top = ImagePoint(centre + up), bottom = ImagePoint(centre - up);
    const engine::Vec2 left = ImagePoint(centre - side), right = ImagePoint(centre + side);
    Ink ink;
    for (int y = static_cast<int>(std::min(top.y, bottom.y)); y <= static_cast<int>(std::max(top.y, bottom.y)); ++y)
      for (int x = static_cast<int>(left.x); x <= static_cast<int>(right.x); ++x) {
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
        const auto c = PixelAt(img, x, y);
        if (c.r < 160 || c.g > 90 || c.b > 90) continue;
        // The image's rows run as the screen's: the upper half is the one nearer the top point.
        (std::abs(y - top.y) < std::abs(y - bottom.y) ? ink.upper : ink.lower) += 1;
      }
    EXPECT_GT(ink.upper + ink.lower, 20) << "the number is drawn";
    EXPECT_GT(ink.upper, ink.lower) << "upper " << ink.upper << " lower " << ink.lower;
  }
}

}  // namespace
}  // namespace desktop_test
