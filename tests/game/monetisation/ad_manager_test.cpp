/*
 * Checks when AdManager lets an interstitial through and when the banner is up, by stepping a
 * small world through game seconds. A test changes a manager field, a saved key, the host's level
 * counter or the network's readiness, then reads the effect from the return value, the countdown
 * and the event log. SetUp binds the host and creates the foundation managers before the
 * AdManager, and runs one frame so that the countdown holds its starting values. The event log is
 * reached through a shared default instance, so it is cleared first and the counts begin at zero.
 */
#include "game/monetisation/AdManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/EventLog.h"
#include "engine/services/PublisherAnalytics.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "support/MonetisationHostFixture.h"
#include "support/SceneManagers.h"
#include "support/StoreFixture.h"

namespace {

using AdIntegration::AdManager;
using engine::services::AdNetwork;
using engine::services::EventLog;

class AdManagerTest : public testing_support::WorldStoreTest {
 protected:
  void SetUp() override {
    EventLog::Default().ClearMemory();
    host.BindIn(world);
    testing_support::MakeFoundationManagers(world);
    ads = testing_support::MakeManager<AdManager>(world, "AdManager");
    Step();  // first frame: interval 30, first delay 90
  }

  AdNetwork& network() { return world.Service<AdNetwork>(); }
  // True means the gates let the attempt through, not that an ad appeared: with nothing loaded it
  // is still true. Shown() gives the real number, counted from the log.
  bool Attempt() { return ads->ShowInterstitialIfCan(AdManager::LevelCompleteSource); }
  std::size_t Shown() const {
    return EventLog::Default().Events(AdNetwork::kService, "interstitial_shown").size();
  }
  std::vector<engine::services::LoggedEvent> NotReadyEvents() const {
    return EventLog::Default().Events(engine::services::PublisherAnalytics::kService, "ad_is_not_ready");
  }

  testing_support::TestMonetisationHost host;
  AdManager* ads = nullptr;
  engine::LogCapture log;
};

TEST_F(AdManagerTest, FirstInterstitialAfterNinetyCountedSecondsThenEveryThirty) {
  EXPECT_FLOAT_EQ(ads->interShowInterval, 30);
  // 89 of the 90 seconds leave about 1 on the countdown, so the attempt is refused; another 1.5
  // carry it past zero with some margin.
  StepSeconds(89);
  EXPECT_FALSE(Attempt());
  EXPECT_TRUE(log.Contains("Inter can not be shown"));
  StepSeconds(1.5f);
  EXPECT_TRUE(Attempt());
  EXPECT_EQ(Shown(), 1u);
  EXPECT_FLOAT_EQ(ads->interstitialCounter, 30);

  StepSeconds(29);
  EXPECT_FALSE(Attempt());
  StepSeconds(1.5f);
  EXPECT_TRUE(Attempt());
  EXPECT_EQ(Shown(), 2u);

  auto shown = EventLog::Default().Events(AdNetwork::kService, "interstitial_shown");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(std::get<std::string>(shown[0].params.at(0).value), "LevelComplete");
}

TEST_F(AdManagerTest, AShownInterstitialIsCountedStoredAndLightsTheNoAdsButton) {
  // With the loop off the 90 seconds still on the countdown do not matter, so the attempt shows
  // right after the first frame.
  ads->interLoopEnabled = false;
  EXPECT_TRUE(Attempt());
  EXPECT_EQ(SaveManager::I()->watchedInterCount, 1);
  // The count is checked in the live SaveManager and again through the store, where a key that was
  // not written would give the fallback 0.
  EXPECT_EQ(SaveManager::LoadValue(Keys::WATCHED_INTER_COUNT_SAVE_KEY, 0), 1);
  EXPECT_TRUE(SaveManager::LoadValue(Keys::IS_VERY_FIRST_INTER_SHOWN, false));
  EXPECT_TRUE(host.noAdsButtonShown);
  EXPECT_EQ(EventLog::Default().Events("social", "Watched 1 Fullscreen Video").size(), 1u);
}

TEST_F(AdManagerTest, BelowTheMinimumLevelTheCountdownStandsStill) {
  ads->interstitialMinStartingLevel = 3;
  host.levelCounter = 1;  // level 2
  // 100 seconds would use up the whole first delay of 90 if the countdown ran.
  StepSeconds(100);
  EXPECT_FALSE(Attempt());
  // The message prints the 0-based counter, while the gate compares counter + 1: counter 1 is
  // level 2 and refused, counter 2 is level 3 and passes.
  EXPECT_TRUE(log.Contains("skipping interstitial as Level 1 < 3"));
  EXPECT_FLOAT_EQ(ads->interstitialCounter, 90);

  host.levelCounter = 2;  // level 3: the gate opens and the full first delay is still to run
  StepSeconds(89);
  EXPECT_FALSE(Attempt());
  StepSeconds(1.5f);
  EXPECT_TRUE(Attempt());

  // With this switch off the minimum of 3 is ignored, even at counter 0.
  ads->interstitialStartingLevelEnabled = false;
  host.levelCounter = 0;
  EXPECT_TRUE(ads->ShouldInterCountStart());
}

TEST_F(AdManagerTest, ARewardedAdSetsTheCountdownBackAndAPausedGameDoesNotCount) {
  // 85 seconds leave about 5; the rewarded ad lifts that to the interval of 30, not to the first
  // delay of 90.
  StepSeconds(85);
  ads->ShowRewarded("category", "source", "itemId");
  EXPECT_FLOAT_EQ(ads->interstitialCounter, 30);
  world.clock().timeScale = 0;
  StepSeconds(60);
  EXPECT_FLOAT_EQ(ads->interstitialCounter, 30);
}

TEST_F(AdManagerTest, WithTheLoopOffEveryAttemptPastTheGateShows) {
  ads->interLoopEnabled = false;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Attempt());
    Step();  // the ad closes
  }
  EXPECT_EQ(Shown(), 3u);
}

