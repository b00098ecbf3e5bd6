// The bundle offer pop-ups in the real game: what their first showing stores, which variant
// they show, where their refusal returns the interface, the ads-off pop-ups' hiding of the
// views beside them (given back on a grant and on a refusal), the starter pack's direct
// credit, the hub's side offer rules and the arena ticket pop-up's hold on the revive
// countdown.
#include <gtest/gtest.h>

#include <string>

#include "GameSessionFixture.h"
#include "engine/ui/CanvasQueries.h"
#include "game/arena/ArenaPanels.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/BundleOfferPopups.h"
#include "game/monetisation/HubSideOfferButton.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopItemButtons.h"
#include "game/ui/PanelViews.h"

namespace {

using Managers::UIState;

class BundleOffersTest : public testing_support::GameSessionTest {
 protected:
  template <class V>
  V* View() {
    return ViewManager::I()->GetView<V>();
  }
  // The view type only finds the object; the shared popup component sits beside the view on that
  // same object, whichever bundle it is.
  template <class V>
  BundleOfferPopup* Popup() {
    return View<V>()->gameObject().template GetComponent<BundleOfferPopup>();
  }
  UIState State() { return Managers::UIManager::I()->currentState; }
  // A key that was never saved reads as false, so an untouched save counts as not shown and not
  // bought.
  bool Stored(const std::string& key) { return SaveManager::LoadValue(key, false); }
  // Callers check the result without stepping further, so the purchase has to be granted and the
  // popup closed within these two frames.
  void Buy(IAPButtonBase* item) {
    item->OnClick();
    Step();
    Step();
  }
};

TEST_F(BundleOffersTest, TheFirstShowingMarksEveryItemInsideShownAndAdsOffPicksTheVariantWithout) {
  Launch();
  OfferManager::I()->ShowBundleOfferDirectly(IAPItemType::Bundle1, nullptr);
  Step();
  auto* popup = Popup<BundleOneOfferView>();
  ASSERT_TRUE(View<BundleOneOfferView>()->gameObject().activeSelf());
  EXPECT_TRUE(Stored("Bundle1_isIapOfferShownBefore"));
  EXPECT_TRUE(Stored("Bundle1_WithoutNoAds_isIapOfferShownBefore")) << "the inactive variant too";
  EXPECT_TRUE(popup->IsBundleOfferShownBefore());
  EXPECT_TRUE(popup->withNoAdsItem->activeSelf());
  EXPECT_FALSE(popup->withoutNoAdsItem->activeSelf());
  popup->NoThanksButtonClicked();
  EXPECT_EQ(State(), UIState::Init) << "refused in the runner";

  // The flag is written straight to the save, without a purchase. The variant is chosen again at
  // each showing, so the same popup now swaps its two items.
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  OfferManager::I()->ShowBundleOfferDirectly(IAPItemType::Bundle1, nullptr);
  Step();
  EXPECT_FALSE(popup->withNoAdsItem->activeSelf());
  EXPECT_TRUE(popup->withoutNoAdsItem->activeSelf());
}

TEST_F(BundleOffersTest, TheTicketPopupsRefusalReturnsToTheStateItWasOpenedFrom) {
  Launch();
  // The state is set before the offer opens because the popup remembers it: opening moves the
  // interface to the offer state, and the refusal has to bring back Won instead of a fixed state.
  Managers::UIManager::I()->SetState(UIState::Won);
  OfferManager::I()->ShowBundleOfferDirectly(IAPItemType::SkipItPack1, nullptr);
  Step();
  ASSERT_EQ(State(), UIState::OfferView);
  auto* popup = Popup<BundleTicketOfferView>();
  ASSERT_TRUE(View<BundleTicketOfferView>()->gameObject().activeSelf());
  EXPECT_EQ(popup->lastStateBeforeSkipItOffer, UIState::Won);
  ASSERT_TRUE(engine::ui::ClickByName(*world, "TicketOfferNoThanksButton"));
  EXPECT_EQ(State(), UIState::Won);
  EXPECT_FALSE(View<BundleTicketOfferView>()->gameObject().activeSelf());
  // The manager's flag has to drop along with the popup, or it would go on reporting an offer on
  // screen.
  EXPECT_FALSE(OfferManager::I()->isAnyOfferDisplaying);
}

TEST_F(BundleOffersTest, TheAdsOffPopupHidesTheViewsBesideItAndGivesThemBackOnAGrantOrARefusal) {
  Launch();
  // Refusal comes first because the purchase in the second pass stores ads-off, which would
  // otherwise already be set when the refusal is tried.
  for (bool refuse : {true, false}) {
    // Returns to the start state so that the start panel is active again and there is a view
    // beside the popup to hide.
    Managers::UIManager::I()->SetState(UIState::Init);
    Step();
    auto* start = View<StartPanelView>();
    ASSERT_TRUE(start->gameObject().activeSelf());
    OfferManager::I()->ShowBundleOfferDirectly(IAPItemType::Bundle9, nullptr);
    Step();
    auto* popup = Popup<BundleNineOfferView>();
    EXPECT_TRUE(Stored(Keys::IS_NO_ADS_IAP_BUNDLE_OFFER_SHOWN));
    StepSeconds(0.1f);
    ASSERT_FALSE(popup->offersToBeSmashed.empty());
    // The popup empties its own list when it closes, so the views are copied here to be checked
    // afterwards.
    std::vector<ViewBase*> hidden;
    for (const auto& h : popup->offersToBeSmashed) hidden.push_back(h.get());
    for (ViewBase* v : hidden) EXPECT_FALSE(v->gameObject().activeSelf()) << v->gameObject().name();
    if (refuse) {
      ASSERT_TRUE(engine::ui::ClickByName(*world, "BundleNineOfferNoThanksButton"));
    } else {
      // Inactive buttons are included, so the purchase does not depend on which variant is
      // showing.
      for (auto* b : world->FindObjectsOfType<OfferBundleItemButton_9>(true)) Buy(b);
      EXPECT_TRUE(Stored(Keys::NO_ADS_PURCHASED));
    }
    for (ViewBase* v : hidden) EXPECT_TRUE(v->gameObject().activeSelf()) << v->gameObject().name() << " refuse " << refuse;
    EXPECT_TRUE(popup->offersToBeSmashed.empty());
    EXPECT_FALSE(View<BundleNineOfferView>()->gameObject().activeSelf());
  }
}

TEST_F(BundleOffersTest, TheStarterPackCreditsAtOnceAndLeavesOutAdsOffOnceAdsAreOff) {
  Launch();
  auto* currencies = CurrencySystem::CurrencyManager::I();
  for (bool adsAlreadyOff : {false, true}) {
    // Written in both passes, since the purchase in the first one turns the flag on.
    SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, adsAlreadyOff);
    OfferManager::I()->ShowBundleOfferDirectly(IAPItemType::Bundle3, nullptr);
    Step();
    auto* pack = world->FindObjectOfType<OfferBundleItemButton_3>(true);
    ASSERT_NE(pack, nullptr);
    pack->LoadItemState();
    // A pack without an ads-off item passes this check, because the missing item is replaced by
    // the expected value itself.
    EXPECT_EQ(pack->noAdsItem ? pack->noAdsItem->activeSelf() : !adsAlreadyOff, !adsAlreadyOff);
    // Balances are read just before the purchase, so the second pass measures its own credit and
    // not the sum of both.
    const float money = currencies->GetCurrentDollarAmount(), tickets = currencies->GetCurrentSkipItAmount();
    Buy(pack);
    // Tickets must rise by exactly 5, while the money check is only a lower bound.
    EXPECT_EQ(currencies->GetCurrentSkipItAmount(), tickets + 5);
    EXPECT_GE(currencies->GetCurrentDollarAmount(), money + 5000) << "the income boost may add to it";
    EXPECT_TRUE(Stored(Keys::NO_ADS_PURCHASED));
    EXPECT_FALSE(View<BundleThreeOfferView>()->gameObject().activeSelf());
  }
}

