// The settings switches and the testers' panel in the real game binary, driven by --input
// scripts and checked through the real store and event log across restarts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "game/foundation/Keys.h"

namespace {

class ScriptedPlay : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::string data() const { return dir.path().string() + "/data"; }

  nlohmann::json Play(const char* script, int seconds = 6) {
    const std::string report = (dir.path() / "report.json").string();
    const std::string cmd = std::string("TARNWICK_DEBUG_CONSOLE=1 ") + TARNWICK_BINARY + " --headless --seconds " + std::to_string(seconds) +
                            " --seed 7 --data-dir " + data() + " --input " + TARNWICK_SOURCE_DIR +
                            "/tests/app/scripts/" + script + " --report " + report + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(report);
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Haptic presets in the event log, and the log emptied for the next run.
  int HapticsLogged() {
    int count = 0;
    for (const auto& e : engine::services::EventLog::ReadFile(data() + "/events.jsonl"))
      count += e.service == "haptics";
    std::ofstream(data() + "/events.jsonl", std::ios::trunc);
    return count;
  }
  bool Saved(const char* key, bool fallback) {
    auto store = engine::KeyedStore::Open(data());
    return store->LoadBool(key, fallback);
  }
};

TEST_F(ScriptedPlay, AWinVibratesUntilTheSwitchIsOffAndTheSwitchesStayOffAfterARestart) {
  Play("test_panel_win.json");
  EXPECT_EQ(HapticsLogged(), 1);  // the level-completed preset

  const auto r = Play("settings_switches_off.json");
  EXPECT_EQ(r["runner"]["playerState"], "Won");
  EXPECT_EQ(HapticsLogged(), 0);
  EXPECT_FALSE(Saved(Keys::SOUNDS_ENABLED, true));
  EXPECT_FALSE(Saved(Keys::VIBRATION_ENABLED, true));

  Play("test_panel_win.json");  // a new launch: the saved switch applies before any haptic
  EXPECT_EQ(HapticsLogged(), 0);
  EXPECT_FALSE(Saved(Keys::SOUNDS_ENABLED, true));
}

TEST_F(ScriptedPlay, TypedMoneyAndATypedLevelAreKeptAndAWipeStaysWipedAfterTheQuit) {
  auto r = Play("test_panel_money_level.json");
  EXPECT_EQ(r["currencies"]["Dollar"], 500.0);
  EXPECT_EQ(r["levelCounter"], 3);  // level 3 played and won
  EXPECT_EQ(r["uiState"], "Won");

  r = Play("test_panel_wipe.json");
  EXPECT_EQ(r["progressKept"], false);  // what came after the wipe ends with the launch
  {
    auto store = engine::KeyedStore::Open(data());
    EXPECT_FALSE(store->HasKey(Keys::PLAYED_LEVEL_COUNT));
  }
  r = Play("test_panel_win.json");
  EXPECT_EQ(r["levelCounter"], 1);  // the first level again
  EXPECT_EQ(r["currencies"]["Dollar"], 50.0);
}

}  // namespace
