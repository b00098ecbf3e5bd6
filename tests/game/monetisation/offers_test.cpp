#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/di/SceneContext.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Button.h"
#include "game/foundation/EventInstaller.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/HubSideOfferButtonsHandler.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "support/MonetisationHostFixture.h"
#include "support/SceneManagers.h"
#include "support/StoreFixture.h"

namespace {

using engine::services::EventLog;

class OffersTest : public testing_support::WorldStoreTest {
 protected:
  void SetUp() override {
    // The log is shared by the whole process, so events of an earlier test would otherwise spoil
    // the counts of shop_tapped.
    EventLog::Default().ClearMemory();
    auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
    // The installer has to run before the bus is resolved from the same container.
    ctx->Install<EventInstaller>();
    bus = ctx->container().Resolve<engine::di::SignalBus>();
    host.BindIn(world);
    testing_support::MakeFoundationManagers(world);
  }
  template <class T>
  T* Make(const char* name) {
    return testing_support::MakeManager<T>(world, name);
  }
  // Hands out the live config by reference, so a test changes thresholds by plain assignment.
  IAPConfig& iap() { return RemoteConfigData::I()->IAPConfig.value; }

  engine::di::SignalBus* bus = nullptr;
  testing_support::TestMonetisationHost host;
};

TEST_F(OffersTest, BundlePopupTriggerFiresOnTheRunnerLevelsOfTheTable) {
  std::vector<IAPItemType> fired;
  bus->Subscribe<sword::events::ShowIAPPopupEvent>(
      [&](const sword::events::ShowIAPPopupEvent& e) { fired.push_back(e.iapItemType); });
  // A remote 0 means no override and keeps the built-in count, whereas the 7 below replaces its
  // row's count.
  iap().bundleBestSellerRunnerPackOfferThreshold = 0;  // not set remotely: the built-in count stays
  iap().bundleHeroPackOfferThreshold = 7;
  TarnwickIAPManager* trigger = Make<TarnwickIAPManager>("Monetisation");
  Step();  // first frame: remote thresholds

  // Twelve levels give just two signals, so a bundle fires on the level equal to its count and not
  // on the ones after it. Bundle6 fires at 7, its remote value.
  for (int level = 1; level <= 12; ++level) trigger->FirePopupEvent(PlaySceneType::Runner, level);
  EXPECT_EQ(fired, (std::vector{IAPItemType::Bundle3, IAPItemType::Bundle6}));
  EXPECT_EQ(trigger->offerPopupTriggerConfig[5],
            (OfferPopupTriggerConfig{IAPItemType::Bundle6, PlaySceneType::Runner, 7}));
  EXPECT_EQ(trigger->ShouldShowBundleOffer(PlaySceneType::Hub, 30), std::pair(true, IAPItemType::Bundle1));
  // Without a match the item is still Bundle1, the same as in the hit above, so callers have to
  // test the bool before they use the item.
  EXPECT_EQ(trigger->ShouldShowBundleOffer(PlaySceneType::Arena, 5), std::pair(false, IAPItemType::Bundle1));
}

TEST_F(OffersTest, ThePopupSignalWithoutListenersChangesNothing) {
  // The capture starts before the manager exists, so errors logged during its set-up count too.
  engine::LogCapture log;
  TarnwickIAPManager* trigger = Make<TarnwickIAPManager>("Monetisation");
  Step();
  trigger->FirePopupEvent(PlaySceneType::Runner, 5);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(OffersTest, TheShopOpensItselfAtEachLandingPoint) {
  engine::SceneObject* container = world.CreateObject("ShopContainer");
  container->SetActive(false);
  ShopManager* shop = Make<ShopManager>("Monetisation");
  Make<AdIntegration::AdManager>("AdManager");
  Make<StatisticsManager>("StatisticsManager");
  shop->shopContainer = container;
  // In the hub the manager doesn't open its own container but raises this event, so the test
  // counts calls.
  int hubOpens = 0;
  shop->onHubShopDue.Add([&] { ++hubOpens; });
  world.Service<engine::services::AdNetwork>().LoadBanner(true);
  Step();
  ASSERT_TRUE(world.Service<engine::services::AdNetwork>().isBannerShown());

  // The host's counter is zero-based: 8 is level 9, one short of the landing point, and 9 is level
  // 10, where the shop opens and takes the banner down.
  host.levelCounter = 8;  // level 9
  shop->AutoShowShop();
  EXPECT_FALSE(container->activeSelf());
  host.levelCounter = 9;  // level 10
  shop->AutoShowShop();
  EXPECT_TRUE(container->activeSelf());
  EXPECT_FALSE(world.Service<engine::services::AdNetwork>().isBannerShown());
  auto tapped = EventLog::Default().Events("publisher", "shop_tapped");
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0].level, 10);
  EXPECT_EQ(std::get<std::string>(tapped[0].params.at(0).value), "Runner");

