// Every runner level of the shipped set, played alone (the levels before it switched off in
// the remote configuration) with a swerve script made for its layout: each reaches its level
// end (won, or stopped at the level-end sword) with no error in the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"

namespace {

// Level number -> script, where the level's script predates the naming runner_levelNN.json.
const std::map<int, std::string> kOlderScripts = {
    {1, "runner_level1.json"}, {3, "runner_course_gates.json"}, {9, "runner_course_objects.json"}};

// Levels count from 1 here. Level 9 is found in the table and gives runner_course_objects.json;
// level 2 is padded to runner_level02.json, and level 12 gives runner_level12.json. A level added
// to the set needs a script under such a name or an entry in the table.
std::string ScriptFor(int number) {
  if (auto it = kOlderScripts.find(number); it != kOlderScripts.end()) return it->second;
  const std::string n = std::to_string(number);
  return "runner_level" + std::string(n.size() < 2 ? "0" : "") + n + ".json";
}

// Gives the first string value under the key. A value of another type is passed over, so it reads
// as "" just like a missing key.
std::string Param(const engine::services::LoggedEvent& e, const char* key) {
  for (const auto& p : e.params)
    if (p.key == key)
      if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
  return "";
}

TEST(LevelSetTest, EveryLevelPlayedAloneReachesItsLevelEndWithNoErrorLogged) {
  std::ifstream file(std::string(TARNWICK_SOURCE_DIR) + "/assets/levels/levels.json");
  // With exceptions off, a missing or broken file parses to a discarded value, which fails the
  // array check below instead of throwing.
  const auto levels = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(levels.is_array());
  ASSERT_GE(levels.size(), 10u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string name = levels[i]["name"].get<std::string>();
    SCOPED_TRACE(name);
    // A new folder for each level keeps its store and events.jsonl apart from the last one's, so
    // the event counts below belong to one run.
    testing_support::TempDir dir;
    const std::string data = dir.path().string() + "/data";
    std::filesystem::create_directories(data);
    nlohmann::json off = nlohmann::json::array();
    // Level 4 switches off 1, 2 and 3; level 1 leaves the list empty.
    for (int n = 1; n < number; ++n) off.push_back({{"levelNumber", n}, {"isEnabled", false}});
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(data + "/remote-config.json")
        << nlohmann::json{{"levelConfig", {{"levelConfigs", off}, {"levelToLoopFrom", 1}}}}.dump();
    const float length = levels[i]["roadLength"].get<float>();
    const std::string log = (dir.path() / "log.txt").string();
    const std::string report = (dir.path() / "report.json").string();
    // The time grows with the road: a length of 120 gives 13 + 25 = 38 seconds. Error output joins
    // the log, which is searched below.
    const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seconds " +
                            std::to_string(static_cast<int>(length / 9) + 25) + " --seed 7 --data-dir " + data +
                            " --input " + TARNWICK_SOURCE_DIR + "/tests/app/scripts/" + ScriptFor(number) +
                            " --report " + report + " >" + log + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(report);
    const auto r = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(r.is_object() && r["runner"].is_object()) << cmd;
    // A road that ends in the level-end sword stops the swordman there instead of winning.
    std::string end = "Won";
    // Each object must have a template, as a const lookup needs the key to exist; fields and end
    // may be absent.
    for (const auto& o : levels[i]["objects"])
      if (o["template"] == "LevelEndRoad" && o.value("fields", nlohmann::json::object()).value("end", "") == "LevelEndSwordArea")
        end = "LevelEnd";
    EXPECT_EQ(r["runner"]["playerState"], end);
    EXPECT_GE(r["runner"]["distance"].get<float>(), length);
    EXPECT_EQ(r["uiState"], end);
    std::ifstream logIn(log);
    const std::string text((std::istreambuf_iterator<char>(logIn)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    EXPECT_EQ(text.find("There is no template"), std::string::npos);
    int started = 0, completed = 0;
    for (const auto& e : engine::services::EventLog::ReadFile(data + "/events.jsonl")) {
      // The event carries the index from 0, so level 9 is counted under "8".
      started += e.event == "level_started" && Param(e, "level_id") == std::to_string(i);
      completed += e.event == "level_completed" && Param(e, "level_id") == std::to_string(i);
    }
    EXPECT_EQ(started, 1) << "the level played was " << name;
    EXPECT_EQ(completed, 1);
  }
}

}  // namespace
