/*
 * Presses a small counting button against a test host and the ad network service, and checks who
 * gets the reward, what it costs and what is logged. A press is paid either at once, with tickets
 * from host.tickets, or by an ad whose result arrives on a later Step, so the ad tests step before
 * they read the counters. The fixture starts without tickets, and a test that wants the ticket
 * path sets the balance itself. The event log is cleared before each test, which is what lets the
 * tests compare exact event counts. The last tests cover rewards that are replayed after a trip to
 * the hub.
 */
#include "game/monetisation/RewardedAdButtonBase.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/EventLog.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "support/MonetisationHostFixture.h"
#include "support/SceneManagers.h"
#include "support/StoreFixture.h"

namespace {

using AdIntegration::RewardedAdButtonBase;
using AdIntegration::SkipItButtonInteractType;
using engine::services::AdNetwork;
using engine::services::EventLog;
using engine::services::RewardedAdResult;

// Counts the answers the base class gives, so a test sees which one ran and how often. Reward,
// skipped and failed exclude each other for one ad, while callbacks rises along with each of the
// three.
class CountingRewardButton : public RewardedAdButtonBase {
 public:
  int rewards = 0, skipped = 0, failed = 0, callbacks = 0;
  // Makes OnRewardedFinished throw before it counts, so a broken reward leaves rewards unchanged.
  bool throwOnReward = false;
  int* target = &rewards;  // what the reward raises; null: the target is gone
  void OnRewardedFinished() override {
    if (throwOnReward) throw std::runtime_error("reward broke");
    // A null target has to end like a throw: the ticket test below sets it to null and expects the
    // tickets back.
    ++RewardTarget(target, "the counter");
  }
  void OnRewardedSkipped() override { ++skipped; }
  void OnRewardedFailed() override { ++failed; }
  void OnRewardedCallback() override { ++callbacks; }
};

class RewardedButtonTest : public testing_support::WorldStoreTest {
 protected:
  void SetUp() override {
    EventLog::Default().ClearMemory();
    // Zero tickets cannot pay the starting price of 3, so a plain press goes to an ad until a test
    // hands out tickets.
    host.tickets = 0;
    host.BindIn(world);
    testing_support::MakeFoundationManagers(world);
    testing_support::MakeManager<AdIntegration::AdManager>(world, "AdManager");
    button = MakeButton("rwTest");
  }

  // The id is set inside the Build callback, so the button already has it when it is set up. With
  // an empty id the button logs a complaint and makes up an id that contains its class name.
  CountingRewardButton* MakeButton(const char* id) {
    return world.Build([&] {
      auto* b = world.CreateObject(std::string("Button ") + id)->AddComponent<CountingRewardButton>();
      b->rwID = id;
      return b;
    });
  }
  AdNetwork& network() { return world.Service<AdNetwork>(); }
  std::size_t Logged(const char* service, const char* event) const {
    return EventLog::Default().Events(service, event).size();
  }

