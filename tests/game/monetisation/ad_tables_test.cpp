// The interstitial countdown, the revenue milestones and the ticket prices as tables, each
// row played on a world stepped with a fixed dt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "engine/services/EventLog.h"
#include "engine/services/PartnerAnalytics.h"
#include "engine/services/PublisherAnalytics.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/InterstitialHandler.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/monetisation/RewardedAdButtonBase.h"
#include "game/monetisation/TotalRevenueSaveHandler.h"
#include "support/MonetisationHostFixture.h"
#include "support/SceneManagers.h"
#include "support/StoreFixture.h"

namespace {

using AdIntegration::AdManager;
using engine::services::AdNetwork;
using engine::services::EventLog;

// Creates no AdManager in SetUp, unlike a fixture for one fixed setup: the tests build the
// component they need themselves, so its fields can be set before its first frame.
class AdTablesTest : public testing_support::WorldStoreTest {
 protected:
  void SetUp() override {
    EventLog::Default().ClearMemory();
    host.BindIn(world);
    testing_support::MakeFoundationManagers(world);
  }
  std::size_t Logged(const char* service, const char* event) const {
    return EventLog::Default().Events(service, event).size();
  }
  testing_support::TestMonetisationHost host;
  engine::LogCapture log;
};

// One launch: the manager's first frame, then the steps of a row in order.
struct CountdownStep {
  float seconds;        // game seconds stepped first
  int levelCounter;     // the level counter while they pass
  float timeScale;      // 0: the arena's pause
  bool rewardedBefore;  // a rewarded ad shown before the attempt
  bool attemptShows;    // the attempt after them shows an interstitial
  float counterAfter;   // the countdown after the attempt
};
// The steps of a row run on one manager, so each starts from the countdown the previous one left.
// A minLevel of 0 lets every level counter used here through.
struct CountdownRow {
  const char* name;
  int minLevel;
  std::vector<CountdownStep> steps;
};

TEST_F(AdTablesTest, InterstitialCountdown) {
  // The first row traced: 89 seconds bring 90 down to 1 and the attempt is refused; 1 more lets it
  // through and sets 30; 29 bring that to 1, refused; 1 more shows the second ad. In the second
  // row 100 seconds at counter 1 (level 2, below 3) leave 90 untouched, and the count begins only
  // at counter 2.
  const std::vector<CountdownRow> rows = {
      {"first delay then the interval", 0,
       {{89, 0, 1, false, false, 1}, {1, 0, 1, false, true, 30}, {29, 0, 1, false, false, 1},
        {1, 0, 1, false, true, 30}}},
      {"below the minimum level nothing counts", 3,
       {{100, 1, 1, false, false, 90}, {89, 2, 1, false, false, 1}, {1, 2, 1, false, true, 30}}},
      {"a paused game does not count", 0, {{60, 0, 0, false, false, 90}, {90, 0, 1, false, true, 30}}},
      {"a rewarded ad sets the countdown back", 0,
       {{85, 0, 1, true, false, 30}, {29, 0, 1, false, false, 1}, {1, 0, 1, false, true, 30}}},
      {"a late attempt finds the counter below zero", 0, {{120, 0, 1, false, true, 30}}},
  };
  for (const CountdownRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets its own world and manager, so no countdown carries over. The host and the
    // event log are shared, which is why every step sets the level counter and the log is cleared
    // at the end of the row.
    engine::World w;
    host.BindIn(w);
    testing_support::MakeFoundationManagers(w);
    AdManager* ads = w.Build([&] {
      auto* m = w.CreateObject("AdManager")->AddComponent<AdManager>();
      // Set inside the build callback, so the minimum level is in place before the manager's first
      // frame.
      m->interstitialMinStartingLevel = row.minLevel;
      return m;
    });
    w.Step(1.0f / 60);  // first frame: interval 30, first delay 90
    int shown = 0;
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      const CountdownStep& step = row.steps[i];
      SCOPED_TRACE(i);
      host.levelCounter = step.levelCounter;
      w.clock().timeScale = step.timeScale;
      // Converts seconds to whole frames at 60 per second; the added 0.5 makes the truncating cast
      // round to the nearest, so 89 seconds give 5340 frames.
      w.Run(static_cast<int>(step.seconds * 60 + 0.5f), 1.0f / 60);
      // The pause covers only the step's own seconds; the frames in which the ad closes run at
      // normal speed.
      w.clock().timeScale = 1;
      // Comes before the attempt in the same frame, so the attempt already meets the countdown set
      // back to 30.
      if (step.rewardedBefore) ads->ShowRewarded("category", "source", "item");
      const bool let = ads->ShowInterstitialIfCan(AdManager::LevelCompleteSource);
      EXPECT_EQ(let, step.attemptShows);
      // Adds 1 for each expected ad. The total is compared with the log after the row, so an ad
      // logged at any other moment fails the row too.
      shown += step.attemptShows;
      EXPECT_NEAR(ads->interstitialCounter, step.counterAfter, 0.01f);
      w.Run(2, 1.0f / 60);  // the ad closes
    }
    EXPECT_EQ(static_cast<int>(Logged(AdNetwork::kService, "interstitial_shown")), shown);
    EventLog::Default().ClearMemory();
  }
}

