// The real game binary plays three runner levels headless; the third holds every kind of
// gate, bamboo, road enemy and patrolling breakable, and is played to its win with no
// error in the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"

namespace {

TEST(CourseRunTest, ALevelOfGatesEnemiesAndBreakablesIsPlayedToItsEndWithoutAnError) {
  testing_support::TempDir dir;
  const std::string data = dir.path().string() + "/data";
  // The gates level is played first: the two levels before it are switched off remotely.
  std::filesystem::create_directories(data);
  nlohmann::json levels = nlohmann::json::array();
  for (int n = 1; n <= 2; ++n) levels.push_back({{"levelNumber", n}, {"isEnabled", false}});
  std::ofstream(data + "/remote-config.json")
      << nlohmann::json{{"levelConfig", {{"levelConfigs", levels}, {"levelToLoopFrom", 1}}}}.dump();
  const std::string report = (dir.path() / "report.json").string();
  const std::string log = (dir.path() / "log.txt").string();
  const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seconds 30 --seed 7 --data-dir " + data +
                          " --input " + TARNWICK_SOURCE_DIR + "/tests/app/scripts/runner_course_gates.json" +
                          " --report " + report + " >" + log + " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  const auto r = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(r.is_object() && r["runner"].is_object()) << r.dump(2);
  EXPECT_EQ(r["levelCounter"], 1);
  EXPECT_EQ(r["runner"]["playerState"], "Won");
  EXPECT_GE(r["runner"]["distance"].get<double>(), 130.0);  // the third level's finish line
  EXPECT_EQ(r["uiState"], "Won");

  std::ifstream logIn(log);
  std::stringstream text;
  text << logIn.rdbuf();
  EXPECT_EQ(text.str().find("[error]"), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("There is no template"), std::string::npos);
  int gateData = 0;
  for (const auto& e : engine::services::EventLog::ReadFile(data + "/events.jsonl")) gateData += e.event == "gate_data";
  EXPECT_GE(gateData, 1);  // the swords maxed at least one gate on the way
}

}  // namespace