  testing_support::TestMonetisationHost host;
  CountingRewardButton* button = nullptr;
  engine::LogCapture log;
};

TEST_F(RewardedButtonTest, OnlyAFinishedAdGrantsTheReward) {
  // Finished has to stay last: the check for 0 rewards inside the loop holds in each round only
  // while no earlier round has granted one.
  for (RewardedAdResult result :
       {RewardedAdResult::Skipped, RewardedAdResult::Failed, RewardedAdResult::Finished}) {
    network().SetRewardedResult(result);
    button->OnButtonClick();
    EXPECT_EQ(button->rewards, 0);  // the answer comes later
    Step();
  }
  EXPECT_EQ(button->skipped, 1);
  EXPECT_EQ(button->failed, 1);
  EXPECT_EQ(button->rewards, 1);
  EXPECT_EQ(button->callbacks, 3);
  // The click is logged for each of the three presses whatever the ad's result, while the saved
  // count of watched ads rises for the finished one alone.
  EXPECT_EQ(Logged("publisher", "rewarded_clicked"), 3u);
  EXPECT_EQ(SaveManager::I()->watchedRewardedCount, 1);
  EXPECT_EQ(network().onRewardedResult.Count(), 0u);  // unregistered after each result

  network().SetRewardedResult(RewardedAdResult::Finished);
  Step(3);
  EXPECT_EQ(button->rewards, 1);  // no stray result reaches it
}

TEST_F(RewardedButtonTest, WithoutAnAdThePressIsReportedAndGrantsNothing) {
  network().SetRewardedReady(false);
  button->OnButtonClick();
  Step();
  // None of these counters ever goes down, so a sum of 0 means each is 0: the press ends without
  // even the failed answer or the common callback.
  EXPECT_EQ(button->rewards + button->failed + button->callbacks, 0);
  auto notReady = EventLog::Default().Events("publisher", "ad_is_not_ready");
  ASSERT_EQ(notReady.size(), 1u);
  EXPECT_EQ(notReady[0].level, 1);  // the level number
  // Event parameters are read by position: the first one here is the ad kind, and the second one
  // of rewarded_clicked is the placement id with "_clicked" added.
  EXPECT_EQ(std::get<std::string>(notReady[0].params.at(0).value), "Rewarded");
  auto clicked = EventLog::Default().Events("publisher", "rewarded_clicked");
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(std::get<std::string>(clicked[0].params.at(1).value), "rwTest_clicked");
}

TEST_F(RewardedButtonTest, TicketsPayThePriceInsteadOfAnAd) {
  host.tickets = 2;  // price 3: not enough
  button->OnButtonClick();
  Step();
  EXPECT_EQ(Logged("ads", "rewarded_shown"), 1u);
  EXPECT_EQ(host.tickets, 2);

  host.tickets = 3;
  // There is no Step after this press because tickets grant within the press itself: rewards goes
  // from 1 to 2 and the balance from 3 to 0 before the next line.
  button->OnButtonClick();
  EXPECT_EQ(button->rewards, 2);  // the ad's and the tickets'
  EXPECT_EQ(host.tickets, 0);
  EXPECT_EQ(Logged("ads", "rewarded_shown"), 1u);
  // Still the one click from the ad press: a ticket claim logs skip_it_claim in place of
  // rewarded_clicked.
  EXPECT_EQ(Logged("publisher", "rewarded_clicked"), 1u);
  auto claims = EventLog::Default().Events("publisher", "skip_it_claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(std::get<std::string>(claims[0].params.at(1).value), "rwTest_clicked");
}

TEST_F(RewardedButtonTest, TwoTicketUsesInARowThenTheAdUntilEnabledAgain) {
  host.tickets = 100;
  int limitReached = 0;
  button->onSkipItConsecutiveLimitReached.Add([&] { ++limitReached; });
  button->OnButtonClick();
  button->OnButtonClick();
  // Two uses at 3 tickets each: 100 - 6 = 94. The third press goes to an ad although 94 would pay,
  // so the balance stays there.
  EXPECT_EQ(host.tickets, 94);
  EXPECT_EQ(limitReached, 1);
  EXPECT_TRUE(button->IsReachedConsecutiveLimit());
  button->OnButtonClick();
  Step();
  EXPECT_EQ(host.tickets, 94);
  EXPECT_EQ(Logged("ads", "rewarded_shown"), 1u);

  // Switching the object off and on reloads the allowed uses in a row.
  button->gameObject().SetActive(false);
  button->gameObject().SetActive(true);
  EXPECT_TRUE(button->HaveTicket());
}

TEST_F(RewardedButtonTest, UnlimitedTicketsAreNeverSpent) {
  // A balance of -1 means unlimited. Treated as a plain number it would fail the comparison with a
  // price of 7, and paying would turn it into -8.
  host.tickets = -1;
  button->UpdateRwSkipItPrice(7);
  button->OnButtonClick();
  button->OnButtonClick();
  EXPECT_EQ(host.tickets, -1);
  EXPECT_EQ(button->rewards, 2);
  EXPECT_FALSE(button->HaveTicket());  // the consecutive limit still applies
}

TEST_F(RewardedButtonTest, PricesAndPlacementIds) {
  EXPECT_EQ(button->currentRwSkipItPrice, 3);
  // Prices under the floor of 2 are raised to it, so 0 and -4 both ask 2, while 5 passes
  // unchanged.
  for (auto [given, asked] : {std::pair{5, 5}, {0, 2}, {-4, 2}}) {
    button->UpdateRwSkipItPrice(given);
    EXPECT_EQ(button->currentRwSkipItPrice, asked) << given;
  }
  CountingRewardButton* unnamed = MakeButton("");
  EXPECT_TRUE(log.Contains("'rwID' field should not be empty on !"));
  EXPECT_NE(unnamed->rwID.find("CountingRewardButton"), std::string::npos);
  EXPECT_EQ(button->GetCompletedEventName(), "rwTest_completed");
}

TEST_F(RewardedButtonTest, TheCanvasButtonPressesItAndThePriceShowsUnderTheTicketImage) {
  CountingRewardButton* wired = world.Build([&] {
    engine::SceneObject* obj = world.CreateObject("Wired button");
    obj->AddComponent<engine::ui::Button>();
    auto* b = obj->AddComponent<CountingRewardButton>();
    b->rwID = "wired";
    engine::SceneObject* ticketLook = world.CreateObject("SkipItImage", obj);
    b->skipImage = ticketLook->AddComponent<engine::ui::Image>();
    engine::SceneObject* holder = world.CreateObject("Holder", ticketLook);
    // The price text sits two levels under the ticket image and below an inactive object, so the
    // button's search has to go deep and include inactive children.
    holder->SetActive(false);
    world.CreateObject("Price", holder)->AddComponent<engine::ui::Text>();
    return b;
  });
  ASSERT_NE(wired->skipItPriceText.get(), nullptr);
  EXPECT_EQ(wired->skipItPriceText->gameObject().name(), "Price");
  wired->UpdateRwSkipItPrice(5);
  EXPECT_EQ(wired->skipItPriceText->text(), "x5");

  host.tickets = 5;
  // This press goes through the canvas button instead of OnButtonClick, so it pays only if the
  // rewarded button has hooked itself to onClick. The price of 5 then takes the whole balance.
  wired->button->onClick.Invoke();
  EXPECT_EQ(wired->rewards, 1);
  EXPECT_EQ(host.tickets, 0);
}

TEST_F(RewardedButtonTest, ABrokenRewardIsLoggedAndTheButtonStillLetsGo) {
  button->throwOnReward = true;
  button->OnButtonClick();
  Step();
  EXPECT_TRUE(log.Contains("reward broke"));
  // The throw must not cut the rest of the result handling short: the common callback still runs
  // and the button drops its listener, or a later ad's result could reach it.
  EXPECT_EQ(button->callbacks, 1);
  EXPECT_EQ(network().onRewardedResult.Count(), 0u);
}

// A button whose ad never answered must not take the result of the next button's ad.
TEST_F(RewardedButtonTest, EachResultReachesOnlyTheButtonThatAskedForIt) {
  CountingRewardButton* other = MakeButton("rwOther");
  network().LoseRewardedResults();
  button->OnButtonClick();
  Step();  // shown, closed, and its result lost: the button still waits
  network().SetRewardedResult(RewardedAdResult::Finished);
  other->OnButtonClick();
  Step();
  EXPECT_EQ(other->rewards, 1);
  // The first button is still waiting here, so a result handed to every waiting button would have
  // rewarded it too.
  EXPECT_EQ(button->rewards + button->callbacks, 0);

  // A refused request answers its asker alone, while the ad of another is still up.
  network().Configure([] {
    engine::services::AdNetworkSettings s;
    // The ad lasts longer than one Step, so the first Step brings only the refusal, and the
    // running ad's own result comes after the further two seconds.
    s.adSeconds = 2;
    return s;
  }());
  button->OnButtonClick();
  other->OnButtonClick();  // refused: the first ad is on screen
  Step();
  EXPECT_EQ(other->failed, 1);
  EXPECT_EQ(button->failed, 0);
  StepSeconds(2);
  EXPECT_EQ(button->rewards, 1);
  EXPECT_EQ(other->rewards, 1);
}

// Tickets are spent before the reward: one that cannot be granted gives them back.
TEST_F(RewardedButtonTest, TicketsComeBackWhenTheRewardThrowsOrItsTargetIsGone) {
  // The two ways a reward can fail to be granted: the button's own code throws, or the object to
  // be rewarded no longer exists.
  struct Case {
    const char* name;
    bool throws;
    bool targetGone;
  };
  for (const Case& c : {Case{"throws", true, false}, Case{"target gone", false, true}}) {
    SCOPED_TRACE(c.name);
    EventLog::Default().ClearMemory();
    CountingRewardButton* b = MakeButton("rwBroken");
    b->throwOnReward = c.throws;
    if (c.targetGone) b->target = nullptr;
    // The price of 3 is taken and returned, so 5 is left after the failed press. The mended press
    // below then leaves 5 - 3 = 2.
    host.tickets = 5;
    b->OnButtonClick();
    EXPECT_EQ(host.tickets, 5);
    EXPECT_EQ(b->skipItUsingCount, 2);  // the use does not count either
    EXPECT_EQ(b->callbacks, 1);
    EXPECT_EQ(Logged("publisher", "skip_it_claim"), 0u);
    EXPECT_EQ(SaveManager::I()->watchedRewardedCount, 0);
    EXPECT_EQ(Logged("ads", "rewarded_shown"), 0u);  // no ad in its place

    b->throwOnReward = false;
    b->target = &b->rewards;
    b->OnButtonClick();  // mended: the same press pays
    EXPECT_EQ(host.tickets, 2);
    EXPECT_EQ(b->rewards, 1);
    EXPECT_EQ(Logged("publisher", "skip_it_claim"), 1u);
    // The saved count outlives the round, and the check above expects 0 again in the next one.
    SaveManager::I()->watchedRewardedCount = 0;
  }
  host.tickets = -1;  // unlimited tickets stay unlimited through a failed reward
  button->throwOnReward = true;
  button->OnButtonClick();
  // Giving the price back by plain addition would make -1 + 3 = 2, a limited balance.
  EXPECT_EQ(host.tickets, -1);
}

TEST_F(RewardedButtonTest, APressDuringTheButtonsOwnTweenIsIgnored) {
  host.tickets = 10;
  // The punch runs for 0.3 seconds, so the press falls inside it. With 10 tickets the press would
  // otherwise pay at once, which makes the unchanged balance proof that it was ignored.
  engine::tween::DOPunchScale(button->transform(), {0.2f, 0.2f, 0.2f}, 0.3f);
  button->OnButtonClick();
  Step();
  EXPECT_EQ(button->rewards, 0);
  EXPECT_EQ(host.tickets, 10);
}

TEST_F(RewardedButtonTest, TicketOnlyButtonWithoutTicketsOpensTheTicketOfferOfThePlayScene) {
  auto* runnerOffer = world.CreateObject("Runner ticket offer")->AddComponent<BundleTicketOfferView>();
  auto* arenaOffer = world.CreateObject("Arena ticket offer")->AddComponent<BundleTicketOfferViewArena>();
  // Both offers start hidden, so an active one below can only have been opened by a press.
  runnerOffer->gameObject().SetActive(false);
  arenaOffer->gameObject().SetActive(false);
  testing_support::MakeManager<ViewManager>(world, "ViewManager")->views = {runnerOffer, arenaOffer};
  testing_support::MakeManager<OfferManager>(world, "Monetisation")->runnerTicketOffer = runnerOffer;
  button->skipItInteractType = SkipItButtonInteractType::OnlySkipIt;

  button->OnButtonClick();
  EXPECT_TRUE(runnerOffer->gameObject().activeSelf());
  EXPECT_TRUE(OfferManager::I()->WasLastShownOfferSkipIt());

  // The play scene is looked up at each press: the same button now opens the other offer without
  // being made again.
  host.playScene = PlaySceneType::Arena;
  button->OnButtonClick();
  EXPECT_TRUE(arenaOffer->gameObject().activeSelf());
  EXPECT_FALSE(OfferManager::I()->WasLastShownOfferSkipIt());
  Step();
  EXPECT_EQ(Logged("ads", "rewarded_shown"), 0u);
  EXPECT_EQ(Logged("publisher", "rewarded_clicked"), 0u);
}

TEST_F(RewardedButtonTest, StartScreenRewardsComeBackAfterThePassToTheHub) {
  auto* restore = world.CreateObject("Restore")->AddComponent<RewardedRestoreHandler>();
  button->rewardedRestoreHandler = restore;
  button->rewardLostOnLevelLoad = true;  // an aura: the level load takes it away
  button->OnButtonClick();
  Step();
  button->OnButtonClick();
  Step();
  ASSERT_EQ(restore->rewardsToRestore.size(), 1u);  // listed once

  // Without the pass to the hub nothing is replayed, so rewards stays at the 2 claims. With it the
  // reward comes back once, giving 3, because two claims made one entry.
  restore->RestoreAllRewards();  // a level load without the pass to the hub
  EXPECT_EQ(button->rewards, 2);
  restore->isPassedToHubFromHubButton = true;
  restore->RestoreAllRewards();
  EXPECT_EQ(button->rewards, 3);
  EXPECT_TRUE(log.Contains("All lost rewards has been restored!"));
  EXPECT_FALSE(restore->isPassedToHubFromHubButton);

  restore->ClearRwRestoreList();
  host.uiStateInit = false;  // mid run: not the start screen
  button->OnButtonClick();
  Step();
  EXPECT_TRUE(restore->rewardsToRestore.empty());
}

// A saved upgrade bought on the start screen survives the trip to the hub: replaying it
// would give it again for free on every return.
TEST_F(RewardedButtonTest, OnlyRewardsTheLevelLoadTookAwayAreRestored) {
  auto* restore = world.CreateObject("Restore")->AddComponent<RewardedRestoreHandler>();
  CountingRewardButton* aura = button;
  aura->rewardLostOnLevelLoad = true;
  CountingRewardButton* upgrade = MakeButton("rwUpgrade");
  CountingRewardButton* brokenOrb = MakeButton("rwOrb");
  brokenOrb->rewardLostOnLevelLoad = true;
  for (CountingRewardButton* b : {aura, upgrade, brokenOrb}) {
    b->rewardedRestoreHandler = restore;
    b->OnButtonClick();
    Step();
  }
  ASSERT_EQ(restore->rewardsToRestore.size(), 2u);
  // The orb's claim went through and only its replays throw. That must stop neither the closing
  // log message nor the aura's replay on later trips.
  brokenOrb->throwOnReward = true;

  for (int trip = 0; trip < 3; ++trip) {
    // Set again for each trip, because RestoreAllRewards clears it.
    restore->isPassedToHubFromHubButton = true;
    restore->RestoreAllRewards();
  }
  EXPECT_EQ(aura->rewards, 4);     // the claim and three returns
  EXPECT_EQ(upgrade->rewards, 1);  // only the claim
  EXPECT_TRUE(log.Contains("All lost rewards has been restored!"));
}

}  // namespace
