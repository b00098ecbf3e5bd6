// The bosses as a player sees them, drawn offscreen: each stands taller than a hero-sized
// figure and in its own colours, and a charge lane fills visibly before the charge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/di/SceneContext.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/BossArea.h"
#include "game/arena/BossBase.h"
#include "game/arena/BossBuilder.h"
#include "game/arena/BossSkillBase.h"

namespace desktop_test {
namespace {

using engine::Vec3;
using render_test::PixelAt;

class BossLooksTest : public render_test::RenderTest {
 protected:
  engine::camera::Camera* camera = nullptr;
  ArenaEnemyController* root = nullptr;
  std::unique_ptr<GamePart> scene;
  engine::di::SceneContext* ctx = nullptr;
  void SetUp() override {
    RenderTest::SetUp();
    // A skip or fatal failure in the base SetUp only ends that function, so this one has to check
    // for it and return before it builds on a window that may not exist.
    if (IsSkipped() || HasFatalFailure()) return;
    auto* obj = world.CreateObject("Main Camera");
    obj->SetTag(engine::camera::kMainCameraTag);
    camera = obj->AddComponent<engine::camera::Camera>();
    // Where the arena's fight camera stands: up and behind the hero, looking down the area.
    camera->transform().SetPosition({0, 9, 138});
    camera->transform().SetRotation(engine::Euler({18, 0, 0}));
    auto* ground = world.CreateObject("Ground");
    ground->transform().SetPosition({0, 0, 166});
    ground->transform().SetLocalScale({4, 1, 4});
    // DrawnHeight knows the ground by this green: before lighting it is about (77, 115, 64), which
    // leads red and blue by more than 20 with red under 110. Another colour here would make the
    // ground count as part of a figure.
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, engine::Color{0.3f, 0.45f, 0.25f, 1});
    ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
    scene = std::make_unique<GamePart>(GamePart{world, ctx->container()});
    root = &BuildArenaEnemyRoot(*scene, *world.CreateObject("Battlefield"));
  }
  // Needs the scene and root that SetUp makes; both tests call it inside world.Build.
  BossBase& Boss(const char* asset, Vec3 at) {
    BossPlacement p;
    p.bossAsset = asset;
    p.position = at;
    p.yawDegrees = 180;
    return BuildBoss(*scene, *root, p);
  }
  // World point to image pixel, by way of the screen and the letterbox. Image y grows downwards,
  // so higher things have a smaller y.
  engine::Vec2 ImagePoint(Vec3 p) {
    const Vec3 s = camera->WorldToScreenPoint(p);
    return Box().ScreenToImage({s.x, s.y});
  }
  // How far up the image, from a figure's foot, its column is neither ground nor sky.
  int DrawnHeight(const engine::render::Image& img, Vec3 foot) {
    const engine::Vec2 at = ImagePoint(foot);
    const int footY = static_cast<int>(at.y);
    // The top left corner stands for the sky, so no figure may reach it.
    const render_test::Rgb sky = PixelAt(img, 1, 1);
    int top = footY;
    // Five neighbouring columns are scanned and the highest figure pixel of them wins, so a thin
    // gap at the centre does not spoil the measure. The scan goes on past gaps up to the image's
    // top, so anything else above the foot would count too. With no figure pixel the height is 0.
    for (int x = static_cast<int>(at.x) - 2; x <= static_cast<int>(at.x) + 2; ++x)
      for (int y = footY; y >= 0; --y) {
        if (x < 0 || x >= img.width || y >= img.height) continue;
        const auto c = PixelAt(img, x, y);
        const bool ground = c.g > c.r + 20 && c.g > c.b + 20 && c.r < 110;
        if (ground || render_test::Near(c, sky, 12)) continue;
        top = std::min(top, y);
      }
    return footY - top;
  }
};

TEST_F(BossLooksTest, EachBossIsTallerThanAHeroAndInItsOwnColours) {
  world.Build([&] {
    Boss("BarbarianBoss", {-4.5f, 0, 166});
    Boss("VikingBoss", {1, 0, 166});
    Boss("SkeletonBoss", {5.5f, 0, 166});
    // A hero-sized figure beside them: a 2 m capsule.
    auto* hero = world.CreateObject("HeroSized");
    hero->transform().SetPosition({-1.5f, 1, 166});
    hero->transform().SetLocalScale({0.8f, 1, 0.8f});
    hero->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule, engine::Color{0.2f, 0.6f, 1, 1});
    return 0;
  });
  Step(2);
  auto img = Draw(Box());
  if (const char* out = std::getenv("TARNWICK_BOSS_LOOKS_PNG")) {
    std::string error;
    engine::render::WritePng(out, img, error);
  }
  const int hero = DrawnHeight(img, {-1.5f, 0, 166});
  // Guards the comparison below: with a hero of 0 pixels, a single pixel of boss would pass.
  ASSERT_GT(hero, 5);
  std::vector<render_test::Rgb> bodies;
  for (float x : {-4.5f, 1.f, 5.5f}) {
    // Whole-number arithmetic: a hero of 41 pixels gives 123 / 2 = 61, so a boss needs at least
    // 62.
    EXPECT_GT(DrawnHeight(img, {x, 0, 166}), hero * 3 / 2) << x;
    // At 2.6 the sample lies above the 2 m capsule's top. The x values must match those the bosses
    // were placed at.
    const engine::Vec2 chest = ImagePoint({x, 2.6f, 166});
    bodies.push_back(PixelAt(img, static_cast<int>(chest.x), static_cast<int>(chest.y)));
  }
  // Compares each pair once: 0-1, 0-2 and 1-2.
  for (std::size_t i = 0; i < bodies.size(); ++i)
    for (std::size_t j = i + 1; j < bodies.size(); ++j)
      EXPECT_FALSE(render_test::Near(bodies[i], bodies[j], 10)) << i << " " << j;
}

