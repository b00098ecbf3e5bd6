#pragma once
// One headless run of the real game binary by a player standing at the open Forest gate: a
// data folder seeded as such a player's, a scripted play over it, and the report and event
// log the run leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "TourSeen.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"

namespace testing_support {

struct ForestVisit {
  TempDir dir;
  nlohmann::json report;
  std::vector<engine::services::LoggedEvent> events;
  std::string data() const { return dir.path().string() + "/data"; }
};

// Past the first level's sword, the Forest gate open, 20 tickets and the tour seen, with
// `remoteConfig` as the remote configuration file.
inline void PrepareForestVisit(ForestVisit& v, const std::string& remoteConfig) {
  std::filesystem::create_directories(v.data());
  {
    auto store = engine::KeyedStore::Open(v.data());
    ASSERT_TRUE(store);
    store->SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
    store->SaveBool("Frostpeak PassarenaBossIsDead", true);  // opens the Forest gate
    store->SaveFloat("skipItAmount", 20);
    SaveTourSeen(*store);
    store->Flush();
  }
  std::ofstream(v.data() + "/remote-config.json") << remoteConfig;
}

// Plays tests/app/scripts/`script` for `seconds` with seed 7; `env` stands before the command.
inline void PlayForestVisit(ForestVisit& v, double seconds, const std::string& script, const std::string& env = "") {
  const std::string report = (v.dir.path() / "report.json").string();
  const std::string cmd = env + std::string(TARNWICK_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                          " --seed 7 --data-dir " + v.data() + " --input " + TARNWICK_SOURCE_DIR +
                          "/tests/app/scripts/" + script + " --report " + report + " >" + v.dir.path().string() +
                          "/out.log 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  v.report = nlohmann::json::parse(in, nullptr, false);
  v.events = engine::services::EventLog::ReadFile(v.data() + "/events.jsonl");
}

}  // namespace testing_support
