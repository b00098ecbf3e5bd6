// The real game drawn offscreen in this process at a fixed step: the loading screen, then
// the start panel over the first runner level, its buttons where their rectangles say and
// hit by the pointer exactly there.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "RenderFixture.h"
#include "StartPanel.h"
#include "StoreFixture.h"
#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordController.h"

namespace desktop_test {
namespace {

using render_test::Near;
using render_test::Rgb;
using render_test::ToRgb;

class GameRenderTest : public render_test::RenderTest {
 protected:
  testing_support::TempDir dir;
  std::unique_ptr<game::Game> session;
  bool onSecondLevel = true;  // where the start panel shows its merge button
  int firstLevel = 1;          // the levels before it switched off in the remote configuration

  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (onSecondLevel) SeedSecondLevel((dir.path() / "data").string());
    if (firstLevel > 1) {
      std::string off = "[";
      for (int n = 1; n < firstLevel; ++n)
        off += (n > 1 ? "," : "") + std::string("{\"levelNumber\":") + std::to_string(n) + ",\"isEnabled\":false}";
      std::filesystem::create_directories(dir.path() / "data");
      std::ofstream(dir.path() / "data" / "remote-config.json")
          << "{\"levelConfig\":{\"levelConfigs\":" << off << "],\"levelToLoopFrom\":1}}";
    }
    game::GameSetup setup;
    setup.dataDir = (dir.path() / "data").string();
    session = std::make_unique<game::Game>(world, setup);
    engine::Log::SetStderrEnabled(false);
    ASSERT_TRUE(session->Boot());
  }
  void TearDown() override {
    if (session) session->Quit();
    session.reset();
    engine::Log::SetStderrEnabled(true);
  }
  // Pixels around where a world point is seen (a square of 2r + 1 samples a side) that pass.
  template <class F>
  int CountNear(const engine::render::Image& img, engine::Vec3 point, int r, F pass) {
    const engine::Vec3 screen = engine::camera::Camera::main()->WorldToScreenPoint(point);
    int n = 0;
    for (int dx = -r; dx <= r; ++dx)
      for (int dy = -r; dy <= r; ++dy) n += pass(At(img, {screen.x + dx * 2.0f, screen.y + dy * 2.0f}));
    return n;
  }
  static std::size_t Colours(const engine::render::Image& img) {
    std::set<int> seen;
    for (std::size_t i = 0; i < img.rgb.size(); i += 3)
      seen.insert(img.rgb[i] << 16 | img.rgb[i + 1] << 8 | img.rgb[i + 2]);
    return seen.size();
  }
};

TEST_F(GameRenderTest, LoadingScreenThenTheStartPanelAreDrawnWithItsButtonWhereItsRectangleSays) {
  Step(30);
  ASSERT_NE(engine::ui::FindCanvasObject(world, "LoadingPanel"), nullptr)
      << "half a second in, the game is loading";
  auto loading = Draw(Box());
  EXPECT_GT(Colours(loading), 8u) << "not a blank frame";
  auto* panel = engine::ui::FindCanvasObject(world, "LoadingPanel");
  EXPECT_TRUE(Near(At(loading, ScreenRect(*panel).min() + engine::Vec2(8, 8)),
                   ToRgb(panel->GetComponent<engine::ui::Image>()->finalColor())));

  ASSERT_TRUE(StepUntilShown(world, kMergeButton));
  Step();
  auto start = Draw(Box());
  EXPECT_GT(Colours(start), 8u);
  auto* button = engine::ui::FindCanvasObject(world, kMergeButton);
  const Rgb colour = ToRgb(button->GetComponent<engine::ui::Image>()->finalColor());
  const engine::ui::Rect r = ScreenRect(*button);
  // Inside the button's edges (its label sits in the middle) and just outside them.
  for (engine::Vec2 p : {r.min() + engine::Vec2(10, 10), r.max() - engine::Vec2(10, 10)})
    EXPECT_TRUE(Near(At(start, p), colour)) << At(start, p);
  EXPECT_FALSE(Near(At(start, r.min() - engine::Vec2(10, 0)), colour));
  // The pointer hits the button where it is drawn.
  engine::Vec2 drawn = Box().ScreenToImage(r.min() + engine::Vec2(10, 10));
  auto hit = events().Raycast(Box().WindowToScreen(drawn * (window_->size() / window_->drawableSize())));
  ASSERT_TRUE(hit.isValid());
  EXPECT_EQ(hit.gameObject->name(), kMergeButton);
}

// The first level's road, from a fresh install.
class GameRenderFirstLevelTest : public GameRenderTest {
 protected:
  GameRenderFirstLevelTest() { onSecondLevel = false; }
};

TEST_F(GameRenderFirstLevelTest, ARunMidLevelShowsTheSwordmanAndTheSwordHeTook) {
  ASSERT_TRUE(StepUntilShown(world, "StartHint"));
  Step(60);  // the first level stands
  auto* swerve = SwerveTouchController::I();
  swerve->PointerDown(nullptr);
  swerve->Drag({540, 900});
  swerve->Drag({540 - 1.2f / swerve->moveSensitivity, 900});  // onto the first road sword
  Step(150);
  PlayerController* player = PlayerController::I();
  ASSERT_EQ(player->GetState(), PlayerState::Playing);
  std::vector<int> held = player->GetSwordController()->HeldDamages();
  ASSERT_FALSE(held.empty()) << "the first road sword was taken";
  auto img = Draw(Box());

  const engine::Vec3 torso = world.Find("RunnerPlayer")->GetComponentInChildren<PlayerController>()->transform().position() +
                             engine::Vec3(0, 1.4f, 0);
  const int blue = CountNear(img, torso, 4, [](Rgb c) { return c.b > c.r + 50 && c.b > c.g + 20; });
  EXPECT_GT(blue, 10) << "the swordman's suit";
  auto* sword = player->GetSwordController()->collectedSwordList.front().get();
  ASSERT_NE(sword, nullptr);
  const engine::Vec3 blade = sword->transform().TransformPoint({0, 1.0f, 0});
  const int brown = CountNear(img, blade, 6, [](Rgb c) { return c.r > c.b + 30 && c.r > c.g + 10; });
  EXPECT_GT(brown, 0) << "the held wooden sword";
}

// The set's finale mid-run, as the window draws it: only what the camera (or the shadow map)
// can take in is drawn, and repeated meshes share their calls, so the frame stays within a
// phone's budget of draw calls.
class GameRenderLevelTenTest : public GameRenderTest {
 protected:
  GameRenderLevelTenTest() {
    onSecondLevel = false;
    firstLevel = 10;
  }
};

TEST_F(GameRenderLevelTenTest, MidLevelTenFrameStaysWithinTheDrawCallBudget) {
  ASSERT_TRUE(StepUntilShown(world, "StartHint"));
  Step(60);
  SwerveTouchController::I()->PointerDown(nullptr);
  Step(60 * 8);  // well into the road, among its towers, swords and hordes
  const auto img = Draw(Box());
  EXPECT_GT(Colours(img), 40u) << "a picture was drawn";
  const auto& scene = renderer().scene().stats();
  const int calls = scene.drawCalls() + renderer().batch().drawCalls();
  std::printf("mid-level 10: %d objects drawn, %d scene + %d shadow + %d canvas draw calls, %ld triangles\n",
              scene.objects, scene.sceneDrawCalls, scene.shadowDrawCalls, renderer().batch().drawCalls(),
              scene.triangles);
  EXPECT_GT(scene.objects, 50);
  EXPECT_LE(calls, 150);
}

}  // namespace
}  // namespace desktop_test
