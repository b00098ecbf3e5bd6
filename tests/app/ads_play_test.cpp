// The real game played headless from an input script, with a rewarded button of the test's
// own on the start screen: the first interstitial comes after the first delay, and the
// button's reward is paid once by a rewarded ad and once by SkipIt tickets.
#include <gtest/gtest.h>

#include <string>

#include "BundleOffersOff.h"
#include "StoreFixture.h"
#include "app/Options.h"
#include "app/Session.h"
#include "engine/services/EventLog.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/RewardedAdButtonBase.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

namespace {

// Pays 100 coins.
class CoinRewardButton : public AdIntegration::RewardedAdButtonBase {
 public:
  void OnRewardedFinished() override { RewardTarget(CurrencySystem::CurrencyManager::Find(), "coins").IncreaseCoin(100); }
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

TEST(AdsPlayTest, AnInterstitialAfterTheFirstDelayAndARewardPaidByAnAdAndByTickets) {
  testing_support::TempDir dir;
  app::Options options;
  options.headless = true;
  options.dataDir = dir.path().string() + "/data";
  testing_support::ServeNoBundleOffers(options.dataDir);  // no bundle pop-up over the script's button
  options.seed = 7;
  options.input = std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/ads_rewarded_and_interstitial.json";
  std::string error;
  options.ads = engine::services::AdNetworkSettings::Parse("seconds=1,click=yes", error);
  ASSERT_TRUE(options.ads) << error;

  app::Session run(options);
  int exitCode = 0;
  ASSERT_TRUE(run.Start(exitCode));
  engine::World& world = run.world();
  // Placed beside the shop button once the game scene stands.
  auto addButton = [&]() -> CoinRewardButton* {
    ViewManager* views = ViewManager::Find();
    auto* menuView = views ? views->GetView<MainMenuButtonsView>() : nullptr;
    if (!menuView) return nullptr;
    return world.Build([&] {
      auto* canvasButton = ui_build::Button(world, "TestRewardButton", &menuView->gameObject(),
                                            ui_build::Place::At({0.5f, 0.5f}, {-260, 0}, {420, 150}), "FREE",
                                            ui_build::kBlue);
      auto* b = canvasButton->gameObject().AddComponent<CoinRewardButton>();
      b->rwID = "testCoins";
      return b;
    });
  };
  CoinRewardButton* button = nullptr;
  CurrencySystem::CurrencyManager* currencies = nullptr;

  float coinsBefore = 0;
  for (long frame = 0; frame < 101 * 60; ++frame) {
    ASSERT_TRUE(run.BeforeStep()) << "at frame " << frame;
    world.Step(1.0f / 60);
    if (!button && world.activeScene().buildIndex() == 2) button = addButton();
    if (!currencies) currencies = CurrencySystem::CurrencyManager::Find();
    ASSERT_TRUE(frame < 5 * 60 || (button && currencies)) << "no game scene after five seconds";
    if (frame == 96 * 60) {
      coinsBefore = currencies->GetCurrentCoinAmount();
      currencies->SetSkipIt(0);  // the first press finds no ticket: the ad road
    }
    if (frame == 99 * 60) currencies->SetSkipIt(3);  // the price: the ticket road
  }
  EXPECT_FLOAT_EQ(currencies->GetCurrentCoinAmount(), coinsBefore + 200);
  EXPECT_FLOAT_EQ(currencies->GetCurrentSkipItAmount(), 0);
  EXPECT_EQ(button->skipItUsingCount, 1);
  EXPECT_EQ(run.Finish(0), 0);

  double interstitialAt = -1, clickedAt = -1, rewardedAt = -1;
  int interstitials = 0, rewardedShown = 0, claims = 0, clicks = 0, paid = 0;
  for (const auto& e : engine::services::EventLog::ReadFile(options.dataDir + "/events.jsonl")) {
    if (e.event == "interstitial_shown" && interstitials++ == 0) interstitialAt = e.t;
    if (e.event == "interstitial_clicked") clickedAt = e.t;
    if (e.event == "rewarded_shown" && rewardedShown++ == 0) rewardedAt = e.t;
    claims += e.event == "skip_it_claim";
    clicks += e.event == "rewarded_clicked";
    paid += e.event == "ad_revenue_paid";
  }
  EXPECT_EQ(interstitials, 1);
  EXPECT_GE(interstitialAt, 90.0);  // not before the first delay
  EXPECT_GE(clickedAt, interstitialAt);
  EXPECT_EQ(rewardedShown, 1);
  EXPECT_GT(rewardedAt, interstitialAt);
  EXPECT_EQ(clicks, 1);  // the ad road
  EXPECT_EQ(claims, 1);  // the ticket road
  EXPECT_GE(paid, 2);
}

}  // namespace
