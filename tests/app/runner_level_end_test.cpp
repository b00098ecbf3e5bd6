// The real game binary plays the first level to the win, claims the reward multiplier with a
// rewarded ad, goes on to the second level, breaks through its level-end road, claims the
// level-end sword and jumps into the arena portal that the first claim opens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"

namespace {

struct LevelEndRun {
  testing_support::TempDir dir;
  nlohmann::json report;
  std::vector<engine::services::LoggedEvent> events;
  std::string data() const { return dir.path().string() + "/data"; }
};

void Play(LevelEndRun& run, const char* script, int seconds, const std::string& log = "/dev/null") {
  const std::string report = (run.dir.path() / "report.json").string();
  const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                          " --seed 7 --data-dir " + run.data() + " --input " + TARNWICK_SOURCE_DIR +
                          "/tests/app/scripts/" + script + " --report " + report + " >" + log + " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  run.report = nlohmann::json::parse(in, nullptr, false);
  run.events = engine::services::EventLog::ReadFile(run.data() + "/events.jsonl");
}

std::string Param(const engine::services::LoggedEvent& e, const std::string& key) {
  for (const auto& p : e.params)
    if (p.key == key) {
      if (auto* s = std::get_if<std::string>(&p.value)) return *s;
      if (auto* i = std::get_if<long long>(&p.value)) return std::to_string(*i);
    }
  return "";
}

TEST(RunnerLevelEndTest, TheFirstWinIsMultipliedAndTheSecondLevelEndsInTheLevelEndSwordAndThePortal) {
  LevelEndRun run;
  Play(run, "runner_level_end.json", 70);
  const auto& r = run.report;
  ASSERT_TRUE(r["runner"].is_object()) << r.dump(2);

  // Level 1: won on its road, the multiplier claimed once; level 2 reached and its road broken.
  std::vector<std::string> reached, completed, dollars;
  for (const auto& e : run.events) {
    if (e.event == "level_end_reached_hex_count") reached.push_back(Param(e, "count"));
    if (e.event == "level_completed") completed.push_back(Param(e, "level_id"));
    if (e.event == "currency_gathered" && Param(e, "currency_type") == "dollar") dollars.push_back(Param(e, "amount"));
  }
  ASSERT_EQ(reached.size(), 1u);  // level 2 ends at the sword, not on a row
  EXPECT_GE(std::stoi(reached[0]), 2);
  EXPECT_EQ(completed, (std::vector<std::string>{"0", "1"}));
  ASSERT_EQ(dollars.size(), 2u);  // the bar's opening (the level's money) and the claim
  const float levelMoney = std::stof(dollars[0]);
  const float claimed = std::stof(dollars[1]);
  EXPECT_GT(levelMoney, 0);
  EXPECT_GE(claimed, 1.5f * std::max(levelMoney, 50.0f));
  EXPECT_EQ(r["levelCounter"], 1);  // the level-end sword's road does not complete the level
  EXPECT_EQ(r["runner"]["levelEnd"]["barExits"], 1);
  EXPECT_FALSE(r["runner"]["levelEnd"]["portalJumpTarget"].is_null()) << r.dump(2);
  EXPECT_EQ(r["uiState"], "ArenaView");  // the portal took the swordman through the hub's arena pass
  EXPECT_GE(r["currencies"]["Dollar"].get<double>(), 50.0 + levelMoney + std::trunc(claimed));

  auto store = engine::KeyedStore::Open(run.data());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->LoadInt("levelEndSwordIndex", 0), 1);
  EXPECT_EQ(store->LoadInt("lastClaimedLevelEndSwordLevel", -1), 0);
  EXPECT_TRUE(store->LoadBool("_portalGeneratedAfterFirstLevelEndSword", false));
  EXPECT_TRUE(store->LoadBool("isArenaPopUpShowed", false));
  EXPECT_EQ(store->LoadInt("lastSavedBestScore", -5), 1);  // the claim resets the best score
  EXPECT_EQ(store->LoadFloat("currentFillAmount", -1), 0);
  EXPECT_EQ(store->LoadInt("playedLevelCount", 0), 1);
}

TEST(RunnerLevelEndTest, TheFirstLevelSavesItsBestScoreAndShowsTheArenaPopUpInPlaceOfTheWinPanel) {
  LevelEndRun run;
  Play(run, "runner_level1.json", 30);
  auto store = engine::KeyedStore::Open(run.data());
  ASSERT_TRUE(store);
  EXPECT_GT(store->LoadInt("lastSavedBestScore", 1), 1);
  EXPECT_TRUE(store->LoadBool("isArenaPopUpShowed", false));  // the pop-up took the win panel's place
  EXPECT_GT(run.report["runner"]["levelEnd"]["brokenBlocks"].get<int>(), 0);
}

// A remote hex multiplier of 0 would build rows for ever: it is refused with the key named, and
// the second level's road ends at its sword as with the built-in values.
TEST(RunnerLevelEndTest, ARemoteHexMultiplierOfZeroIsRefusedAndTheLevelEndStillEnds) {
  LevelEndRun run;
  std::filesystem::create_directories(run.data());
  std::ofstream(run.data() + "/remote-config.json")
      << nlohmann::json{{"levelEndDifficultyConfig", {{"levelEndHexGlobalMultipliers", {0}}}}}.dump();
  const std::string log = (run.dir.path() / "log.txt").string();
  Play(run, "runner_level_end.json", 70, log);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("The value of the key 'levelEndDifficultyConfig' does not fit its block"),
            std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("levelEndHexGlobalMultipliers[0]: 0.0 is outside"), std::string::npos);
  int reached = 0;
  for (const auto& e : run.events) reached += e.event == "level_end_reached_hex_count";
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(run.report["runner"]["levelEnd"]["portalJumpTarget"].is_null()) << run.report.dump(2);
  EXPECT_LT(run.report["runner"]["levelEnd"]["rows"].get<int>(), 100);
}

}  // namespace
