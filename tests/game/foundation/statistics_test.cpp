/*
 * Drives StatisticsManager through signals on the bus and checks its counters, its per-map arena
 * list and what survives a restart. Launch builds a fresh world with the installer and a manager;
 * the store belongs to the fixture and outlives it, so a second Launch plays the next start of the
 * game. Counters change in memory as signals arrive and reach the store at a pause, resume or quit
 * notification. Kill drops a launch without such a notification, so tests that need saved values
 * must notify first.
 */
#include "game/foundation/StatisticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "game/foundation/EventInstaller.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Keys.h"
#include "support/StoreFixture.h"

namespace {

using namespace sword::events;

// One launch of the game: a world with the scene's installer and the statistics on it.
struct Launch {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::di::SignalBus* bus = nullptr;
  StatisticsManager* stats = nullptr;
  // The installer goes first so that the bus can be resolved and is already bound when the manager
  // is created. The manager comes last, and tests that plant stored values must do so before
  // constructing a Launch.
  Launch() {
    auto* ctx = world->CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
    ctx->Install<EventInstaller>();
    bus = ctx->container().Resolve<engine::di::SignalBus>();
    stats = world->CreateObject("StatisticsManager")->AddComponent<StatisticsManager>();
  }
  void Step() { world->Step(1.0f / 60.0f); }
};

class StatisticsTest : public testing_support::StoreTest {
 protected:
  // Ends the launch without a pause or quit notification, as a killed process would.
  void Kill(std::unique_ptr<Launch>& launch) {
    // The world is torn down before the store is reopened, so the next Launch reads stored data
    // and nothing left over in memory. The old bus and stats pointers end with the launch.
    launch.reset();
    saves.Reopen();
  }
};

TEST_F(StatisticsTest, FreshInstallHasSeenNeitherHubNorArena) {
  Launch launch;
  EXPECT_TRUE(launch.stats->IsFirstTimePlayerEnteredHub());
  EXPECT_TRUE(launch.stats->IsFirstTimePlayerEnteredArena());
  EXPECT_FALSE(launch.stats->HasPlayerEnteredArena());
  EXPECT_FALSE(launch.stats->HasPlayerEnteredHubArea());
  // With zero arena entries this is false, as it is again after three; the test below shows it
  // true at two.
  EXPECT_FALSE(launch.stats->IsSecondTimePlayerFinishedArena());
  EXPECT_TRUE(launch.stats->GetArenaMapEnterCountList().empty());
}

TEST_F(StatisticsTest, ArenaEntriesAreCountedPerMapInTheOrderFirstEntered) {
  Launch launch;
  launch.bus->Fire(EnteredArenaEvent{ArenaType::Forest});
  // Arena entries do not touch the hub's first-time answer, which is still true although an arena
  // has been entered.
  EXPECT_TRUE(launch.stats->IsFirstTimePlayerEnteredHub());
  launch.bus->Fire(EnteredArenaEvent{ArenaType::Forest});
  // Checked between the second and third entry because the answer holds at a count of two and
  // turns false again at three.
  EXPECT_TRUE(launch.stats->IsSecondTimePlayerFinishedArena());
  launch.bus->Fire(EnteredArenaEvent{ArenaType::Island});
  // Two Forest entries share one record with count 2, and Island follows because it was entered
  // later. The comparison covers order as well as counts.
  const std::vector<ArenaMapTypeClass> expected = {{ArenaType::Forest, 2}, {ArenaType::Island, 1}};
  EXPECT_EQ(launch.stats->GetArenaMapEnterCountList(), expected);
  EXPECT_EQ(launch.stats->enteredArenaCount, 3);
  EXPECT_EQ(launch.stats->enteredArenaCountNonSaved, 3);
  EXPECT_TRUE(launch.stats->HasPlayerEnteredArena());
  EXPECT_FALSE(launch.stats->IsSecondTimePlayerFinishedArena());
}

TEST_F(StatisticsTest, AnArenaEntryResetsTheRunnerEntriesSinceTheLastArena) {
  Launch launch;
  launch.bus->Fire(EnteredRunnerEvent{});
  launch.bus->Fire(EnteredRunnerEvent{});
  EXPECT_EQ(launch.stats->enteredRunnerWithoutArenaCount, 2);
  launch.bus->Fire(EnteredArenaEvent{ArenaType::Mountain});
  EXPECT_EQ(launch.stats->enteredRunnerWithoutArenaCount, 0);
  launch.bus->Fire(EnteredHubEvent{});
  launch.bus->Fire(EnteredRunnerEvent{});
  // The arena entry cleared the earlier two, and the hub entry in between adds nothing, so one
  // runner entry gives 1.
  EXPECT_EQ(launch.stats->enteredRunnerWithoutArenaCount, 1);
  EXPECT_EQ(launch.stats->enteredHubCount, 1);
  launch.bus->Fire(ArenaEnemyKilledEvent{});
  launch.bus->Fire(ArenaEnemyKilledEvent{});
  EXPECT_EQ(launch.stats->killedArenaEnemyCount, 2);
}

TEST_F(StatisticsTest, LaunchCountsReachTheGameManagerAndAreNeverSaved) {
  std::vector<PlaySceneType> counted;
  auto launch = std::make_unique<Launch>();
  // The listener collects scene types in call order. Hub and Runner come from direct calls, while
  // Arena comes from the signal, so both routes must report through the same callback.
  launch->stats->onLaunchCounted.Add([&](PlaySceneType t) { counted.push_back(t); });
  launch->stats->IncreaseEnteredHubSessionCountNonSaved();
  launch->stats->IncreaseEnteredRunnerCountNonSaved();
  launch->bus->Fire(EnteredArenaEvent{ArenaType::Forest});
  EXPECT_EQ(counted, (std::vector{PlaySceneType::Hub, PlaySceneType::Runner, PlaySceneType::Arena}));
  EXPECT_EQ(launch->stats->enteredHubSessionCountNonSaved, 1);
  EXPECT_EQ(launch->stats->enteredRunnerCountNonSaved, 1);
  EXPECT_EQ(launch->stats->enteredHubCount, 0);  // the hub's session count is not the signal's count

  // Quitting triggers a save before the kill. The session counters reading 0 afterwards therefore
  // shows that they are left out of the save, and enteredArenaCount reading 1 shows that the save
  // took place.
  launch->world->SendApplicationQuit();
  Kill(launch);
  launch = std::make_unique<Launch>();
  EXPECT_EQ(launch->stats->enteredHubSessionCountNonSaved, 0);
  EXPECT_EQ(launch->stats->enteredRunnerCountNonSaved, 0);
  EXPECT_EQ(launch->stats->enteredArenaCountNonSaved, 0);
  EXPECT_EQ(launch->stats->enteredArenaCount, 1);
}

TEST_F(StatisticsTest, CountsSurviveARestartOnlyFromTheLastPauseOrQuit) {
  auto launch = std::make_unique<Launch>();
  launch->bus->Fire(EnteredHubEvent{});
  EXPECT_FALSE(saves.store().HasKey(Keys::ENTERED_HUB_COUNT));  // nothing is stored at a change
  Kill(launch);
  launch = std::make_unique<Launch>();
  EXPECT_EQ(launch->stats->enteredHubCount, 0);

  struct Save {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing and so convert
    // to it.
    void (*notify)(engine::World&);
  };
  const Save saveMoments[] = {
      {"pausing", [](engine::World& w) { w.SendApplicationPause(true); }},
      {"resuming", [](engine::World& w) { w.SendApplicationPause(false); }},
      {"quitting", [](engine::World& w) { w.SendApplicationQuit(); }},
  };
  int hubEntries = 0;
  for (const Save& moment : saveMoments) {
    SCOPED_TRACE(moment.name);
    launch->bus->Fire(EnteredHubEvent{});
    // The arena entry must come before the runner entry. Each round loads a runner count of 1 from
    // the previous one; the arena resets it to 0 and the runner raises it to 1 again, so the
    // expected value stays 1 while the others grow.
    launch->bus->Fire(EnteredArenaEvent{ArenaType::Island});
    launch->bus->Fire(ArenaEnemyKilledEvent{});
    launch->bus->Fire(EnteredRunnerEvent{});
    ++hubEntries;
    moment.notify(*launch->world);
    // In round two, for example, the manager starts with 1 hub entry, saves 2 and then counts 3 in
    // memory. The next launch must load 2, which is hubEntries.
    launch->bus->Fire(EnteredHubEvent{});  // after the save: lost with the process
    Kill(launch);

    launch = std::make_unique<Launch>();
    EXPECT_EQ(launch->stats->enteredHubCount, hubEntries);
    EXPECT_EQ(launch->stats->enteredArenaCount, hubEntries);
    EXPECT_EQ(launch->stats->killedArenaEnemyCount, hubEntries);
    EXPECT_EQ(launch->stats->enteredRunnerWithoutArenaCount, 1);
    EXPECT_EQ(launch->stats->GetArenaMapEnterCountList(),
              (std::vector<ArenaMapTypeClass>{{ArenaType::Island, hubEntries}}));
  }
}

TEST_F(StatisticsTest, ADamagedMapListLoadsEmptyAndTheCountersStillLoad) {
  saves.store().SaveInt(Keys::ENTERED_HUB_COUNT, 4);
  // The count is text where a number is needed, so the list cannot be converted. The hub count is
  // stored under its own key and must load regardless.
  saves.store().SaveJson(Keys::ARENA_MAP_ENTER_COUNT_LIST, R"([{"ArenaType":"Forest","enteredCount":"x"}])");
  // The capture has to exist before the Launch, since the warning is expected from loading during
  // its construction.
  engine::LogCapture log;
  Launch launch;
  EXPECT_EQ(launch.stats->enteredHubCount, 4);
  EXPECT_TRUE(launch.stats->GetArenaMapEnterCountList().empty());
  EXPECT_TRUE(log.Contains(Keys::ARENA_MAP_ENTER_COUNT_LIST));
  // After the failed load the list must still accept entries: the first Forest entry gives a
  // single record with count 1.
  launch.bus->Fire(EnteredArenaEvent{ArenaType::Forest});
  EXPECT_EQ(launch.stats->GetArenaMapEnterCountList(),
            (std::vector<ArenaMapTypeClass>{{ArenaType::Forest, 1}}));
}

TEST_F(StatisticsTest, ADestroyedManagerHearsNoMoreSignals) {
  Launch launch;
  launch.bus->Fire(EnteredHubEvent{});
  launch.world->Destroy(&launch.stats->gameObject());
  // The world is stepped before the subscriber count is read, so the check looks at the state
  // after the destruction request was processed. From here on launch.stats must not be used.
  launch.Step();
  EXPECT_EQ(launch.bus->SubscriberCount<EnteredHubEvent>(), 0u);
  launch.bus->Fire(EnteredHubEvent{});
  auto* again = launch.world->CreateObject("StatisticsManager")->AddComponent<StatisticsManager>();
  // Both hub signals were fired without a pause or quit, so none of them was stored and the count
  // starts at 0.
  EXPECT_EQ(again->enteredHubCount, 0);  // a new manager, loaded from the store
}

TEST_F(StatisticsTest, PortalFlagIsStored) {
  Launch launch;
  launch.stats->SaveAsGeneratedLevelEndPortal(true);
  // Read straight from the store with a false default and no pause or quit before it: unlike the
  // counters, this flag is written by the call itself.
  EXPECT_TRUE(saves.store().LoadBool(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false));
}

}  // namespace