  host.playScene = PlaySceneType::Hub;
  StatisticsManager::I()->enteredHubCount = 5;
  shop->AutoShowShop();
  EXPECT_EQ(hubOpens, 0);
  StatisticsManager::I()->enteredHubCount = 6;
  shop->AutoShowShop();
  shop->AutoShowShop();  // nothing remembers the earlier opening
  EXPECT_EQ(hubOpens, 2);
  // Still the one event from the runner: the two hub openings add none.
  EXPECT_EQ(EventLog::Default().Events("publisher", "shop_tapped").size(), 1u);
}

// A plain offer that is not a bundle, so the manager counts it among the non-bundle offers.
class UpgradeOfferView : public OfferViewBase {};

template <class T>
T* HiddenView(engine::World& world, const char* name) {
  auto* view = world.CreateObject(name)->AddComponent<T>();
  view->gameObject().SetActive(false);
  return view;
}

TEST_F(OffersTest, QueuedOffersShowOneAfterAnotherAndClaimsReachListeners) {
  auto* bamboo = HiddenView<UpgradeOfferView>(world, "Bamboo offer");
  auto* gate = HiddenView<UpgradeOfferView>(world, "Gate offer");
  auto* bundle = HiddenView<BundleOfferView>(world, "Bundle offer");
  auto* ticket = HiddenView<BundleTicketOfferView>(world, "Ticket offer");
  // The views have to be listed before the offer manager is made, since it sorts them while
  // starting up: of the four, the bundle and the ticket offer are left out, which gives 2.
  Make<ViewManager>("ViewManager")->views = {bamboo, bundle, gate, ticket};
  OfferManager* offers = Make<OfferManager>("Monetisation");
  EXPECT_EQ(offers->allNonBundleOffers.size(), 2u);

  offers->AddOfferToOpenableOffers(bamboo);
  offers->AddOfferToOpenableOffers(gate);
  // Queued a second time while still waiting, the offer is ignored and the count stays at 2.
  offers->AddOfferToOpenableOffers(bamboo);
  EXPECT_EQ(offers->GetAvailableOffersOnCurrentLevelCount(), 2);
  offers->ShowOffer();
  EXPECT_TRUE(bamboo->gameObject().activeSelf());
  EXPECT_FALSE(gate->gameObject().activeSelf());
  EXPECT_TRUE(offers->isAnyOfferDisplaying);
  bamboo->Hide();
  EXPECT_FALSE(offers->isAnyOfferDisplaying);
  offers->ShowOffer();
  EXPECT_TRUE(gate->gameObject().activeSelf());
  offers->ShowOffer();  // empty queue: nothing
  EXPECT_EQ(offers->lastShownOffer.get(), gate);
  EXPECT_FALSE(offers->WasLastShownOfferSkipIt());

  bundle->Show();
  offers->HideAllNonHubRelatedOffers();
  EXPECT_FALSE(gate->gameObject().activeSelf());
  EXPECT_TRUE(bundle->gameObject().activeSelf());

  // The item is a bundle but the view passed in is the ticket one, and the answer follows the view
  // that was shown.
  offers->ShowBundleOfferDirectly(IAPItemType::Bundle2, ticket);
  EXPECT_TRUE(offers->WasLastShownOfferSkipIt());

  int claims = 0;
  auto id = offers->OnOfferClaim.Add([&] { ++claims; });
  offers->OnOfferClaim.Invoke();
  offers->OnOfferClaim.Remove(id);
  offers->OnOfferClaim.Invoke();
  EXPECT_EQ(claims, 1);
}

