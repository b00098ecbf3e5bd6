// The revive panel's reward button: a finished ad or paid tickets revive the hero; a skipped or
// failed ad, or a press with no ad loaded, grants nothing and starts the panel's countdown again,
// so the paused battle never waits for a revive that is not coming; its ticket price is the
// arena revive placement's.
#include "game/monetisation/ArenaRewardedButtons.h"

#include "game/arena/ArenaPanelsFixture.h"
#include "game/monetisation/AdManager.h"
#include "support/MonetisationHostFixture.h"

namespace {

using engine::services::AdNetwork;
using engine::services::RewardedAdResult;

class ArenaReviveButtonTest : public arena_panels_test::ArenaPanelsTest {
 protected:
  testing_support::TestMonetisationHost host;
  ArenaReviveRewardedButton* button = nullptr;
  RevivePanelView* revive = nullptr;

  // The price of 4 tickets and the 5 second countdown are put in the remote settings before the
  // panel and button are installed; the tests below count on both numbers.
  void SetUp() override {
    ArenaPanelsTest::SetUp();
    remote->skipItConfigArenaUpdate.value.arenaReviveTicketCount = 4;
    remote->arenaGeneralConfig.value.dieCountdownForRevive = 5;
    Install([&](GamePart& scene) {
      host.BindIn(world);
      host.playScene = PlaySceneType::Arena;
      world.CreateObject("AdManager")->AddComponent<AdIntegration::AdManager>();
      InstallArenaRewardedButtons(scene);
    });
    revive = panels.revivePanelView;
    button = world.FindObjectOfType<ArenaReviveRewardedButton>(true);
    hero->health->Awake();
  }
  void TearDown() override {
    // The time scale is global, so a battle left paused here would freeze the tests that follow.
    engine::Time::SetTimeScale(1);
    ArenaPanelsTest::TearDown();
  }
  AdNetwork& network() { return world.Service<AdNetwork>(); }
  void Open() {
    revive->Show(ReviveType::Health);
    StepPaused(0.5f);
  }
  // A failed assertion here leaves only Press; the calling test is marked failed but carries on.
  void Press() { ASSERT_TRUE(engine::ui::ClickByName(world, ArenaPanelNames::kReviveButton)); }
};

TEST_F(ArenaReviveButtonTest, SitsOnTheReviveButtonWithTheArenaRevivePrice) {
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(&button->gameObject(), &revive->reviveButton->gameObject());
  EXPECT_EQ(button->rwID, ArenaPanelNames::kReviveButton);
  EXPECT_EQ(button->currentRwSkipItPrice, 4);
  EXPECT_FALSE(button->noThanksButton) << "the refusal stays the panel's";
}

TEST_F(ArenaReviveButtonTest, AFinishedAdRevivesTheHero) {
  // Without a ticket balance the press goes to the ad instead of a ticket payment.
  host.tickets = std::nullopt;
  network().SetRewardedResult(RewardedAdResult::Finished);
  Open();
  Press();
  // The countdown stands still during the ad, so it cannot run out and close the panel before the
  // result arrives.
  EXPECT_FALSE(revive->isCountdownActive);
  // The extra half second makes sure the ad's result has been delivered before the checks.
  StepPaused(network().settings().adSeconds + 0.5f);
  EXPECT_EQ(calls, (arena_panels_test::Calls{"ContinueBattle", "Revive(Health)"}));
  EXPECT_FALSE(Shown(revive));
}

TEST_F(ArenaReviveButtonTest, TicketsReviveAtOnceAtTheirPrice) {
  host.tickets = 10;
  Open();
  Press();
  // No time is stepped after the press, so the payment and the revive happen within the click: 10
  // tickets less 4 leaves 6.
  EXPECT_EQ(calls, (arena_panels_test::Calls{"ContinueBattle", "Revive(Health)"}));
  EXPECT_EQ(host.tickets, 6);
}

TEST_F(ArenaReviveButtonTest, ASkippedOrFailedAdStartsTheCountdownAgainAndGrantsNothing) {
  for (RewardedAdResult result : {RewardedAdResult::Skipped, RewardedAdResult::Failed}) {
    // Both results run in one world, so the recorded calls are emptied and the panel is opened
    // afresh for each.
    calls.clear();
    host.tickets = std::nullopt;
    network().SetRewardedResult(result);
    Open();
    Press();
    EXPECT_FALSE(revive->isCountdownActive);
    StepPaused(network().settings().adSeconds + 0.5f);
    EXPECT_TRUE(revive->isCountdownActive) << RewardedAdResultName(result);
    EXPECT_TRUE(calls.empty()) << RewardedAdResultName(result);
    // Five seconds is the whole configured countdown. When it ends the panel closes and the reward
    // bar follows, with neither a continue nor a revive.
    StepPaused(5);
    EXPECT_FALSE(Shown(revive)) << "the countdown ran out: " << RewardedAdResultName(result);
    EXPECT_EQ(calls, (arena_panels_test::Calls{"ActivateRewardBar"}));
  }
}

TEST_F(ArenaReviveButtonTest, APressWithNoAdLoadedAndNoTicketLeavesTheCountdownRunning) {
  host.tickets = std::nullopt;
  network().SetRewardedReady(false);
  for (int showing = 0; showing < 2; ++showing) {  // the first showing wires the button, later ones again
    calls.clear();
    Open();
    Press();
    // Checked directly after the press with no ad time stepped, so the countdown has nothing to
    // wait for.
    EXPECT_TRUE(revive->isCountdownActive) << showing;
    StepPaused(5);
    EXPECT_FALSE(Shown(revive)) << showing;
    EXPECT_EQ(calls, (arena_panels_test::Calls{"ActivateRewardBar"}));
  }
  // One event for each press. If the second showing wired the click again without replacing the
  // first handler, the count would be higher than two.
  EXPECT_EQ(engine::services::EventLog::Default().Events("publisher", "ad_is_not_ready").size(), 2u);
}

}  // namespace
