// The shipped level with the wider road and a narrow area, in the real game: the camera pulls
// back when it loads, the first touch widens the swerve, and the narrow area holds the
// swordman between its own points from its entry to its exit.
#include <gtest/gtest.h>

#include "GameSessionFixture.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/LevelGenerator.h"
#include "game/foundation/WideRoadLevelHelper.h"
#include "game/runner/course/NarrowArea.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerCam.h"
#include "game/runner/player/SwerveTouchController.h"

namespace {

class WideRoadLevelTest : public testing_support::GameSessionTest {
 protected:
  void SetUp() override {
    nlohmann::json off = nlohmann::json::array();
    for (int n = 1; n <= 10; ++n) off.push_back({{"levelNumber", n}, {"isEnabled", false}});
    ServeRemoteConfig({{"levelConfig", {{"levelConfigs", off}, {"levelToLoopFrom", 1}}}});
    Launch();
  }
  static float X(const engine::Handle<engine::SceneObject>& clamp) { return clamp->transform().localPosition().x; }
  void RunTo(float z) {
    MovementController::I()->transform().SetPosition({0, 0, z});
    StepSeconds(0.1f);
  }
};

TEST_F(WideRoadLevelTest, TheWideRoadZoomsWidensTheSwerveAndTheNarrowAreaHoldsThePlayer) {
  LevelGenerator* generator = LevelGenerator::I();
  ASSERT_TRUE(generator->currentLevelHelper);
  EXPECT_EQ(generator->currentLevelHelper->gameObject().name(), "Level11");
  EXPECT_FLOAT_EQ(generator->currentLevelHelper->GetWideRoadOffset(), 0.2f);
  auto* cam = world->FindObjectOfType<RunnerCam>(true);
  EXPECT_EQ(cam->transform().localPosition(), cam->gameCamMaxZoomTr->transform().localPosition());

  SwerveTouchController& swerve = *SwerveTouchController::I();
  const float defaultMax = swerve.maxClampDefPos.x;
  world->Service<engine::ui::EventSystem>().PointerDownNormalized({0.5f, 0.7f});
  Step();
  ASSERT_TRUE(swerve.isGameStarted);
  EXPECT_FLOAT_EQ(X(swerve.currentMaxClampTR), defaultMax + 3);  // 0.2 / 0.1 x 1.5
  EXPECT_FLOAT_EQ(X(swerve.currentMinClampTR), -defaultMax - 3);

  auto* area = world->FindObjectOfType<NarrowArea>(true);
  ASSERT_TRUE(area);
  RunTo(50);
  EXPECT_EQ(swerve.currentMinClampTR.get(), area->minClampTr.get());
  EXPECT_EQ(swerve.currentMaxClampTR.get(), area->maxClampTr.get());
  // A drag far to the right stops at the area's edge.
  auto& events = world->Service<engine::ui::EventSystem>();
  events.PointerMoveNormalized({0.51f, 0.7f});
  Step();
  events.PointerMoveNormalized({0.9f, 0.7f});
  Step();
  EXPECT_NEAR(PlayerController::I()->transform().position().x, area->maxClampTr->transform().position().x, 1e-3f);
  RunTo(64);
  EXPECT_EQ(swerve.currentMaxClampTR.get(), swerve.initMaxClampTR.get());
}

}  // namespace
