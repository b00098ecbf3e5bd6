// The real game binary plays the first runner level headless from a scripted first touch
// and drags: the swordman collects swords, cuts enemies and obstacles, crosses the finish
// line and wins the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

std::string Text(const engine::services::ParamValue& v) {
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : "";
}

// The level with towers, a horde, a hammer stand, speed strips and the sword conveyor, played
// first by switching the levels before it off in the remote configuration.
TEST(RunnerRunTest, ALevelOfTowersHordesAndTheConveyorIsPlayedToItsEndWithNoErrorLogged) {
  testing_support::TempDir dir;
  const std::string data = dir.path().string() + "/data";
  std::filesystem::create_directories(data);
  nlohmann::json levels = nlohmann::json::array();
  for (int n = 1; n <= 8; ++n) levels.push_back({{"levelNumber", n}, {"isEnabled", false}});
  std::ofstream(data + "/remote-config.json")
      << nlohmann::json{{"levelConfig", {{"levelConfigs", levels}, {"levelToLoopFrom", 1}}}}.dump();
  const std::string log = (dir.path() / "log.txt").string();
  const std::string report = (dir.path() / "report.json").string();
  const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seconds 30 --seed 7 --data-dir " + data +
                          " --input " + TARNWICK_SOURCE_DIR + "/tests/app/scripts/runner_course_objects.json" +
                          " --report " + report + " >" + log + " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  const auto r = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(r["runner"].is_object()) << r.dump(2);
  EXPECT_EQ(r["runner"]["playerState"], "Won");
  EXPECT_GE(r["runner"]["distance"].get<double>(), 190.0);
  EXPECT_EQ(r["runner"]["capacityText"], "4/4") << "the rack's swords were taken";
  std::ifstream logIn(log);
  const std::string text((std::istreambuf_iterator<char>(logIn)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
  int started = 0, sliced = 0, towerHits = 0;
  for (const auto& e : engine::services::EventLog::ReadFile(data + "/events.jsonl")) {
    if (e.event == "level_started")
      for (const auto& p : e.params)
        if (p.key == "level_id") started += Text(p.value) == "8";
    if (e.event == "preset")
      for (const auto& p : e.params)
        if (p.key == "label") {
          sliced += Text(p.value) == "EnemySliced";
          towerHits += Text(p.value) == "TowerHit";
        }
  }
  EXPECT_EQ(started, 1) << "the ninth level was the one played";
  EXPECT_GT(sliced, 0);
  EXPECT_GT(towerHits, 0);
}

}  // namespace

namespace {

TEST(RunnerRunTest, AScriptedMergePanelBuysMergesByDragAndEquipsASwordThatStartsTheNextRun) {
  testing_support::TempDir dir;
  const auto r = Play(dir, "merge_board_run.json", 40);
  ASSERT_TRUE(r["runner"].is_object()) << r.dump(2);
  EXPECT_EQ(r["levelCounter"], 1);
  // The level 2 sword of the ring (minimum damage 5) is held from the first touch on.
  const auto held = r["runner"]["heldSwordDamages"].get<std::vector<int>>();
  EXPECT_NE(std::find(held.begin(), held.end(), 5), held.end()) << r.dump(2);
  int bought = 0, merged = 0;
  for (const auto& e : engine::services::EventLog::ReadFile(dir.path().string() + "/data/events.jsonl")) {
    bought += e.event == "SwordMergePanel_Sword_Buy";
    merged += e.event == "SwordMergePanel_Sword_Merge";
  }
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(merged, 1);
}

}  // namespace
