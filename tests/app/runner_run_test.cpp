// The real game binary plays the first runner level headless from a scripted first touch
// and drags: the swordman collects swords, cuts enemies and obstacles, crosses the finish
// line and wins the level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"

namespace {

nlohmann::json Play(const testing_support::TempDir& dir, const char* script, int seconds) {
  const std::string data = dir.path().string() + "/data";
  const std::string report = (dir.path() / "report.json").string();
  const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                          " --seed 7 --data-dir " + data + " --input " + TARNWICK_SOURCE_DIR + "/tests/app/scripts/" +
                          script + " --report " + report + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(RunnerRunTest, AScriptedRunPlaysTheFirstLevelFromTheStartPanelToTheWin) {
  testing_support::TempDir dir;
  const std::string data = dir.path().string() + "/data";
  const auto r = Play(dir, "runner_level1.json", 25);
  const auto& runner = r["runner"];
  ASSERT_TRUE(runner.is_object()) << r.dump(2);
  EXPECT_EQ(runner["playerState"], "Won");
  EXPECT_GE(runner["distance"].get<double>(), 110.0);  // past the finish line
  EXPECT_EQ(runner["capacityText"], "4/4");            // three ring cells full, plus the hand
  EXPECT_EQ(runner["heldSwordDamages"].size(), 3u);
  EXPECT_GT(runner["totalDamage"].get<int>(), 100);
  EXPECT_EQ(r["uiState"], "Won");
  EXPECT_EQ(r["gameState"], "Finished");
  EXPECT_EQ(r["levelCounter"], 1);

  int reached = 0, completed = 0;
  for (const auto& e : engine::services::EventLog::ReadFile(data + "/events.jsonl")) {
    reached += e.event == "level_end_reached_hex_count";
    completed += e.event == "level_completed";
  }
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(completed, 1);
}

TEST(RunnerRunTest, RefusingTheMultiplierLeadsToTheSecondLevelWhichIsPlayedToItsLevelEndSword) {
  testing_support::TempDir dir;
  const auto r = Play(dir, "runner_two_levels.json", 58);
  ASSERT_TRUE(r["runner"].is_object()) << r.dump(2);
  // The second level's road ends at the level-end sword: the swordman waits there for the claim.
  EXPECT_EQ(r["runner"]["playerState"], "LevelEnd");
  EXPECT_GE(r["runner"]["distance"].get<double>(), 120.0);  // the second level's finish line
  EXPECT_EQ(r["runner"]["levelEnd"]["barExits"], 1);
  EXPECT_EQ(r["levelCounter"], 1);
  int gathered = 0;  // the bar's opening sends one dollar event; a refusal adds none
  for (const auto& e : engine::services::EventLog::ReadFile(dir.path().string() + "/data/events.jsonl"))
    for (const auto& p : e.params)
      gathered += e.event == "currency_gathered" && p.key == "currency_type" && std::get<std::string>(p.value) == "dollar";
  EXPECT_EQ(gathered, 1);
}

}  // namespace