TEST_F(AdTablesTest, TheAdsOffPollHidesTheBannerWithinASecondAndADelayedAttemptWaitsGameTime) {
  AdManager* ads = testing_support::MakeManager<AdManager>(world, "AdManager");
  AdNetwork& network = world.Service<AdNetwork>();
  Step();
  network.LoadBanner(true);
  Step();
  ASSERT_TRUE(network.isBannerShown());
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  // The extra 0.05 leaves room for one full second of the poll to pass.
  StepSeconds(1.05f);
  EXPECT_FALSE(network.isBannerShown());
  // Showing the banner a second time proves that the poll keeps running after it has hidden the
  // banner once.
  network.ShowBanner();  // anyone showing it again
  StepSeconds(1.05f);
  EXPECT_FALSE(network.isBannerShown());

  // Ads must be allowed again and the countdown switched off, so that the delay of 2 seconds is
  // the only thing holding the interstitial back. 1.9 seconds fall short of it, and 0.2 more reach
  // 2.1.
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, false);
  ads->interLoopEnabled = false;
  ads->ShowInterstitialIfCanDelayed(2, AdManager::LevelCompleteSource);
  StepSeconds(1.9f);
  EXPECT_EQ(Logged(AdNetwork::kService, "interstitial_shown"), 0u);
  StepSeconds(0.2f);
  EXPECT_EQ(Logged(AdNetwork::kService, "interstitial_shown"), 1u);
}

// Revenue amounts in order; after each, the milestone thresholds sent by that update.
struct RevenueRow {
  const char* name;
  std::vector<std::pair<double, std::vector<float>>> updates;
};

