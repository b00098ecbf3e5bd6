// Every hub purchase that changes more than one saved value is one commit: the game is killed
// right after one of the purchase's saves (TARNWICK_KILL_AFTER_SAVE), in a child run of this
// test binary, and the store it leaves holds none of the purchase; run to its end, all of it.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "ChildProcess.h"
#include "HubPanelsFixture.h"
#include "engine/store/KeyedStore.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

namespace hub_panels_test {
namespace {

using engine::KeyedStore;
using testing_support::ChildProcess;
using testing_support::TempDir;

constexpr const char* kActionVar = "TARNWICK_HUB_KILL_ACTION";
constexpr const char* kDirVar = "TARNWICK_HUB_KILL_DIR";
constexpr const char* kStarted = "purchase starts";
constexpr float kCoins = 1000;

class HubPurchaseChild : public HubPanelsTest {
 protected:
  BlackSmithContent content = BlackSmithContent::Parse(kTestSwords, kTestRows);
};

// The purchases, as a player makes them: by clicking the panel's buttons.
const std::map<std::string, std::function<void(HubPurchaseChild&)>>& Purchases() {
  static const std::map<std::string, std::function<void(HubPurchaseChild&)>> purchases = {
      {"hero", [](HubPurchaseChild& t) { t.Line(HubUpgradeIds::ARENA_DAMAGE).characterUpgradeButton->upgButton->onClick.Invoke(); }},
      {"unlock", [](HubPurchaseChild& t) { t.Row("Bought Sword")->unlockButton->onClick.Invoke(); }},
      {"upgrade", [](HubPurchaseChild& t) { t.Row("Open Sword")->upgButton->onClick.Invoke(); }},
      {"claim", [](HubPurchaseChild& t) { t.Row("Far Sword")->levelEndSwordCoverButton->onClick.Invoke(); }},
  };
  return purchases;
}

// The child's side: runs only when the parent below starts this binary for it.
TEST_F(HubPurchaseChild, MakesThePurchaseTheParentNames) {
  const char* action = std::getenv(kActionVar);
  const char* dir = std::getenv(kDirVar);
  if (!action || !dir) GTEST_SKIP() << "the child of the kill tests";
  KeyedStore::SetDefault(KeyedStore::Open(dir));
  Install(content);
  Open(Smith());
  Open(Hero());
  std::printf("%s\n", kStarted);
  std::fflush(stdout);
  Purchases().at(action)(*this);
}

struct Case {
  const char* action;
  const char* killAfter;
  std::vector<std::string> keys;  // what the purchase changes, as "<type>:<key>"
};

class HubPurchaseKill : public ::testing::TestWithParam<Case> {
 protected:
  TempDir dir;
  // Each key's value as text; keys are "<type>:<key>", type f (float), i (int) or b (bool).
  std::map<std::string, std::string> Values(const std::vector<std::string>& keys) {
    auto store = KeyedStore::Open(dir.path());
    std::map<std::string, std::string> out;
    for (const auto& typed : keys) {
      const std::string k = typed.substr(2);
      if (!store->HasKey(k)) {
        out[typed] = "absent";
        continue;
      }
      switch (typed[0]) {
        case 'f': out[typed] = std::to_string(store->LoadFloat(k, -1)); break;
        case 'i': out[typed] = std::to_string(store->LoadInt(k, -1)); break;
        default: out[typed] = store->LoadBool(k, false) ? "true" : "false"; break;
      }
    }
    return out;
  }
  int RunChild(const Case& c, bool kill) {
    std::vector<std::string> env = {std::string(kActionVar) + "=" + c.action, std::string(kDirVar) + "=" + dir.path().string()};
    if (kill) env.push_back(std::string("TARNWICK_KILL_AFTER_SAVE=") + c.killAfter);
    ChildProcess child({"/proc/self/exe", "--gtest_filter=HubPurchaseChild.MakesThePurchaseTheParentNames"}, env);
    std::optional<int> code = child.Wait(60);
    output = child.output();
    return code.value_or(-1);
  }
  std::string output;
};

TEST_P(HubPurchaseKill, AKillBetweenThePurchasesSavesKeepsNoneOfItAndARunToItsEndKeepsAll) {
#ifndef TARNWICK_FAULT_POINTS
  GTEST_SKIP() << "built without fault points";
#endif
  const Case& c = GetParam();
  {
    auto store = KeyedStore::Open(dir.path());
    store->SaveFloat("testCoin", kCoins);
    store->SaveInt(Keys::LEVEL_END_SWORD_INDEX, 3);  // the far sword waits to be claimed
    store->SaveInt(Keys::ARENA_SWORD_LEVEL, 0);       // as the panel's opening stores it
  }
  const auto before = Values(c.keys);
  ASSERT_EQ(RunChild(c, true), 128 + SIGKILL) << output;
  ASSERT_NE(output.find(kStarted), std::string::npos) << "killed before the purchase began: " << output;
  EXPECT_EQ(Values(c.keys), before) << "part of the purchase was kept";

  ASSERT_EQ(RunChild(c, false), 0) << output;
  const auto after = Values(c.keys);
  for (const auto& k : c.keys) EXPECT_NE(after.at(k), before.at(k)) << k << " was not saved by the purchase";
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, HubPurchaseKill,
    ::testing::Values(Case{"hero", "testCoin", {"f:testCoin", "i:ARENA_DAMAGE"}},
                      Case{"hero", "ARENA_DAMAGE", {"f:testCoin", "i:ARENA_DAMAGE"}},
                      Case{"unlock", "testCoin", {"f:testCoin", "b:Bought Sword_arenaSwordIsLocked", "i:arenaSwordLevel"}},
                      Case{"unlock", "Bought Sword_arenaSwordIsLocked",
                           {"f:testCoin", "b:Bought Sword_arenaSwordIsLocked", "i:arenaSwordLevel"}},
                      Case{"upgrade", "testCoin", {"f:testCoin", "i:Open Sword_arenaSwordUpgLevel"}},
                      Case{"upgrade", "Open Sword_arenaSwordUpgLevel", {"f:testCoin", "i:Open Sword_arenaSwordUpgLevel"}},
                      Case{"claim", "Far Sword_arenaSwordIsClaimedBefore",
                           {"i:arenaSwordLevel", "b:Far Sword_arenaSwordIsClaimedBefore"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = std::string(info.param.action) + "_after_" + info.param.killAfter;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace hub_panels_test
