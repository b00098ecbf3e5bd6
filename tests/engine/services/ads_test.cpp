/*
 * Drives a simulated ad network frame by frame and compares what its listeners hear with what the
 * default event log keeps. A test fills in an AdNetworkSettings, hands it to Network(), adds
 * callbacks, asks for ads and then moves the world on with Step or StepSeconds. Rewarded results
 * and the initialisation answer come out of those steps, not out of the call that asked. The log
 * is shared by the whole process, so the fixture empties it first and the tests can count exact
 * numbers of lines.
 */
#include "engine/services/Ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "support/StoreFixture.h"
#include "support/WorldFixture.h"

namespace {

using engine::services::AdNetwork;
using engine::services::AdNetworkSettings;
using engine::services::EventLog;
using engine::services::RewardedAdResult;

TEST(AdNetworkSettingsTest, ParsesTheCommandLineForm) {
  std::string error;
  auto s = AdNetworkSettings::Parse(
      "interstitial=none, rewarded=ready,result=skipped,revenue=0.25,seconds=3,banner=none", error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->interstitialReady);
  EXPECT_TRUE(s->rewardedReady);
  EXPECT_FALSE(s->bannerReady);
  EXPECT_EQ(s->rewardedResult, RewardedAdResult::Skipped);
  EXPECT_DOUBLE_EQ(s->revenuePerImpression, 0.25);
  EXPECT_FLOAT_EQ(s->adSeconds, 3);

  auto defaults = AdNetworkSettings::Parse("", error);
  ASSERT_TRUE(defaults);
  EXPECT_TRUE(defaults->interstitialReady);
  EXPECT_EQ(defaults->rewardedResult, RewardedAdResult::Finished);

  auto window = AdNetworkSettings::Parse("click=yes,reload=4,result=never", error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->clickInterstitials);
  EXPECT_FLOAT_EQ(window->reloadSeconds, 4);
  // `never` is not a RewardedAdResult: it sets a separate flag, and the ad runs with its answer
  // lost.
  EXPECT_TRUE(window->rewardedResultLost);
  EXPECT_FALSE(window->adSecondsSet);  // the window chooses how long its ads stay up
  EXPECT_TRUE(s->adSecondsSet);

  // Unknown words, negative numbers, text in place of a number, a key without `=`, an unknown key,
  // nan and a number too large for a double are all refused. `rewarded=yes` fails although
  // `click=yes` parses, because the words allowed depend on the key.
  for (const char* bad : {"click=maybe", "reload=-2", "result=won", "revenue=-1", "seconds=x", "interstitial", "colour=red",
                          "revenue=nan", "revenue=1e999", "rewarded=yes"}) {
    // Cleared so that a message left by the previous input can't satisfy the check that this one
    // was explained.
    error.clear();
    EXPECT_FALSE(AdNetworkSettings::Parse(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

class AdNetworkTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { EventLog::Default().ClearMemory(); }
  // Service returns the same instance for a world each time, so a second call in one test
  // reconfigures the network already in use, with its listeners still attached.
  AdNetwork& Network(const AdNetworkSettings& settings) {
    AdNetwork& ads = world.Service<AdNetwork>();
    ads.Configure(settings);
    return ads;
  }
  // Returns one copy of the name per matching entry; the tests use just its size, as a count.
  std::vector<std::string> Logged(const std::string& event) const {
    std::vector<std::string> out;
    for (auto& e : EventLog::Default().Events(AdNetwork::kService, event)) out.push_back(e.event);
    return out;
  }
};

TEST_F(AdNetworkTest, RewardedResultArrivesWhenTheAdClosesOnRealTime) {
  // The three rounds share one world and one network, so each has to undo what it changed before
  // the next begins.
  for (RewardedAdResult expected :
       {RewardedAdResult::Finished, RewardedAdResult::Skipped, RewardedAdResult::Failed}) {
    SCOPED_TRACE(engine::services::RewardedAdResultName(expected));
    AdNetworkSettings settings;
    settings.rewardedResult = expected;
    settings.adSeconds = 2;
    AdNetwork& ads = Network(settings);
    std::vector<RewardedAdResult> results;
    auto id = ads.onRewardedResult.Add([&](RewardedAdResult r, AdNetwork::RequestId) { results.push_back(r); });

    ads.ShowRewarded("category", "source", "itemId");
    EXPECT_TRUE(results.empty());  // never inside the call
    EXPECT_TRUE(ads.isShowingAd());
    world.clock().timeScale = 0;  // a paused game still watches the ad to its end
    // 1.9 s of a 2 s ad leaves about 0.1 s. The next 0.2 s brings the total to 2.1 s, past the
    // end, and the result is delivered.
    StepSeconds(1.9f);
    EXPECT_TRUE(results.empty());
    EXPECT_NEAR(ads.secondsLeftOnScreen(), 0.1f, 0.02f);
    StepSeconds(0.2f);
    EXPECT_EQ(results, std::vector{expected});
    EXPECT_FALSE(ads.isShowingAd());
    world.clock().timeScale = 1;
    // The callback holds a reference to this round's `results`, which dies at the closing brace;
    // left attached, it would write to a dead vector in the next round.
    ads.onRewardedResult.Remove(id);
  }
}

TEST_F(AdNetworkTest, WhatARewardSavesIsOneCommit) {
  testing_support::ScopedDefaultStore saves;
  AdNetworkSettings settings;
  settings.adSeconds = 1;
  AdNetwork& ads = Network(settings);
  // Starts as true, so a callback that never runs fails the test instead of passing it unnoticed.
  bool seenHalfway = true;
  auto id = ads.onRewardedResult.Add([&](RewardedAdResult, AdNetwork::RequestId) {
    saves.store().SaveInt("paid", 1);
    // Another reader of the file (the next launch after a kill here) sees none of it yet.
    seenHalfway = engine::KeyedStore::Open(saves.dir())->HasKey("paid");
    saves.store().SaveInt("granted", 1);
  });
  ads.ShowRewarded("category", "source", "itemId");
  StepSeconds(1.1f);
  EXPECT_FALSE(seenHalfway);
  // Opened afresh to read what reached the file, not what the default store holds in memory. Both
  // keys are there once the callbacks have returned.
  auto after = engine::KeyedStore::Open(saves.dir());
  EXPECT_TRUE(after->HasKey("paid") && after->HasKey("granted"));
  ads.onRewardedResult.Remove(id);
}

TEST_F(AdNetworkTest, UnavailableOrBusyRewardedFailsAndInterstitialsNeedToBeReady) {
  AdNetworkSettings settings;
  settings.adSeconds = 1;
  settings.interstitialReady = false;
  settings.rewardedReady = false;
  AdNetwork& ads = Network(settings);
  std::vector<RewardedAdResult> results;
  ads.onRewardedResult.Add([&](RewardedAdResult r, AdNetwork::RequestId) { results.push_back(r); });

  // With no ad ready the request is still answered, with Failed, at the next step. The
  // interstitial below is merely not shown and logged as failed.
  ads.ShowRewarded("c", "s", "a");
  Step();
  EXPECT_EQ(results, std::vector{RewardedAdResult::Failed});
  ads.ShowInterstitial("LevelComplete");
  EXPECT_FALSE(ads.isShowingAd());

  std::vector<std::string> loaded;
  ads.onRewardedLoaded.Add([&](const std::string& unit) { loaded.push_back(unit); });
  // Both kinds become ready, but `loaded` gets a single entry: this event speaks for the rewarded
  // unit alone.
  ads.SetInterstitialReady(true);
  ads.SetRewardedReady(true);
  Step();
  EXPECT_EQ(loaded, std::vector<std::string>{AdNetwork::kRewardedUnit});

  // The interstitial takes the screen as soon as it is asked for, so the rewarded request in the
  // same frame finds it busy and fails.
  ads.ShowInterstitial("LevelComplete");
  ads.ShowRewarded("c", "s", "b");  // one full-screen ad at a time
  Step();
  EXPECT_EQ(results, (std::vector{RewardedAdResult::Failed, RewardedAdResult::Failed}));
  EXPECT_EQ(ads.adOnScreen(), AdNetwork::kInterstitialUnit);
  StepSeconds(1);
  EXPECT_FALSE(ads.isShowingAd());
  // One interstitial was shown and one refused as not ready. The two rewarded failures have
  // different causes: not ready, then screen busy.
  EXPECT_EQ(Logged("interstitial_shown").size(), 1u);
  EXPECT_EQ(Logged("interstitial_show_failed").size(), 1u);
  EXPECT_EQ(Logged("rewarded_show_failed").size(), 2u);
}

TEST_F(AdNetworkTest, EveryImpressionIsPaidAndLogged) {
  AdNetworkSettings settings;
  settings.revenuePerImpression = 0.05;
  // The ad length keeps its default, which a single Step outlasts; otherwise the rewarded request
  // below would be refused while the interstitial was up.
  AdNetwork& ads = Network(settings);
  std::vector<std::pair<std::string, double>> paid;
  ads.onRevenuePaid.Add([&](const std::string& unit, double revenue) { paid.push_back({unit, revenue}); });

  ads.ShowInterstitial("LevelComplete");
  Step();
  ads.ShowRewarded("c", "s", "a");
  Step();
  // With true the banner shows itself once loaded, which is the first banner payment. The second
  // comes from ShowBanner after a hide, so four payments are expected in all.
  ads.LoadBanner(true);
  Step();
  ads.ShowBanner();  // already shown: no second impression
  ads.HideBanner();
  // Hiding a hidden banner does nothing, hence the single banner_hidden line at the end.
  ads.HideBanner();
  ads.ShowBanner();
  const std::vector<std::pair<std::string, double>> expected = {
      {"interstitial", 0.05}, {"rewarded", 0.05}, {"banner", 0.05}, {"banner", 0.05}};
  EXPECT_EQ(paid, expected);
  auto revenueLines = EventLog::Default().Events(AdNetwork::kService, "ad_revenue_paid");
  ASSERT_EQ(revenueLines.size(), 4u);
  // The amount must be written in its short form, not with the trailing digits of the nearest
  // double.
  EXPECT_EQ(EventLog::ToJsonLine(revenueLines[0]).find("\"revenue\":0.05") != std::string::npos, true);
  EXPECT_EQ(Logged("banner_hidden").size(), 1u);
  EXPECT_TRUE(ads.isBannerShown());
}

TEST_F(AdNetworkTest, ABannerWithoutFillNeverShowsAndInitialisationAnswersLater) {
  AdNetworkSettings settings;
  settings.bannerReady = false;
  AdNetwork& ads = Network(settings);
  int initialised = 0;
  ads.onInitialized.Add([&] { ++initialised; });
  ads.Initialize();
  EXPECT_EQ(initialised, 0);
  // Neither the load that asks to be shown nor an explicit ShowBanner brings up a banner that has
  // no fill.
  ads.LoadBanner(true);
  ads.ShowBanner();
  Step();
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(ads.isInitialized());
  EXPECT_FALSE(ads.isBannerShown());
}

TEST_F(AdNetworkTest, EachRewardedResultNamesItsRequestAndALostOneNeverArrives) {
  AdNetworkSettings settings;
  settings.adSeconds = 1;
  AdNetwork& ads = Network(settings);
  std::vector<std::pair<RewardedAdResult, AdNetwork::RequestId>> answers;
  ads.onRewardedResult.Add([&](RewardedAdResult r, AdNetwork::RequestId id) { answers.push_back({r, id}); });

  const AdNetwork::RequestId first = ads.ShowRewarded("c", "s", "first");
  const AdNetwork::RequestId refused = ads.ShowRewarded("c", "s", "second");  // the first is still up
  EXPECT_NE(first, refused);
  StepSeconds(1.1f);
  // Answers come in the order they fall due, not in the order of asking: the refusal is immediate
  // news, while the first ad must run its second to the end. The id tells them apart.
  const std::vector<std::pair<RewardedAdResult, AdNetwork::RequestId>> expected = {
      {RewardedAdResult::Failed, refused}, {RewardedAdResult::Finished, first}};
  EXPECT_EQ(answers, expected);

  // From here the ad still plays and leaves the screen, but `answers` stays at two entries and the
  // log line is the one trace of the loss.
  ads.LoseRewardedResults();
  ads.ShowRewarded("c", "s", "lost");
  StepSeconds(2);
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_FALSE(ads.isShowingAd());
  EXPECT_EQ(Logged("rewarded_result_lost").size(), 1u);
}

TEST_F(AdNetworkTest, AClickReachesOnlyAnInterstitialOnScreenAndOnlyOnce) {
  AdNetworkSettings settings;
  settings.adSeconds = 2;
  AdNetwork& ads = Network(settings);
  int clicked = 0, displayed = 0;
  ads.onInterstitialClicked.Add([&](const std::string&) { ++clicked; });
  ads.onInterstitialDisplayed.Add([&](const std::string&) { ++displayed; });
  ads.ClickAd();  // nothing on screen
  ads.ShowRewarded("c", "s", "a");
  Step();
  ads.ClickAd();  // a rewarded ad
  // The rewarded ad lasts 2 s and must be gone before an interstitial can be shown.
  StepSeconds(2.1f);
  ads.ShowInterstitial("LevelComplete");
  Step();
  ads.ClickAd();
  ads.ClickAd();
  EXPECT_EQ(displayed, 1);
  EXPECT_EQ(clicked, 1);

  settings.clickInterstitials = true;  // the headless viewer clicks every interstitial
  // Lets the clicked interstitial close first. The count then goes from 1 to 2 without a call to
  // ClickAd.
  StepSeconds(2.1f);
  ads.Configure(settings);
  ads.ShowInterstitial("LevelComplete");
  Step();
  EXPECT_EQ(clicked, 2);
  EXPECT_EQ(Logged("interstitial_clicked").size(), 2u);
}

TEST_F(AdNetworkTest, AKindThatReloadsIsNotReadyUntilItsNextAdLoaded) {
  AdNetworkSettings settings;
  settings.adSeconds = 1;
  settings.reloadSeconds = 3;
  AdNetwork& ads = Network(settings);
  std::vector<std::string> loaded;
  ads.onRewardedLoaded.Add([&](const std::string& unit) { loaded.push_back(unit); });
  ads.ShowRewarded("c", "s", "a");
  // Showing an ad uses up its own kind at once; the interstitial keeps its separate readiness.
  EXPECT_FALSE(ads.IsRewardedAvailable());
  EXPECT_TRUE(ads.IsInterstitialReady());
  StepSeconds(3.9f);  // closed after 1 s, loading for 3 more
  EXPECT_FALSE(ads.IsRewardedAvailable());
  // 3.9 s plus 0.2 s makes 4.1 s, just past the 1 s on screen and 3 s of loading, and the loaded
  // event fires once.
  StepSeconds(0.2f);
  EXPECT_TRUE(ads.IsRewardedAvailable());
  EXPECT_EQ(loaded, std::vector<std::string>{AdNetwork::kRewardedUnit});
}

}  // namespace
