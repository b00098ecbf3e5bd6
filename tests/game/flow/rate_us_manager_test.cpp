/*
 * Checks when the manager asks for a store review: at the remotely set level, once per install,
 * and only while enabled. Each test builds a launch, raises the level-loaded event, runs a few
 * steps and counts the requests and launches in the event log. The saved flag is what carries the
 * answer from one launch to the next.
 */
#include <gtest/gtest.h>

#include "CurrencyFixture.h"
#include "engine/services/EventLog.h"
#include "engine/services/StoreReview.h"
#include "game/flow/RateUsManager.h"
#include "game/foundation/RemoteConfigData.h"

namespace {

using engine::services::EventLog;
using engine::services::StoreReview;

class RateUsManagerTest : public testing_support::WorldStoreTest {
 protected:
  testing_support::TestLevelManager* levels = nullptr;

  // The event log and the review service are shared defaults that outlive a test, so both are
  // reset before and after. A leftover failRequests or old events would upset the next test's
  // counts.
  void SetUp() override {
    EventLog::Default().ClearMemory();
    StoreReview::Default().failRequests = false;
  }
  void TearDown() override {
    StoreReview::Default().failRequests = false;
    EventLog::Default().ClearMemory();
  }
  // One launch: a level manager at the counter, the remote level, the manager, a level load.
  RateUsManager* Launch(int levelCounter, int rateUsPopupLevel) {
    // An existing config object is reused, so a second launch in the same world changes its popup
    // level instead of adding another config.
    RemoteConfigData* remote = RemoteConfigData::Find();
    if (!remote) remote = world.CreateObject("RemoteConfigData")->AddComponent<RemoteConfigData>();
    remote->popupOptions.value.rateUsPopupLevel = rateUsPopupLevel;
    levels = world.CreateObject("LevelManager")->AddComponent<testing_support::TestLevelManager>();
    levels->levelCounter = levelCounter;
    return world.CreateObject("RateUsManager")->AddComponent<RateUsManager>();
  }
  // The load event starts the review flow, and the four steps give the request and the launch
  // after it time to reach the log.
  void LoadLevelAndWait() {
    levels->OnAfterLevelLoaded.Invoke();
    Step(4);
  }
  std::size_t Requests() const {
    return EventLog::Default().Events("store_review", "request_review_flow").size();
  }
  std::size_t Launches() const {
    return EventLog::Default().Events("store_review", "launch_review_flow").size();
  }
};

TEST_F(RateUsManagerTest, AsksOnlyAtTheRemoteLevel) {
  struct Case {
    int counter, popupLevel;
    bool asked;
  } cases[] = {{4, 4, true}, {3, 4, false}, {5, 4, false}, {0, 0, true}};
  for (auto& c : cases) {
    // Wiping the store clears the asked flag. Without this the first row would use up the single
    // ask and the 0/0 row would fail.
    saves.store().DeleteAll();
    EventLog::Default().ClearMemory();
    RateUsManager* manager = Launch(c.counter, c.popupLevel);
    LoadLevelAndWait();
    EXPECT_EQ(Requests(), c.asked ? 1u : 0u) << c.counter << " vs " << c.popupLevel;
    EXPECT_EQ(Launches(), c.asked ? 1u : 0u);
    EXPECT_EQ(saves.store().LoadBool(RateUsManager::kRateUsAsked, false), c.asked);
    EXPECT_FALSE(manager->reviewToken.has_value());
    // Both objects must go before the next row, or the old manager and level manager would still
    // be in the world beside the new ones. The step lets the destruction take effect.
    world.Destroy(&manager->gameObject());
    world.Destroy(&levels->gameObject());
    Step();
  }
}

TEST_F(RateUsManagerTest, AsksOncePerInstallAcrossLaunches) {
  RateUsManager* manager = Launch(4, 4);
  LoadLevelAndWait();
  LoadLevelAndWait();
  EXPECT_EQ(Requests(), 1u);
  world.Destroy(&manager->gameObject());
  world.Destroy(&levels->gameObject());
  Step();

  // Reopening the saves imitates a restart. The log is kept, so a total of 1 means that the second
  // launch added no request.
  saves.Reopen();
  Launch(4, 4);
  LoadLevelAndWait();
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(RateUsManagerTest, AFailedRequestStopsSilentlyAndIsNeverAskedAgain) {
  StoreReview::Default().failRequests = true;
  Launch(4, 4);
  LoadLevelAndWait();
  EXPECT_EQ(Requests(), 1u);
  EXPECT_EQ(Launches(), 0u);
  StoreReview::Default().failRequests = false;
  LoadLevelAndWait();
  // Asking uses up the single chance, whether or not the request succeeds.
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(RateUsManagerTest, ADisabledManagerDoesNotListen) {
  RateUsManager* manager = Launch(4, 4);
  manager->SetEnabled(false);
  LoadLevelAndWait();
  EXPECT_EQ(Requests(), 0u);
  manager->SetEnabled(true);
  LoadLevelAndWait();
  // The load missed while disabled did not use up the ask, so the next one still triggers it.
  EXPECT_EQ(Requests(), 1u);
}

}  // namespace
