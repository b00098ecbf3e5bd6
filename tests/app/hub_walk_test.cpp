// The real game binary in the hub: the first arena portal from the runner, then the next
// launch arriving in the hub behind black, walking by joystick to the spoils sell area and
// selling, and onto the runway pad that passes back to the runner after 2 s.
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

// One data folder with the results of its latest launch. The folder lasts as long as this object,
// so successive Play calls continue the same save, while report and events are replaced each time.
struct HubRun {
  testing_support::TempDir dir;
  nlohmann::json report;
  std::vector<engine::services::LoggedEvent> events;
  std::string data() const { return dir.path().string() + "/data"; }
};

// Launches the binary once with a fixed seed and reads back its report and log. If the launch
// fails, the assertion returns from here before report and events are replaced, and they keep
// their earlier values.
void Play(HubRun& run, const char* script, double seconds) {
  const std::string report = (run.dir.path() / "report.json").string();
  const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                          " --seed 7 --data-dir " + run.data() + " --input " + TARNWICK_SOURCE_DIR +
                          "/tests/app/scripts/" + script + " --report " + report + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  // Parsed without exceptions: a broken report becomes a discarded value, not an object.
  run.report = nlohmann::json::parse(in, nullptr, false);
  // The log is appended to across launches, so this holds the events of earlier launches in the
  // same folder as well.
  run.events = engine::services::EventLog::ReadFile(run.data() + "/events.jsonl");
}

// Returns, in log order, the events whose name begins with a watched prefix.
// "spoils_of_war_converted_to_coin_" thus finds the name ending in 7, while "spawn_on_hub" does
// not match "first_time_spawn_on_hub". Prefixes must not overlap, or an event is listed twice. The
// default of -1 lets events at time 0 through.
std::vector<std::string> Names(const HubRun& run, const std::vector<std::string>& watched, double after = -1) {
  std::vector<std::string> out;
  for (const auto& e : run.events)
    for (const auto& w : watched)
      if (e.t > after && e.event.rfind(w, 0) == 0) out.push_back(e.event);
  return out;
}

TEST(HubWalkTest, ThePortalRunsThroughTheArenaPassAndTheNextLaunchWalksTheHubToTheRunner) {
  HubRun run;
  Play(run, "runner_level_end.json", 70);
  ASSERT_EQ(run.report["playScene"], "Arena") << run.report.dump(2);
  // "spawn_on_hub" is watched but not expected, which proves that the first launch did not arrive
  // in the hub.
  EXPECT_EQ(Names(run, {"sequential_play_count", "entered_arena", "first_time_spawn_on_arena", "spawn_on_hub"}),
            (std::vector<std::string>{"sequential_play_count", "entered_arena", "first_time_spawn_on_arena"}));

  // Spoils to sell, as an arena visit leaves them.
  {
    // The save is edited between two launches, when no game process has it open. It is flushed and
    // its scope ends before the next launch reads it.
    auto store = engine::KeyedStore::Open(run.data());
    ASSERT_TRUE(store);
    store->SaveFloat("spoilsOfWarAmount", 7);
    store->Flush();
  }
  const std::size_t before = run.events.size();
  Play(run, "hub_walk.json", 14);
  // Keeps what the second launch added, by skipping the number of events counted before it.
  // Otherwise the first launch's "sequential_play_count" would appear in the list too.
  std::vector<engine::services::LoggedEvent> second(run.events.begin() + static_cast<long>(before), run.events.end());
  run.events = second;
  const auto& r = run.report;
  EXPECT_EQ(Names(run, {"spawn_on_hub", "first_time_spawn_on_hub", "spoils_of_war_converted_to_coin_",
                        "hub_area_interaction", "entered_runner_from_hub", "sequential_play_count"}),
            (std::vector<std::string>{"spawn_on_hub", "first_time_spawn_on_hub", "spoils_of_war_converted_to_coin_7",
                                      "hub_area_interaction", "entered_runner_from_hub", "sequential_play_count"}))
      << r.dump(2);
  EXPECT_EQ(r["playScene"], "Runner");
  EXPECT_TRUE(r["hub"].is_null());
  EXPECT_DOUBLE_EQ(r["currencies"]["Coin"].get<double>(), 10);  // 7 spoils at 1.5, halves to even
  EXPECT_DOUBLE_EQ(r["currencies"]["Spoils of War"].get<double>(), 0);
}

