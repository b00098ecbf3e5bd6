#pragma once
// The real game booted on a stepped world in a temporary data folder: start scene, loading
// screen, then the game scene and its first frames.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "engine/core/World.h"
#include "game/Game.h"

namespace testing_support {

class GameSessionTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<game::Game> session;

  // The remote configuration the next launch fetches (remote-config.json in the data folder).
  void ServeRemoteConfig(const nlohmann::json& blocks) {
    std::ofstream(dir.path().string() + "/remote-config.json") << blocks.dump(2);
  }
  void Launch() {
    world = std::make_unique<engine::World>();
    session = std::make_unique<game::Game>(*world, game::GameSetup{dir.path().string(), ""});
    ASSERT_TRUE(session->Boot());
    StepUntilGameScene();
  }
  // Steps until the game scene is (again) the active one, then three more frames.
  void StepUntilGameScene() {
    for (int i = 0; i < 60 * 5 && world->activeScene().buildIndex() != 2; ++i) Step();
    ASSERT_EQ(world->activeScene().buildIndex(), 2);
    world->Run(3, 1.0f / 60);
  }
  void Step() { world->Step(1.0f / 60); }
  void StepSeconds(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Step();
  }
  void Close() {
    session->Quit();
    session.reset();
    world.reset();
  }
  void TearDown() override {
    if (session) Close();
  }
};

}  // namespace testing_support