TEST_F(AdTablesTest, RevenueMilestones) {
  // Serves twice: as the thresholds the milestone table must hold, in order, and as the list
  // expected when one amount passes them all.
  const std::vector<float> all = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.75f, 1.0f, 1.5f,
                                  2.0f,  2.5f, 3.0f,  3.5f, 4.0f,  5.0f, 6.0f, 7.0f, 8.0f,  9.0f, 10.0f};
  // In the first row 1.2 reaches the ten thresholds up to 1.0, and 0.4 more make 1.6, which adds
  // only 1.5. In the third, 0.04 and 0.005 make 0.045, still under 0.05. In the last, 12 sends all
  // 22, so the next 5 has nothing left to send.
  const std::vector<RevenueRow> rows = {
      {"one large amount passes ten, a later one the next",
       {{1.2, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.75f, 1.0f}}, {0.4, {1.5f}}}},
      {"a total equal to a threshold has reached it", {{0.25, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f}}}},
      {"below the first threshold nothing", {{0.04, {}}, {0.005, {}}}},
      // Summed in single precision, five impressions of 0.01 stay just short of 0.05.
      {"small impressions add up in single precision",
       {{0.01, {}}, {0.01, {}}, {0.01, {}}, {0.01, {}}, {0.01, {}}, {0.0001, {0.05f}}, {0.05, {0.1f}}}},
      {"above ten everything once, then nothing", {{12.0, all}, {5.0, {}}}},
  };
  const std::vector<RevenueMilestone> table = TotalRevenueSaveHandler::MilestoneTable();
  // Must stop the test on a mismatch, because the loop below indexes the list of 22 thresholds
  // with the table's positions.
  ASSERT_EQ(table.size(), 22u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].threshold, all[i]);
    EXPECT_EQ(table[i].token.size(), 6u);
    // Tokens have to differ: the saved "already sent" flag is keyed by token, so two milestones
    // sharing one would also share the flag.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(table[i].token, table[j].token);
  }
  // The logged event name is the milestone's token; turning it back into a threshold lets the
  // expected lists be written as amounts.
  auto thresholdOf = [&](const std::string& token) { return TotalRevenueSaveHandler::GetKeyFromValue(table, token); };

  for (const RevenueRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one store, so the total and every per-token flag are reset before the row's
    // handler is created; otherwise milestones sent in an earlier row would not be sent again.
    SaveManager::SaveValue(Keys::TOTAL_REVENUE, 0.0f);  // a fresh install
    for (const RevenueMilestone& m : table)
      SaveManager::SaveValue(std::string(Keys::REVENUE_TRACKED_BEFORE_WITH_TOKEN) + m.token, false);
    auto* handler = world.CreateObject("Revenue")->AddComponent<TotalRevenueSaveHandler>();
    float expectedTotal = 0;
    for (const auto& [revenue, sent] : row.updates) {
      SCOPED_TRACE(revenue);
      EventLog::Default().ClearMemory();
      handler->UpdateTotalRevenue(revenue);
      // Each amount is narrowed to float before it is added, to follow the single-precision sum
      // the handler stores. Adding in double could land on the other side of a threshold.
      expectedTotal += static_cast<float>(revenue);
      std::vector<float> got;
      // Only the attribution service's events are milestones; the rest of the log is passed over.
      // The comparison below also checks their order.
      for (const auto& e : EventLog::Default().Events())
        if (e.service == engine::services::AttributionService::kService) got.push_back(thresholdOf(e.event));
      EXPECT_EQ(got, sent);
      EXPECT_FLOAT_EQ(SaveManager::LoadValue(Keys::TOTAL_REVENUE, 0.0f), expectedTotal);
      // Sending nothing is not enough for the message to be expected: after 12 and then 5 nothing
      // is sent either, but the total of 17 is far above the first threshold.
      if (sent.empty() && expectedTotal < 0.05f) {
        EXPECT_TRUE(log.Contains("Revenue token is not valid."));
      }
    }
    // The handler is removed and a frame run before the next row adds its own.
    world.Destroy(&handler->gameObject());
    Step();
  }
}

TEST_F(AdTablesTest, EveryPaidImpressionCountsTowardsTheMilestones) {
  // The handler is never called directly here; the amounts must reach it through the network's
  // impressions.
  world.CreateObject("Revenue")->AddComponent<TotalRevenueSaveHandler>();
  AdNetwork& network = world.Service<AdNetwork>();
  engine::services::AdNetworkSettings settings;
  // One interstitial and one banner at 0.03 each make 0.06. Either alone stays under the first
  // threshold of 0.05, so the first token's flag proves that both were counted.
  settings.revenuePerImpression = 0.03;
  network.Configure(settings);
  network.ShowInterstitial("LevelComplete");
  Step(2);
  network.LoadBanner(true);
  Step(2);
  EXPECT_FLOAT_EQ(SaveManager::LoadValue(Keys::TOTAL_REVENUE, 0.0f), 0.06f);
  EXPECT_TRUE(SaveManager::LoadValue(
      std::string(Keys::REVENUE_TRACKED_BEFORE_WITH_TOKEN) + TotalRevenueSaveHandler::MilestoneTable()[0].token,
      false));
}