TEST_F(BundleOffersTest, SideOfferButtonsFollowShownTakenAndAdsRules) {
  Launch();
  // The rows fit one rule: the offer was shown; a bundle with ads-off needs ads on, while one
  // without needs ads off or the ignore flag; and a taken item stays only if it is consumable.
  struct Case {
    bool shown, adsOff, taken, includesNoAds, ignoreNoAds, consumable, expected;
  };
  const std::vector<Case> cases = {
      {false, false, false, true, false, false, false},  // never shown: hidden whatever else
      {true, false, false, true, false, false, true},    // ads-off bundle while ads are on
      {true, true, false, true, false, false, false},    // ... gone once ads are off
      {true, false, false, false, false, false, false},  // a bundle without ads-off waits for ads off
      {true, false, false, false, true, false, true},    // ... unless it ignores that
      {true, true, true, false, false, false, false},    // taken, not consumable
      {true, true, true, false, false, true, true},      // taken, consumable: stays
  };
  // A bare button on its own object is enough, since the rules read only its fields and the save.
  auto* button = world->CreateObject("TestSideOffer")->AddComponent<HubSideOfferButton>();
  button->iapItemType = IAPItemType::Bundle5;
  button->secondCheckIapItemType = IAPItemType::Bundle5_WithoutNoAds;
  for (const Case& c : cases) {
    // Each row writes all three keys, so nothing carries over from the row before.
    SaveManager::SaveValue(std::string("Bundle5_isIapOfferShownBefore"), c.shown);
    SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, c.adsOff);
    // Only the second item's key is set, so a row with taken true shows that owning either variant
    // counts for the button.
    SaveManager::SaveValue(std::string("Bundle5_WithoutNoAds"), c.taken);  // the second item counts too
    button->isIncludeNoAds = c.includesNoAds;
    button->ignoreNoAdsChecks = c.ignoreNoAds;
    button->isConsumable = c.consumable;
    // Called directly, so it also works after an earlier row has switched the button's object off.
    button->LoadButtonState();
    EXPECT_EQ(button->gameObject().activeSelf(), c.expected)
        << c.shown << c.adsOff << c.taken << c.includesNoAds << c.ignoreNoAds << c.consumable;
  }
}

