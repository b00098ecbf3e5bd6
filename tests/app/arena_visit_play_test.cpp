// The real game binary through one arena visit: from the hub by the Forest gate into its
// battlefield, the start tap, a walk up the path by joystick through the first enemies, a death by
// exhaustion revived with tickets, a second one that gets no revive, the reward bar refused, and
// the way back to the hub.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ForestVisit.h"
#include "engine/store/KeyedStore.h"

namespace {

using Visit = testing_support::ForestVisit;

void Prepare(Visit& v) {
  testing_support::PrepareForestVisit(v, R"({
    "arenaCharacterReviveConfig": {"increaseStaminaPercentForStaminaRevive": 25, "increaseStaminaPercentForHealthRevive": 50},
    "skipItConfigArenaUpdate": {"arenaReviveTicketCount": 2}
  })");
}

void Play(Visit& v, double seconds, const std::string& script = "arena_forest_visit.json",
          const std::string& env = "") {
  testing_support::PlayForestVisit(v, seconds, script, env);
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

// The boss's death (through the test panel's finish), its chest, the complete panel and a claim
// on the reward bar with tickets; back in the hub with the next gate open and what the visit
// gathered, and what the claim added, credited once each.
TEST(ArenaVisitPlayTest, TheBossFallsTheChestSpillsAndATicketClaimPaysOnceBackInTheHub) {
  Visit v;
  Prepare(v);
  Play(v, 30, "arena_forest_boss.json", "TARNWICK_DEBUG_CONSOLE=1 ");
  const auto& a = v.report["arena"];
  ASSERT_TRUE(a.is_object()) << v.report.dump(2);
  EXPECT_EQ(a["bossState"], "dead");
  EXPECT_EQ(a["chest"], "opened");
  EXPECT_EQ(a["rewardBar"], "claimed");

  Visit w;
  Prepare(w);
  Play(w, 45, "arena_forest_boss.json", "TARNWICK_DEBUG_CONSOLE=1 ");
  if (w.report["playScene"] != "Hub") {  // what the script and the game said, for the failure
    std::ifstream log(w.dir.path() / "out.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    std::string tail;
    for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
    ADD_FAILURE() << tail;
  }
  EXPECT_EQ(w.report["playScene"], "Hub") << w.report.dump(2);
  auto store = engine::KeyedStore::Open(w.data());
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->LoadBool("Whispering WoodsarenaBossIsDead", false)) << "the Island gate opens";
  // "currency_gathered": what the visit gathered (at the bar's showing), then what the claim paid.
  std::vector<double> spoils, diamonds;
  for (const auto& e : w.events) {
    if (e.event != "currency_gathered") continue;
    std::string type, amount;
    for (const auto& p : e.params) {
      if (p.key == "currency_type") type = std::get<std::string>(p.value);
      if (p.key == "amount") amount = std::get<std::string>(p.value);
    }
    if (type == "spoilofwar") spoils.push_back(std::stod(amount));
    if (type == "diamond") diamonds.push_back(std::stod(amount));
  }
  ASSERT_EQ(spoils.size(), 2u);
  ASSERT_EQ(diamonds.size(), 2u);
  EXPECT_GT(spoils[0], 0) << "the chest's spoils";
  EXPECT_GT(diamonds[0], 0) << "the chest's diamonds";
  EXPECT_GT(spoils[1], spoils[0]) << "the bar multiplies";
  EXPECT_DOUBLE_EQ(w.report["currencies"]["Spoils of War"].get<double>(), spoils[0] + spoils[1]);
  EXPECT_DOUBLE_EQ(w.report["currencies"]["Diamond"].get<double>(), diamonds[0] + diamonds[1]);
  EXPECT_LT(w.report["currencies"]["Skip It"].get<double>(), 20) << "the claim was paid with tickets";
}

}  // namespace