TEST_F(AdManagerTest, NoInterstitialLoadedIsReportedOnEveryAttemptAndRetriedAtOnce) {
  network().SetInterstitialReady(false);
  StepSeconds(91);
  EXPECT_TRUE(Attempt());  // the gates let it through; nothing could be shown
  EXPECT_EQ(Shown(), 0u);
  host.levelCounter = 4;
  ads->interstitialMinStartingLevel = 9;
  EXPECT_FALSE(Attempt());  // gate closed: reported all the same

  auto notReady = NotReadyEvents();
  ASSERT_EQ(notReady.size(), 2u);
  EXPECT_EQ(notReady[0].level, 0);  // the 0-based counter
  EXPECT_EQ(notReady[1].level, 4);
  EXPECT_EQ(notReady[0].params.at(0).key, "Ad_type");
  EXPECT_EQ(std::get<std::string>(notReady[0].params.at(0).value), "Interstitial");

  ads->interstitialMinStartingLevel = 0;
  network().SetInterstitialReady(true);
  EXPECT_LE(ads->interstitialCounter, 0);  // never reset by the failed attempt
  EXPECT_TRUE(Attempt());
  EXPECT_EQ(NotReadyEvents().size(), 2u);
}

TEST_F(AdManagerTest, AdsOffStopsInterstitialsStoredOrForThisLaunch) {
  ads->interLoopEnabled = false;
  // The saved flag is read at the attempt itself, so setting and clearing it takes effect without
  // a new manager.
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  EXPECT_FALSE(Attempt());
  EXPECT_TRUE(log.Contains("No ads bought, inter passed."));
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, false);
  EXPECT_TRUE(Attempt());

  // This path blocks ads through the running manager alone: the saved key is still false at the
  // end.
  ads->OnNoAdsPurchased();
  EXPECT_FALSE(Attempt());
  EXPECT_FLOAT_EQ(ads->interstitialCounter, 10000);
  StepSeconds(5);
  EXPECT_FLOAT_EQ(ads->interstitialCounter, 10000);  // the countdown is stopped for good
  EXPECT_FALSE(SaveManager::LoadValue(Keys::NO_ADS_PURCHASED, false));
}

TEST_F(AdManagerTest, BannerFollowsTheServiceAndTheAdsOffFlag) {
  network().Initialize();
  Step();  // initialised: a banner is loaded and shows itself
  Step();
  EXPECT_TRUE(network().isBannerShown());
  EXPECT_TRUE(ads->isBannerShown);

  ads->DisableBanner();
  EXPECT_FALSE(network().isBannerShown());
  EXPECT_FALSE(ads->isBannerShown);
  ads->EnabledBanner();
  EXPECT_TRUE(network().isBannerShown());

  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  ads->OnBrenxoBannerLoaded();
  EXPECT_FALSE(network().isBannerShown());
  EXPECT_TRUE(log.Contains("Banner disabled: + OnBrenxoBannerLoaded"));
}

TEST_F(AdManagerTest, AManagerStartedWithAdsOffLoadsNoBanner) {
  // The flag is saved before the network initialises, so initialisation must not lead to a banner
  // request at all, not merely to a hidden banner.
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  network().Initialize();
  StepSeconds(1);
  EXPECT_TRUE(EventLog::Default().Events(AdNetwork::kService, "banner_load").empty());
  EXPECT_FALSE(network().isBannerShown());
}

}  // namespace
