// Runs the real game binary headless, as a player's machine or CI would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"

namespace {

// Runs the binary through the shell, so args is split at spaces, and discards its output. A
// process that did not exit normally gives -1, which matches neither the 0 nor the 2 expected by
// the callers.
int RunGame(const std::string& args) {
  std::string cmd = std::string(TARNWICK_BINARY) + " " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessTest, FixedFramesWriteAJsonReport) {
  testing_support::TempDir dir;
  std::string report = (dir.path() / "report.json").string();
  ASSERT_EQ(RunGame("--headless --frames 10 --data-dir " + dir.path().string() + "/data --report " + report), 0);
  std::ifstream in(report);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["frames"], 10);
  EXPECT_DOUBLE_EQ(j["time"].get<double>(), 0.167);  // 10/60 s, to the millisecond
}

// An input file that does not exist counts as a bad flag too, and --seconds and --frames exclude
// each other.
TEST(HeadlessTest, BadFlagsExitWithTwo) {
  const char* cases[] = {"--headless --bogus", "--headless --frames abc", "--headless --seconds -1",
                         "--headless --seconds 1 --frames 2", "--headless --seed nope",
                         "--headless --screen 12", "--headless --device-memory -5",
                         "--headless --input /nonexistent/input.json"};
  for (auto* c : cases) EXPECT_EQ(RunGame(c), 2) << c;
}

}  // namespace

namespace {

// parse throws on a missing or broken report, which ends the calling test as a failure instead of
// leaving it with empty values.
nlohmann::json ReadJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in);
}

// The whole boot on an empty data folder, then a second launch on the same folder.
TEST(HeadlessTest, FirstLaunchReachesTheFirstLevelAndTheSecondKeepsWhatWasSaved) {
  testing_support::TempDir dir;
  std::string data = dir.path().string() + "/data";
  std::string report = (dir.path() / "report.json").string();
  // The device's memory and processor speed are given as flags, so the quality level and its event
  // checked below do not depend on the machine running the test.
  ASSERT_EQ(RunGame("--headless --seconds 5 --device-memory 3072 --device-cpu 2400 --data-dir " + data +
                    " --report " + report),
            0);
  auto r = ReadJson(report);
  EXPECT_EQ(r["gameState"], "Playing");
  EXPECT_EQ(r["uiState"], "Init");
  EXPECT_EQ(r["playScene"], "Runner");
  EXPECT_EQ(r["levelCounter"], 0);
  EXPECT_EQ(r["levelIndex"], 0);
  EXPECT_EQ(r["qualityLevel"], 1);
  EXPECT_EQ(r["currencies"]["Dollar"], 50.0);
  auto events = engine::services::EventLog::ReadFile(data + "/events.jsonl");
  int currencyEvents = 0, tier = 0;
  // Counts exact names over the log. The folder was empty before, so the counts belong to this one
  // launch.
  for (auto& e : events) {
    currencyEvents += e.event == "level_currency_data" ? 1 : 0;
    tier += e.event == "quality_setting_high" ? 1 : 0;
  }
  EXPECT_EQ(currencyEvents, 2);
  EXPECT_EQ(tier, 1);

  // What the first launch saved is still there.
  ASSERT_EQ(RunGame("--headless --seconds 5 --data-dir " + data + " --report " + report), 0);
  auto second = ReadJson(report);
  EXPECT_EQ(second["levelCounter"], 0);
  // Compares the whole currencies object, so a starting grant paid out a second time would show up
  // here.
  EXPECT_EQ(second["currencies"], r["currencies"]);
  auto again = engine::services::EventLog::ReadFile(data + "/events.jsonl");
  EXPECT_GT(again.size(), events.size());  // the log is appended to, never replaced
  EXPECT_TRUE(std::filesystem::exists(data + "/save.db"));
}

}  // namespace
