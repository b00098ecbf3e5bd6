// The real game binary, headless: a script buys each runner upgrade on the start panel by
// clicking its button; the saved levels, the money left and the purchase events follow the
// upgrade tables shipped in assets/data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"

namespace {

int RunGame(const std::string& args) {
  const std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seed 7 " + args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RunnerUpgradeTest, AScriptBuysEachUpgradeOnTheStartPanel) {
  testing_support::TempDir dir;
  const std::string data = dir.path().string() + "/data";
  ASSERT_EQ(RunGame("--frames 2 --data-dir " + data), 0);  // a first launch makes the save
  {
    auto store = engine::KeyedStore::Open(data);
    ASSERT_NE(store, nullptr);
    store->SaveFloat("dollarAmount", 1000);
  }
  const std::string report = (dir.path() / "report.json").string();
  ASSERT_EQ(RunGame("--seconds 6 --data-dir " + data + " --input " + TARNWICK_SOURCE_DIR +
                "/tests/app/scripts/runner_upgrades.json --report " + report),
            0);
  std::ifstream in(report);
  const auto r = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(r.is_object());
  // LENGTH 20 + 30 + 40, EVOLVE 25, ROTATE SPEED 20, INCOME 25.
  EXPECT_FLOAT_EQ(r["currencies"]["Dollar"].get<float>(), 840);
  EXPECT_EQ(r["runner"]["playerState"], "Idle");  // the clicks never started the run

  auto store = engine::KeyedStore::Open(data);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->LoadInt("LENGTH", -1), 3);
  EXPECT_EQ(store->LoadInt("lenghtUpgradeLevel", -1), 0);  // the third purchase closed the group
  EXPECT_EQ(store->LoadInt("EVOLVE", -1), 1);
  EXPECT_EQ(store->LoadInt("ROTATE SPEED", -1), 1);
  EXPECT_EQ(store->LoadInt("INCOME", -1), 1);
  EXPECT_FLOAT_EQ(store->LoadFloat("expPoint", -1), 1.5f);  // a tenth of the gap 0 -> 15
  EXPECT_EQ(store->LoadInt("swordmanLevel", -1), 0);

  std::multimap<std::string, std::string> reached;
  for (const auto& e : engine::services::EventLog::ReadFile(data + "/events.jsonl")) {
    if (e.event != "runner_upgrade") continue;
    std::string placement, level, scene;
    for (const auto& p : e.params) {
      if (auto* s = std::get_if<std::string>(&p.value)) (p.key == "placement" ? placement : scene) = *s;
      if (auto* i = std::get_if<long long>(&p.value)) level = std::to_string(*i);
    }
    EXPECT_EQ(scene, "Runner");
    EXPECT_EQ(e.level, 1);
    reached.emplace(placement, level);
  }
  const std::multimap<std::string, std::string> expected = {{"LENGTH", "2"},       {"LENGTH", "3"},
                                                            {"LENGTH", "4"},       {"EVOLVE", "2"},
                                                            {"ROTATE SPEED", "2"}, {"INCOME", "2"}};
  EXPECT_EQ(reached, expected);
}

}  // namespace
