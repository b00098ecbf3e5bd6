// Where the reward buttons sit in the real game: each with its own placement id, ticket prices
// from their remote placements, the win panel's ad and ticket claims as one pair, and every
// button marked for the restore of start-screen rewards.
#include <gtest/gtest.h>

#include <set>

#include "GameSessionFixture.h"
#include "engine/core/Log.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/RewardedAdButtonBase.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "game/monetisation/RunnerUpgradeRewardedButtons.h"
#include "game/monetisation/RwButtonSiblingHandler.h"
#include "game/monetisation/WinPanelRewardedButtons.h"
#include "game/runner/levelend/EndPanelViews.h"

namespace {

using AdIntegration::RewardedAdButtonBase;

class RewardPlacementsTest : public testing_support::GameSessionTest {
 protected:
  std::vector<RewardedAdButtonBase*> Buttons() { return world->FindObjectsOfType<RewardedAdButtonBase>(true); }
  template <class T>
  std::vector<T*> All() {
    return world->FindObjectsOfType<T>(true);
  }
  void Win() {
    Managers::GameManager::I()->LevelCompleted();
    StepSeconds(2.5f);  // the skin fill bar, then the multiplier bar
  }
};

TEST_F(RewardPlacementsTest, EveryRewardButtonHasAPlacementIdOfItsOwn) {
  engine::LogCapture log;
  Launch();
  Win();
  std::set<std::string> ids;
  for (RewardedAdButtonBase* b : Buttons()) {
    EXPECT_FALSE(b->rwID.empty()) << b->gameObject().name();
    ids.insert(b->rwID);
  }
  EXPECT_EQ(ids.size(), Buttons().size());
  EXPECT_GE(ids.count("MultiplierClaimButton") + ids.count("MultiplierSkipItClaimButton"), 2u);
  EXPECT_EQ(log.Count("'rwID' field should not be empty"), 0);
}

TEST_F(RewardPlacementsTest, TicketPricesComeFromTheirPlacementsAndNoneIsBelowTwo) {
  ServeRemoteConfig({{"skipItConfigArenaUpdate", {{"runnerMultiplierTicketCount", 5}, {"incrementalUpgradeTicketCount", 0}}}});
  Launch();
  Win();
  const auto upgrades = All<RunnerUpgradeRewardedButton>();
  ASSERT_FALSE(upgrades.empty());
  for (auto* b : upgrades) {
    EXPECT_EQ(b->currentRwSkipItPrice, 2) << b->rwID;  // 0 asks 2
    ASSERT_TRUE(b->skipItPriceText) << b->rwID;
    EXPECT_EQ(b->skipItPriceText->text(), "x2") << b->rwID;  // shown or not yet
  }
  const auto claims = All<CollectableMultiplierRewardedButton>();
  ASSERT_EQ(claims.size(), 2u);
  for (auto* b : claims) {
    EXPECT_EQ(b->currentRwSkipItPrice, 5) << b->rwID;
    if (b->skipItInteractType == AdIntegration::SkipItButtonInteractType::OnlySkipIt) {
      EXPECT_EQ(b->skipItPriceText->text(), "x5");
    }
  }
  for (auto* b : All<MainSwordUpgradeOfferRewardedButton>()) EXPECT_EQ(b->currentRwSkipItPrice, 3);  // no placement
}

TEST_F(RewardPlacementsTest, TheMultiplierClaimsAreOnePairThatFollowsTheTicketsAndItsLimit) {
  Launch();
  CurrencySystem::CurrencyManager::I()->SetSkipIt(20);
  Win();
  // The win panel's pair (the arena's reward bar has its own).
  std::vector<AdIntegration::RwButtonSiblingHandler*> pairs;
  for (auto* p : All<AdIntegration::RwButtonSiblingHandler>())
    if (dynamic_cast<CollectableMultiplierRewardedButton*>(p->adOnlyRwButton.get())) pairs.push_back(p);
  ASSERT_EQ(pairs.size(), 1u);
  auto* pair = pairs[0];
  RewardedAdButtonBase* ad = pair->adOnlyRwButton.get();
  RewardedAdButtonBase* ticket = pair->skipItOnlyRwButton.get();
  ASSERT_TRUE(ad && ticket);
  auto setter = [](RewardedAdButtonBase* b) { return b->GetComponentInChildren<AdIntegration::SiblingSetterButton>(true); };
  ASSERT_TRUE(setter(ad) && setter(ticket));
  // With tickets the ticket claim leads; the ad claim's tab brings the ad claim forward.
  EXPECT_GT(ticket->transform().GetSiblingIndex(), ad->transform().GetSiblingIndex());
  EXPECT_TRUE(setter(ad)->gameObject().activeSelf());
  EXPECT_FALSE(setter(ticket)->gameObject().activeSelf());
  setter(ad)->siblingSetterButton->onClick();
  EXPECT_GT(ad->transform().GetSiblingIndex(), ticket->transform().GetSiblingIndex());
  setter(ticket)->siblingSetterButton->onClick();
  EXPECT_GT(ticket->transform().GetSiblingIndex(), ad->transform().GetSiblingIndex());

  // The consecutive ticket limit: the ad claim leads and the ticket claim waits for the hub.
  ticket->UpdateConsecutiveSkipItLimit(0);
  ticket->onSkipItConsecutiveLimitReached.Invoke();
  StepSeconds(0.1f);
  EXPECT_GT(ad->transform().GetSiblingIndex(), ticket->transform().GetSiblingIndex());
  EXPECT_TRUE(ticket->forceNonInteractable);
  EXPECT_FALSE(ticket->button->interactable());
  EXPECT_FALSE(setter(ticket)->siblingSetterButton->interactable());
  HubManager* hub = world->FindObjectOfType<HubManager>(true);
  ASSERT_TRUE(hub);
  hub->onHubLoaded.Invoke();
  EXPECT_FALSE(ticket->forceNonInteractable);
  EXPECT_TRUE(setter(ticket)->siblingSetterButton->interactable());
}

TEST_F(RewardPlacementsTest, EveryButtonIsMarkedForTheRestoreOfStartScreenRewards) {
  Launch();
  auto* restore = world->FindObjectOfType<RewardedRestoreHandler>(true);
  ASSERT_TRUE(restore);
  // A button takes its mark when it first shows, as it takes everything from the container.
  auto marked = [&] {
    int shown = 0;
    for (RewardedAdButtonBase* b : Buttons()) {
      if (!b->gameObject().activeInHierarchy()) continue;
      ++shown;
      EXPECT_EQ(b->rewardedRestoreHandler.get(), restore) << b->rwID;
    }
    return shown;
  };
  auto& cm = *CurrencySystem::CurrencyManager::I();
  cm.SetSkipIt(20);
  cm.IncreaseMoney(-cm.GetCurrentDollarAmount(), false);  // short of Dollars: the reward buttons show
  Step();
  const int onStartScreen = marked();
  EXPECT_GT(onStartScreen, 0);

  // A start-screen reward the level load takes away comes back after the pass-to-hub button.
  RunnerUpgradeRewardedButton* upgrade = nullptr;
  for (auto* b : All<RunnerUpgradeRewardedButton>())
    if (b->gameObject().activeInHierarchy()) upgrade = b;
  ASSERT_TRUE(upgrade);
  upgrade->rewardLostOnLevelLoad = true;
  upgrade->UseSkipIt();
  ASSERT_EQ(restore->rewardsToRestore.size(), 1u);
  engine::LogCapture log;
  ViewManager::I()->GetView<PassToHubButtonView>()->onPassedToHubFromHubButton.Invoke();
  Managers::LevelManager::I()->LoadCurrentLevel();
  EXPECT_TRUE(log.Contains("All lost rewards has been restored!"));
  EXPECT_FALSE(restore->isPassedToHubFromHubButton);

  Win();
  EXPECT_GT(marked(), 2);  // the win panel's claims too
}

}  // namespace
