// The window's real sound path: SDL's disk audio driver records what reaches the speakers
// while the first level is played. With sound on the recording carries the game's sounds;
// switched off in the settings menu in an earlier launch, it is silent from the first frame.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>
#include <iterator>
#include <string>

#include "GameRun.h"
#include "StoreFixture.h"

namespace {

class WindowSoundTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::string data = (dir.path() / "data").string();

  // Non-zero bytes of what the window played.
  std::size_t PlayLevelAndRecord(const std::string& name) {
    const std::string recording = (dir.path() / (name + ".raw")).string();
    auto run = testing_support::RunGameBinary(
        {"--data-dir", data, "--seconds", "7", "--input",
         std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/runner_level1.json"},
        {.env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(recording, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 100000u) << "nothing recorded";
    return bytes.size() - std::count(bytes.begin(), bytes.end(), '\0');
  }
};

TEST_F(WindowSoundTest, SoundSwitchedOffInTheMenuIsSilentInTheWindowAfterARestart) {
  EXPECT_GT(PlayLevelAndRecord("on"), 1000u);

  auto off = testing_support::RunGameBinary(
      {"--headless", "--data-dir", data, "--seconds", "5", "--input",
       std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/settings_switches_off.json"});
  ASSERT_EQ(off.exitCode, 0) << off.output;
  EXPECT_EQ(PlayLevelAndRecord("off"), 0u);
}

// A scripted run in the window follows game time exactly as headless: fixed steps fed by the
// script's clock, the same ads; so the same script ends in the same state.
TEST(WindowScriptTest, AScriptPlaysTheSameInTheWindowAsHeadless) {
  testing_support::TempDir dir;
  auto play = [&](const std::string& name, bool headless) {
    std::vector<std::string> args{"--data-dir", (dir.path() / name).string(), "--seconds", "6", "--seed", "7",
                                  "--report", (dir.path() / (name + ".json")).string(), "--input",
                                  std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/runner_upgrades.json"};
    if (headless) args.insert(args.begin(), "--headless");
    auto run = testing_support::RunGameBinary(args, {.env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dir.path() / (name + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
  };
  const auto window = play("window", false);
  const auto headless = play("headless", true);
  ASSERT_TRUE(window.is_object() && headless.is_object());
  for (const char* key : {"frames", "time", "currencies", "levelCounter", "uiState", "gameState", "runner"})
    EXPECT_EQ(window[key], headless[key]) << key;
}

}  // namespace