// Empty overrides make the base usable as a plain component; the test reads only its price.
class PricedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  void OnRewardedFinished() override {}
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

TEST_F(AdTablesTest, TicketPricesOfThePlacements) {
  using T = AdIntegration::SkipItRemoteType;
  SkipItConfigArenaUpdate remote;
  remote.runnerMultiplierTicketCount = 5;
  remote.incrementalUpgradeTicketCount = 0;  // unset remotely
  remote.runnerBambooUPgradeOfferTicketCount = 4;
  remote.arenaReviveTicketCount = -3;
  remote.arenaMultiplierTicketCount = 7;
  struct Row {
    T type;
    int price;
  };
  // Positive counts pass through as 5, 4 and 7. Zero and the negative -3 both give the fallback of
  // 2, and the last four placements, left untouched in the config above, give 2 as well.
  const Row rows[] = {{T::RunnerMultiplierTicketCount, 5},
                      {T::IncrementalUpgradeTicketCount, 2},
                      {T::RunnerBambooUpgradeOfferTicketCount, 4},
                      {T::ArenaReviveTicketCount, 2},
                      {T::ArenaMultiplierTicketCount, 7},
                      {T::DamageAuraTicketCount, 2},
                      {T::RotateSpeedAuraTicketCount, 2},
                      {T::LengthAuraTicketCount, 2},
                      {T::OrbitalOrbTicketCount, 2}};
  for (const Row& row : rows)
    EXPECT_EQ(AdIntegration::RemoteSkipItPriceTransmitter::PriceOf(row.type, remote), row.price)
        << static_cast<int>(row.type);
  // A value outside the placements throws instead of falling back to 2.
  EXPECT_THROW(AdIntegration::RemoteSkipItPriceTransmitter::PriceOf(static_cast<T>(17), remote), std::out_of_range);

  // On creation every listed button takes the price of the placement.
  RemoteConfigData::I()->skipItConfigArenaUpdate.value = remote;
  PricedButton* a = world.CreateObject("A")->AddComponent<PricedButton>();
  PricedButton* b = world.CreateObject("B")->AddComponent<PricedButton>();
  // The placement and the button list are filled in inside the build callback. No frame is stepped
  // afterwards, so both prices must be set by the time Build returns.
  world.Build([&] {
    auto* t = world.CreateObject("Prices")->AddComponent<AdIntegration::RemoteSkipItPriceTransmitter>();
    t->skipItRemoteType = T::ArenaMultiplierTicketCount;
    t->rwButtonsToSet = {a, b};
    return t;
  });
  EXPECT_EQ(a->currentRwSkipItPrice, 7);
  EXPECT_EQ(b->currentRwSkipItPrice, 7);
}

TEST_F(AdTablesTest, PseudoLevelsEveryNinetySecondsNumberedAcrossLaunches) {
  // Each pass builds a new world on the same store, which stands for a restart: the saved number
  // carries on, so the first launch reports level 1 and the second level 2.
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    EventLog::Default().ClearMemory();
    engine::World w;
    host.BindIn(w);
    testing_support::MakeFoundationManagers(w);
    w.Build([&] {
      auto* h = w.CreateObject("InterstitialHandler")->AddComponent<InterstitialHandler>();
      h->interstitialLogic = InterLogic::IncrementalLoop;
      return h;
    });
    // 89.5 seconds are 5370 frames, just short of the 90-second mark; 60 more frames reach 90.5,
    // so exactly one pseudo level is completed.
    w.Run(static_cast<int>(89.5f * 60), 1.0f / 60);
    EXPECT_EQ(Logged("publisher", "level_completed"), 0u);
    w.Run(60, 1.0f / 60);
    auto completed = EventLog::Default().Events("publisher", "level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].level, launch + 1);
    EXPECT_EQ(Logged("publisher", "level_started"), 1u);
    EXPECT_EQ(SaveManager::LoadValue(Keys::INTER_LEVEL_NO, 0), launch + 1);
    EXPECT_TRUE(log.Contains("Inter has been shown! EventNo: " + std::to_string(launch + 1)));
  }
}

}  // namespace