TEST_F(BossLooksTest, ChargeLaneFillsVisiblyBeforeTheCharge) {
  BossChargeIndicator* lane = nullptr;
  world.Build([&] {
    Boss("BarbarianBoss", {0, 0, 170});  // registers the lane's template
    return 0;
  });
  // The lane can be taken from the pool only after the build above has registered its template.
  Step();
  auto* obj = world.Service<SkillSystemBoss::BossSkillPools>().Take("BossChargeIndicator", {0, 0, 168},
                                                                     engine::Quat(1, 0, 0, 0));
  lane = obj->GetComponent<BossChargeIndicator>();
  lane->transform().SetEulerAngles({0, 180, 0});
  lane->PlayIndicatorAnim(14, 1);
  if (const char* out = std::getenv("TARNWICK_BOSS_LANE_PNG")) {
    StepSeconds(0.5f);
    std::string error;
    engine::render::WritePng(out, Draw(Box()), error);
    // Saving the picture used up half a second of the animation, so it is played again; otherwise
    // the first count would start from a partly filled lane.
    lane->PlayIndicatorAnim(14, 1);
  }
  // Draws a fresh frame on each call and counts its clearly red pixels: (200, 100, 90) counts,
  // (120, 100, 90) does not. Red things other than the lane count as well, so only the growth
  // between samples is tested.
  auto redPixels = [&] {
    auto img = Draw(Box());
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const auto c = PixelAt(img, x, y);
        n += c.r > c.g + 40 && c.r > c.b + 40;
      }
    return n;
  };
  Step();
  const int start = redPixels();
  StepSeconds(0.5f);
  const int half = redPixels();
  // Brings the last sample to about 1.1 s after the animation began, a little past the 1 it was
  // played with.
  StepSeconds(0.6f);
  const int full = redPixels();
  EXPECT_GT(half, start);
  EXPECT_GT(full, half);
}

}  // namespace
}  // namespace desktop_test