TEST(HubWalkTest, TheReportTellsWhereTheCharacterStandsInTheHub) {
  HubRun run;
  {
    // No launch has run yet, so the data folder has to be made before a store can be opened in it.
    std::filesystem::create_directories(run.data());
    auto store = engine::KeyedStore::Open(run.data());
    ASSERT_TRUE(store);
    // With this flag saved, the launch begins in the hub without playing a runner level first.
    store->SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
    store->Flush();
  }
  // Stops partway through the script that the test above plays for 14 seconds, while the character
  // is still in the sell area. A change to the script's timing or the walking speed can move this
  // moment.
  Play(run, "hub_walk.json", 6.8);
  const auto& hub = run.report["hub"];
  ASSERT_TRUE(hub.is_object()) << run.report.dump(2);
  EXPECT_EQ(run.report["uiState"], "HubView");
  EXPECT_EQ(hub["area"], "LootSellArea");
  // The position comes from a simulated walk, so it is given 1.2 units of room on each axis.
  EXPECT_NEAR(hub["position"][0].get<double>(), -6.5, 1.2);
  EXPECT_NEAR(hub["position"][2].get<double>(), -509, 1.2);
  EXPECT_DOUBLE_EQ(hub["pads"]["RunwayPad"].get<double>(), 0);
  EXPECT_DOUBLE_EQ(hub["pads"]["MountainArenaGate"].get<double>(), 0);
  EXPECT_TRUE(hub.contains("coins") && hub.contains("spoilsOfWar") && hub.contains("diamonds"));
}

}  // namespace

namespace {

TEST(HubWalkTest, TheCharacterWalksToTheBlacksmithTheHeroAreaTheSellAreaAndTheRunway) {
  HubRun run;
  {
    std::filesystem::create_directories(run.data());
    auto store = engine::KeyedStore::Open(run.data());
    ASSERT_TRUE(store);
    store->SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
    store->SaveFloat("coinAmount", 1000);
    store->SaveFloat("spoilsOfWarAmount", 7);
    store->Flush();
  }
  Play(run, "hub_full_walk.json", 28);
  const auto& r = run.report;
  std::vector<std::string> seen;
  for (const auto& e : run.events) {
    // Area visits share one event name, so the area's type is recorded in its place. This lets the
    // list below show which area was entered, and in what order relative to the purchases.
    if (e.event == "hub_area_interaction") {
      for (const auto& p : e.params)
        if (p.key == "interactable_area_type") seen.push_back(std::get<std::string>(p.value));
      continue;
    }
    // Names are compared whole here, so the converted amount of 7 is part of what must match.
    for (const char* name : {"spawn_on_hub", "hub_unlock", "hub_upgrade", "spoils_of_war_converted_to_coin_7",
                             "entered_runner_from_hub"})
      if (e.event == name) seen.push_back(e.event);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"spawn_on_hub", "sword_shop", "hub_unlock", "char_shop", "hub_upgrade",
                                            "spoils_of_war_converted_to_coin_7", "runway_area",
                                            "entered_runner_from_hub"}))
      << r.dump(2);
  EXPECT_EQ(r["playScene"], "Runner");
  // The 1000 saved at the start, less the two sums spent, 200 and 40, plus 10 for the seven
  // spoils: 770.
  EXPECT_DOUBLE_EQ(r["currencies"]["Coin"].get<double>(), 1000 - 200 - 40 + 10);
  // Opened after the game process has ended, so the levels read here are the ones that reached the
  // disk.
  auto store = engine::KeyedStore::Open(run.data());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->LoadInt("arenaSwordLevel", 0), 1);  // the iron sword, equipped on unlocking
  EXPECT_EQ(store->LoadInt("ARENA_DAMAGE", 0), 1);
}

}  // namespace