TEST_F(BundleOffersTest, TheArenaTicketPopupHoldsTheReviveCountdownWhileItIsOpen) {
  Launch();
  auto* popup = Popup<BundleTicketOfferViewArena>();
  bool reviveShown = true, counting = true;
  // The three callbacks tell whether the revive panel is shown, stop its countdown and start it
  // again. They capture locals by reference, so the popup may use them only while this test runs.
  popup->reviveCountdown = {[&] { return reviveShown; }, [&] { counting = false; }, [&] { counting = true; }};
  View<BundleTicketOfferViewArena>()->Show();
  EXPECT_FALSE(counting);
  popup->NoThanksButtonClicked();
  // Refusing must start the countdown again, or the revive panel would wait for good.
  EXPECT_TRUE(counting);
}

// In the real game the hold is wired to the arena's own revive panel.
TEST_F(BundleOffersTest, TheGamesArenaTicketPopupHoldsTheRevivePanelsCountdown) {
  Launch();
  auto* revive = world->FindObjectOfType<RevivePanelView>(true);
  ASSERT_NE(revive, nullptr);
  // The panel is switched on and its countdown started by hand, which stands in for a hero's
  // death. No callbacks are set here, so the hold works only through the wiring made at launch.
  revive->gameObject().SetActive(true);
  revive->EnableCountdown();
  View<BundleTicketOfferViewArena>()->Show();
  EXPECT_FALSE(revive->isCountdownActive);
  Popup<BundleTicketOfferViewArena>()->NoThanksButtonClicked();
  EXPECT_TRUE(revive->isCountdownActive);
}

}  // namespace
