// The real game binary led by the first-time tour: a new player starts in the hub, walks into the
// always-open Mountain gate, moves the stick in the first arena (the endless-joystick hint), is
// shown the boss, fells it, comes back with loot, is shown the sell area, sells, is shown the hero
// area, opens and closes the hero panel, is shown the blacksmith, the gates and the runway, then
// the forest arena that the boss opened, and walks into it. Each cut of the same run (same seed,
// same script) reads the report's `onboarding` object: the step, its saved statuses, the caption
// and the live camera. A second launch on the finished save shows no tour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/store/KeyedStore.h"

namespace {

const std::vector<std::string> kSteps = {"EnteredArenaFirstTime", "FirstEnemiesKilledState", "ShowHubSellArea",
                                         "ShowHeroUpgradeArea",   "ShowRestOfTheHubState",   "ShowSecondArenaState"};

struct Tour {
  testing_support::TempDir dir;
  nlohmann::json report;
  std::string data() const { return dir.path().string() + "/data"; }
};

// A new player who already met the hub (so the session starts there) and never saw the tour.
void Prepare(Tour& t) {
  std::filesystem::create_directories(t.data());
  auto store = engine::KeyedStore::Open(t.data());
  ASSERT_TRUE(store);
  store->SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
  store->SaveFloat("skipItAmount", 20);  // the reward bar's claim
  store->Flush();
}

void Play(Tour& t, double seconds, const std::string& script = "onboarding_tour.json") {
  const std::string report = (t.dir.path() / "report.json").string();
  const std::string input =
      script.empty() ? "" : " --input " + std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/" + script;
  const std::string cmd = "TARNWICK_DEBUG_CONSOLE=1 " + std::string(TARNWICK_BINARY) + " --headless --seconds " +
                          std::to_string(seconds) + " --seed 7 --data-dir " + t.data() + input + " --report " + report +
                          " >" + t.dir.path().string() + "/out.log 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(report);
  t.report = nlohmann::json::parse(in, nullptr, false);
}

// How many of the tour's steps, in order, the report says are saved as completed; a gap fails.
int CompletedInOrder(const nlohmann::json& onboarding) {
  int done = 0;
  for (const std::string& step : kSteps) {
    const std::string status = onboarding["steps"]["OnboardingManager_" + step];
    if (status == "Completed") {
      EXPECT_EQ(done, &step - kSteps.data()) << step << " saved before the steps ahead of it";
      ++done;
    }
  }
  return done;
}

TEST(OnboardingPlayTest, AFreshPlayerIsLedFromTheFirstArenaEntryToTheSecondArena) {
  struct Cut {
    double seconds;
    const char* playScene;
    const char* step;
    int completed;
    const char* camera;   // the live camera view
    const char* caption;  // null: no caption
  };
  const Cut cuts[] = {
      {12, "Arena", "EnteredArenaFirstTime", 0, nullptr, nullptr},
      {15.5, "Arena", "FirstEnemiesKilledState", 1, "ArenaCharacterFollowCam", nullptr},
      {18.5, "Arena", "FirstEnemiesKilledState", 1, "OnboardingForestArenaBossCam", "MOVE FORWARD TO DEFEAT THE BOSS"},
      {29, "Arena", "FirstEnemiesKilledState", 1, "ArenaCharacterFollowCam", "KILL ENEMIES TO COLLECT LOOT"},
      {31, "Arena", "ShowHubSellArea", 2, nullptr, nullptr},
      {46.5, "Hub", "ShowHubSellArea", 2, "OnboardingSellAreaCam", "You can sell your loot here!"},
      {49.5, "Hub", "ShowHeroUpgradeArea", 3, "HubCam", nullptr},
      {54.5, "Hub", "ShowHeroUpgradeArea", 3, "OnboardingHeroUpgradeAreaCam", "You can upgrade your Hero!"},
      {60, "Hub", "ShowRestOfTheHubState", 4, "HubCam", nullptr},
      {63.2, "Hub", "ShowRestOfTheHubState", 4, "OnboardingSwordAreaCam", "You can buy new swords here!"},
      {66, "Hub", "ShowRestOfTheHubState", 4, "OnboardingMountaintGateCam", "You can fight the bosses in arenas!"},
      {69.5, "Hub", "ShowRestOfTheHubState", 4, "OnboardingRunwayGateCam", "You can go back to runway here!"},
      {72.5, "Hub", "ShowSecondArenaState", 5, "OnboardingForestArenaCam", "FOREST ARENA IS UNLOCKED!"},
      {78, "Hub", "LastState", 6, "HubCam", nullptr},
      {90, "Arena", "LastState", 6, nullptr, nullptr},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.seconds);
    Tour t;
    Prepare(t);
    Play(t, cut.seconds);
    const auto& o = t.report["onboarding"];
    ASSERT_TRUE(o.is_object()) << t.report.dump(2);
    EXPECT_EQ(t.report["playScene"], cut.playScene);
    EXPECT_EQ(o["step"], cut.step);
    EXPECT_EQ(CompletedInOrder(o), cut.completed) << o.dump(2);
    if (cut.camera) {
      EXPECT_EQ(o["camera"], cut.camera);
    }
    if (cut.caption) {
      EXPECT_EQ(o["caption"], cut.caption);
    } else {
      EXPECT_TRUE(o["caption"].is_null()) << o["caption"];
    }
    if (cut.seconds == 90) {
      EXPECT_EQ(t.report["arena"]["battlefield"], "Whispering Woods") << "the forest arena, opened by the first boss";
      // The tour is over for good: a second launch on this save passes straight to its last step.
      Play(t, 8, "");
      const auto& again = t.report["onboarding"];
      EXPECT_EQ(t.report["playScene"], "Hub");
      EXPECT_EQ(again["step"], "LastState");
      EXPECT_EQ(CompletedInOrder(again), 6);
      EXPECT_TRUE(again["caption"].is_null());
      EXPECT_EQ(again["camera"], "HubCam");
    }
  }
}

// A player who quits while the sell area is being shown comes back to the same step: it is not
// saved yet, so the next launch in the hub with the loot still held shows it again and saves it.
TEST(OnboardingPlayTest, QuittingMidTourResumesAtTheUnsavedStep) {
  Tour t;
  Prepare(t);
  Play(t, 46.5);
  ASSERT_EQ(t.report["onboarding"]["step"], "ShowHubSellArea");
  ASSERT_EQ(CompletedInOrder(t.report["onboarding"]), 2);
  Play(t, 4.5, "");
  EXPECT_EQ(t.report["onboarding"]["camera"], "OnboardingSellAreaCam");
  EXPECT_EQ(t.report["onboarding"]["caption"], "You can sell your loot here!");
  Play(t, 10, "");
  EXPECT_EQ(t.report["onboarding"]["step"], "ShowHeroUpgradeArea");
  EXPECT_EQ(CompletedInOrder(t.report["onboarding"]), 3);
}

}  // namespace