TEST_F(OffersTest, DoubleSwordButtonViewHidesItsButtonToo) {
  auto* view = world.CreateObject("DoubleSwordButtonView")->AddComponent<DoubleSwordButtonView>();
  // The button is a child, so hiding the view would already take it off screen. The test asks for
  // its own active flag to be cleared as well.
  engine::SceneObject* button = world.CreateObject("DoubleSwordButton", &view->gameObject());
  view->buttonBase = button;
  view->Hide();
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(button->activeSelf());
}

struct SideButtonCase {
  const char* name;
  bool shownBefore, adsOff, taken, isIncludeNoAds, ignoreNoAdsChecks, isConsumable;
  bool shown;
};

TEST_F(OffersTest, HubSideButtonsFollowShownTakenAndAdsFlagsAndGroupsFollowTheirButtons) {
  // A button needs its offer to have been shown before, and not taken unless it is consumable. A
  // plain one also needs ads to be off, unless the checks are ignored; an ads-off bundle needs the
  // opposite, since it has nothing to sell once ads are gone.
  const SideButtonCase cases[] = {
      {"never shown", false, true, false, false, false, false, false},
      {"shown, ads off", true, true, false, false, false, false, true},
      {"shown, ads on", true, false, false, false, false, false, false},
      {"shown, ads on, checks ignored", true, false, false, false, true, false, true},
      {"ads-off bundle while ads on", true, false, false, true, false, false, true},
      {"ads-off bundle once ads are off", true, true, false, true, false, false, false},
      {"taken", true, true, true, false, false, false, false},
      {"taken but consumable", true, true, true, false, false, true, true},
  };
  for (const SideButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::SaveValue(IAPItemTypeName(IAPItemType::Bundle4) + Keys::IS_IAP_OFFER_SHOWN_BEFORE,
                           c.shownBefore);
    SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, c.adsOff);
    // The purchase is stored under the second item alone, so the button has to look at both items
    // to know it is taken.
    SaveManager::SaveValue(IAPItemTypeName(IAPItemType::Bundle5_WithoutNoAds), c.taken);

    engine::SceneObject* group = world.CreateObject("Group");
    auto* button = world.CreateObject("SideButton", group)->AddComponent<HubSideOfferButton>();
    button->iapItemType = IAPItemType::Bundle4;
    button->secondCheckIapItemType = IAPItemType::Bundle5_WithoutNoAds;
    button->isIncludeNoAds = c.isIncludeNoAds;
    button->ignoreNoAdsChecks = c.ignoreNoAdsChecks;
    button->isConsumable = c.isConsumable;
    auto* handler = world.CreateObject("Handler")->AddComponent<HubSideOfferButtonsHandler>();
    handler->LoadAllHubSideButtonsState();
    EXPECT_EQ(button->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(group->activeSelf(), c.shown);
    // The group and handler go before the next row, so its handler meets just its own button.
    world.Destroy(group);
    world.Destroy(&handler->gameObject());
    Step();
  }
}

TEST_F(OffersTest, AGroupStaysWhileOneOfItsButtonsIsShown) {
  SaveManager::SaveValue(std::string("Bundle1") + Keys::IS_IAP_OFFER_SHOWN_BEFORE, true);
  // Plain buttons show when ads are off; without this flag both would be hidden and the group with
  // them.
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  engine::SceneObject* group = world.CreateObject("Group");
  auto* hidden = world.CreateObject("Hidden", group)->AddComponent<HubSideOfferButton>();
  hidden->iapItemType = IAPItemType::Bundle2;  // never shown before
  engine::SceneObject* shown = world.CreateObject("Shown", group);
  shown->AddComponent<engine::ui::Button>();
  // The UI button is added first because this component looks for it on its own object when added.
  // Its item type is left at the default, which is the Bundle1 marked as shown above.
  EXPECT_NE(shown->AddComponent<HubSideOfferButton>()->sideOfferButton.get(), nullptr);
  world.CreateObject("Handler")->AddComponent<HubSideOfferButtonsHandler>()->LoadAllHubSideButtonsState();
  EXPECT_FALSE(hidden->gameObject().activeSelf());
  EXPECT_TRUE(group->activeSelf());
  EXPECT_EQ(HubSideOfferButtonsHandler::CountActiveChildren(group->transform()), 1);
}

}  // namespace
