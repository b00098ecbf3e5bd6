// The real game binary through one arena visit: from the hub by the Forest gate into its
// battlefield, the start tap, a walk up the path by joystick through the first enemies, a death by
// exhaustion revived with tickets, a second one that gets no revive, the reward bar refused, and
// the way back to the hub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"

namespace {

struct Visit {
  testing_support::TempDir dir;
  nlohmann::json report;
  std::vector<engine::services::LoggedEvent> events;
  std::string data() const { return dir.path().string() + "/data"; }
};

void Prepare(Visit& v) {
  std::filesystem::create_directories(v.data());
  auto store = engine::KeyedStore::Open(v.data());
  ASSERT_TRUE(store);
  store->SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
  store->SaveBool("Frostpeak PassarenaBossIsDead", true);  // opens the Forest gate
  store->SaveFloat("skipItAmount", 20);
  store->Flush();
  std::ofstream(v.data() + "/remote-config.json") << R"({
    "arenaCharacterReviveConfig": {"increaseStaminaPercentForStaminaRevive": 25, "increaseStaminaPercentForHealthRevive": 50},
    "skipItConfigArenaUpdate": {"arenaReviveTicketCount": 2}
  })";
}

void Play(Visit& v, double seconds) {
  const std::string report = (v.dir.path() / "report.json").string();
  const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                          " --seed 7 --data-dir " + v.data() + " --input " + TARNWICK_SOURCE_DIR +
                          "/tests/app/scripts/arena_forest_visit.json --report " + report + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  v.report = nlohmann::json::parse(in, nullptr, false);
  v.events = engine::services::EventLog::ReadFile(v.data() + "/events.jsonl");
}

std::vector<std::string> Names(const Visit& v, const std::vector<std::string>& watched) {
  std::vector<std::string> out;
  for (const auto& e : v.events)
    for (const auto& w : watched)
      if (e.event.rfind(w, 0) == 0) out.push_back(e.event);
  return out;
}

TEST(ArenaVisitPlayTest, MidwayTheReportTellsTheBattleOnTheForestPath) {
  Visit v;
  Prepare(v);
  Play(v, 34);
  const auto& a = v.report["arena"];
  ASSERT_TRUE(a.is_object()) << v.report.dump(2);
  EXPECT_EQ(v.report["playScene"], "Arena");
  EXPECT_EQ(a["battlefield"], "Whispering Woods");
  EXPECT_EQ(a["heroState"], "Spinning");
  EXPECT_GT(a["position"][2].get<double>(), 40);
  EXPECT_GT(a["battleTimer"].get<int>(), 15);
  // The sword has cut through the first groups on the path.
  EXPECT_GE(a["enemiesKilled"].get<int>(), 1);
  EXPECT_LT(a["enemiesAlive"].get<int>(), 23);
  EXPECT_FALSE(a["bossFightStarted"].get<bool>());
  EXPECT_LT(a["stamina"].get<double>(), 25);
  EXPECT_GT(a["health"].get<double>(), 0);
  EXPECT_EQ(a["revivesUsed"], 0);
  EXPECT_TRUE(a.contains("enemiesAlive") && a.contains("enemiesKilled") && a.contains("diamonds") &&
              a.contains("spoilsOfWar"));
  EXPECT_TRUE(v.report["hub"].is_null());
}

TEST(ArenaVisitPlayTest, OneReviveWithTicketsThenTheVisitEndsBackInTheHub) {
  Visit v;
  Prepare(v);
  Play(v, 62);
  EXPECT_EQ(v.report["playScene"], "Hub") << v.report.dump(2);
  EXPECT_TRUE(v.report["arena"].is_null());
  EXPECT_TRUE(v.report["hub"].is_object());
  EXPECT_EQ(Names(v, {"entered_arena", "map_started", "Stamina_Revive", "Health_Revive", "spawn_on_hub"}),
            (std::vector<std::string>{"spawn_on_hub", "entered_arena", "map_started", "Stamina_Revive", "spawn_on_hub"}));
  EXPECT_DOUBLE_EQ(v.report["currencies"]["Skip It"].get<double>(), 18);
}

}  // namespace
