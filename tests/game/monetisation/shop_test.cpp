// The shop in the real game: its entry buttons wait for the store, a pack bought through the
// store is credited once with its flight and the counter's late count, a purchase that does
// not succeed grants nothing and frees its button, the ads-off bundle and a character card
// are kept over a restart, and a grant that changes several saved values is one commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameSessionFixture.h"
#include "engine/services/AppStore.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/CanvasQueries.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubUIManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/ShopCurrencyAnimationHandler.h"
#include "game/monetisation/ShopItemButtons.h"
#include "game/monetisation/ShopHelperMethods.h"
#include "game/monetisation/ShopManager.h"
#include "game/data/AssetLibrary.h"
#include "game/data/ClothesConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/runner/progression/ClothesController.h"

namespace {

using engine::services::AppStore;
using engine::services::AppStoreSettings;
using engine::services::PurchaseResult;

// Runs the whole game through Launch and Close, with the save kept in between, so a test can buy
// in one launch and look at the result in the next. Pointers into the world are good for one
// launch only.
class ShopTest : public testing_support::GameSessionTest {
 protected:
  // The game is closed first and the store's defaults are put back after it. They are static, so a
  // store told not to initialize would otherwise carry over into the next test.
  void TearDown() override {
    GameSessionTest::TearDown();
    AppStore::DefaultSettings() = {};
  }
  // A launch on level 2, where the start panel shows the shop button.
  void LaunchOnLevelTwo() {
    // The first launch exists to finish a level and save that; the second one starts from the
    // save.
    Launch();
    Managers::GameManager::I()->LevelCompleted();
    Close();
    Launch();
    // The merge panel opens by itself on a level after a completed one.
    ASSERT_TRUE(engine::ui::ClickByName(*world, "MergeCloseButton"));
    Step();
    // An offer due on this level may have taken the screen: back to the start panel.
    Managers::UIManager::I()->SetState(Managers::UIState::Init);
    Step();
  }
  AppStore& store() { return world->Service<AppStore>(); }
  template <class T>
  T* Item(const std::string& name) {
    // Items on tabs that are not open are found too, so a test can reach a button without showing
    // its page.
    for (T* b : world->FindObjectsOfType<T>(true))
      if (b->gameObject().name() == name) return b;
    // ASSERT macros cannot be used in a function that returns a value, so the miss is recorded
    // here and the caller checks for null.
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }
  // A canvas object by name, shown or not.
  engine::SceneObject* Named(const std::string& name) {
    for (auto* r : world->FindObjectsOfType<engine::ui::RectTransform>(true))
      if (r->gameObject().name() == name) return &r->gameObject();
    return nullptr;
  }
  void OpenShop() {
    // Goes straight to the manager, past the entry button and whatever its click does besides
    // opening.
    ShopManager::I()->ShowShopContainer();
    Step();
  }
  float Tickets() { return CurrencySystem::CurrencyManager::I()->GetCurrentSkipItAmount(); }
  float Coins() { return CurrencySystem::CurrencyManager::I()->GetCurrentCoinAmount(); }
  int Events(const char* service, const char* name) {
    return static_cast<int>(engine::services::EventLog::Default().Events(service, name).size());
  }
};

TEST_F(ShopTest, TheEntryButtonsWaitWithTheirSpinnerUntilTheStoreIsReady) {
  for (bool ready : {true, false}) {
    // Must be set before the launch, since the store takes its defaults when the world creates it.
    AppStore::DefaultSettings().initializes = ready;
    LaunchOnLevelTwo();
    auto* entry = ViewManager::I()->GetView<ShopButtonView>();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->gameObject().activeInHierarchy());
    EXPECT_EQ(entry->shopButton->interactable(), ready);
    EXPECT_EQ(entry->shopLoadingSpinner->activeSelf(), !ready);
    // The hub is not on screen at this point, so the search includes inactive objects.
    auto* hubShop = world->FindObjectOfType<HubShopButton>(true);
    ASSERT_NE(hubShop, nullptr);
    EXPECT_EQ(hubShop->GetComponent<engine::ui::Button>()->interactable(), ready);
    Close();
  }
}

TEST_F(ShopTest, ATicketPackIsCreditedOnceWithItsFlightAndTheCounterCountsLater) {
  LaunchOnLevelTwo();
  ASSERT_TRUE(engine::ui::ClickByName(*world, "ShopButton"));
  Step();
  ASSERT_TRUE(ShopManager::I()->IsShopOpen());
  ASSERT_TRUE(engine::ui::ClickByName(*world, "SkipItTab"));
  Step();
  // The starting balance is not assumed; the later checks are all relative to it.
  const float before = Tickets();
  auto* pack = Item<ShopSkipItButtonIAP>("SkipItPack2Button");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->amountOnPurchase, 15) << "the remote row's amount";
  EXPECT_EQ(pack->priceText->text(), "$4.99");
  ASSERT_TRUE(engine::ui::ClickByName(*world, "SkipItPack2Button"));
  // No step has run since the click, so the button must be blocked within the click itself. That
  // leaves no frame in which a second tap could start another purchase.
  EXPECT_FALSE(pack->buttonIAP->interactable()) << "waits for the store";
  Step(); Step();
  // The balance is already up while the icons are still flying; only the counter's text lags
  // behind. Code that needs the amount must read the balance and not the text.
  EXPECT_EQ(Tickets(), before + 15);
  EXPECT_TRUE(pack->buttonIAP->interactable());
  EXPECT_GT(ShopCurrencyAnimationHandler::I()->iconsInFlight(), 0);
  auto* counter = ShopManager::I()->shopSkipItTicketCurrencyText.get();
  EXPECT_EQ(counter->text(), std::to_string(static_cast<int>(before))) << "the counter waits for the icons";
  // Long enough for the icons to land and the counter to finish.
  StepSeconds(4.2f);
  EXPECT_EQ(counter->text(), std::to_string(static_cast<int>(before + 15)));
  EXPECT_EQ(ShopCurrencyAnimationHandler::I()->iconsInFlight(), 0);
  // A further second after the landing would show a second credit if the end of the flight also
  // paid out.
  StepSeconds(1);
  EXPECT_EQ(Tickets(), before + 15) << "credited once";
}

TEST_F(ShopTest, APurchaseThatDoesNotSucceedGrantsNothingAndFreesTheButton) {
  LaunchOnLevelTwo();
  OpenShop();
  ASSERT_TRUE(engine::ui::ClickByName(*world, "SkipItTab"));
  Step();
  auto* pack = Item<ShopSkipItButtonIAP>("SkipItPack1Button");
  ASSERT_NE(pack, nullptr);
  for (const char* settings : {"result=cancelled", "result=failed", "result=owned", "result=never"}) {
    std::string error;
    // The store is already running, so it is configured directly; changing the defaults now would
    // not reach it. The parsed value is used unchecked, so each string in the list has to be a
    // valid setting.
    store().Configure(*AppStoreSettings::Parse(settings, error));
    const float before = Tickets();
    pack->OnClick();
    Step(); Step();
    const bool never = std::string(settings) == "result=never";
    // Three of the answers free the button within two frames. With "never" no answer comes, and it
    // must still be blocked here.
    EXPECT_EQ(pack->buttonIAP->interactable(), !never) << settings;
    // Without an answer the button gives up by itself after its own waiting time; the extra half
    // second steps past that limit.
    if (never) StepSeconds(IAPButtonBase::kPurchaseWaitSeconds + 0.5f);
    EXPECT_TRUE(pack->buttonIAP->interactable()) << settings;
    EXPECT_FALSE(pack->isPurchasing()) << settings;
    EXPECT_EQ(Tickets(), before) << settings;
  }
}

TEST_F(ShopTest, TheAdsOffBundleStopsInterstitialsAndTheBannerInThisLaunchAndTheNext) {
  LaunchOnLevelTwo();
  OpenShop();
  auto* noAds = Item<ShopBundleItemButton>("Bundle9Button");
  ASSERT_NE(noAds, nullptr);
  noAds->OnClick();
  Step(); Step();
  // Two values are kept: the general one that turns ads off and one under the bundle's own name.
  EXPECT_TRUE(SaveManager::LoadValue(Keys::NO_ADS_PURCHASED, false));
  EXPECT_TRUE(SaveManager::LoadValue(std::string("Bundle9"), false));
  EXPECT_FALSE(noAds->bundleObject->activeSelf()) << "hidden once ads are off";
  // The shop is closed before the ads are asked for, so the refusal is read with the game back on
  // its own screen.
  ShopManager::I()->HideShopContainer();
  auto* ads = AdIntegration::AdManager::I();
  EXPECT_FALSE(ads->ShowInterstitialIfCan("LevelComplete"));
  // Gives a banner that comes up late the time to appear before its absence is checked.
  StepSeconds(1);
  EXPECT_FALSE(world->Service<engine::services::AdNetwork>().isBannerShown());
  Close();
  // After the restart nothing is left in memory, so the refusal has to come from the saved value.
  Launch();
  StepSeconds(2);
  EXPECT_FALSE(AdIntegration::AdManager::I()->ShowInterstitialIfCan("LevelComplete"));
  EXPECT_FALSE(world->Service<engine::services::AdNetwork>().isBannerShown());
}

TEST_F(ShopTest, ABoughtCharacterCardWearsItsOutfitSoItStaysTakenAfterARestart) {
  LaunchOnLevelTwo();
  OpenShop();
  ASSERT_TRUE(engine::ui::ClickByName(*world, "CharacterTab"));
  Step();
  auto* card = Item<ShopCharacterButtonIAP>("CharacterCard1Button");
  // The second card stands for a higher outfit and is there to show that buying the first does not
  // mark it as taken.
  auto* higher = Item<ShopCharacterButtonIAP>("CharacterCard2Button");
  ASSERT_TRUE(card && higher && card->clothesConfig);
  EXPECT_FALSE(card->purchasedButtonCover->activeSelf());
  card->OnClick();
  Step(); Step();
  EXPECT_TRUE(card->purchasedButtonCover->activeSelf());
  // The purchase is kept as the level of the worn outfit, which is what the card is judged by
  // after the restart.
  EXPECT_EQ(SaveManager::LoadValue(Keys::SWORDMAN_LEVEL, 0), card->GetCharacterLevel());
  EXPECT_FALSE(higher->purchasedButtonCover->activeSelf());
  Close();
  Launch();
  ShopManager::I()->ShowShopContainer();
  ASSERT_TRUE(engine::ui::ClickByName(*world, "CharacterTab"));
  StepSeconds(0.3f);
  // Looked up again because the old pointer belonged to the world that was closed; the second
  // card's pointer is stale from here on as well.
  card = Item<ShopCharacterButtonIAP>("CharacterCard1Button");
  EXPECT_TRUE(card->purchasedButtonCover->activeSelf()) << "taken by the worn outfit";
  EXPECT_TRUE(card->purchasedButtonOverlay->activeSelf());
  EXPECT_EQ(ClothesController::I()->clothLevel, card->GetCharacterLevel());
}

TEST_F(ShopTest, ABundlesWholeGrantIsOneCommit) {
  LaunchOnLevelTwo();
  StatisticsManager::I()->enteredHubCount = 1;  // the premium pack is shown once the hub was entered
  OpenShop();
  // The hub count was changed by hand after the launch, so the item states are loaded again to
  // take it into account.
  ShopManager::I()->LoadAllShopItemStatesOnTabElements();
  auto* premium = Item<ShopBundleItemButton>("Bundle1Button");
  ASSERT_NE(premium, nullptr);
  // Heard after the button's own grant, still inside the store's answer.
  bool seenMidGrant = true;
  // Both starting values are ones that fail the checks below, so a listener that never ran cannot
  // pass unnoticed.
  float coinsMidGrant = -1;
  auto listener = store().onPurchaseResult.Connect([&](PurchaseResult, AppStore::RequestId, const std::string&) {
    // A second store opened on the same folder sees what has reached the file, whereas SaveManager
    // would also answer with values not yet committed.
    auto reader = engine::KeyedStore::Open(dir.path());
    seenMidGrant = reader->HasKey("Bundle1") || reader->HasKey(Keys::NO_ADS_PURCHASED);
    coinsMidGrant = Coins();
  });
  const float coins = Coins();
  premium->OnClick();
  Step(); Step();
  // This check gives the next one its meaning: the coins were already in memory when the file was
  // read, so the missing keys mean a commit still to come and not a grant still to run.
  EXPECT_EQ(coinsMidGrant, coins + 100000) << "the grant had run";
  EXPECT_FALSE(seenMidGrant) << "nothing of it reached the file before the whole grant";
  auto reader = engine::KeyedStore::Open(dir.path());
  // Once the store's answer is over, both values are in the file together.
  EXPECT_TRUE(reader->LoadBool("Bundle1", false));
  EXPECT_TRUE(reader->LoadBool(Keys::NO_ADS_PURCHASED, false));
}

TEST_F(ShopTest, TheHubsShopButtonOpensTheShopOverTheHubAndItsCloseGivesTheHubBack) {
  Launch();
  auto* hub = world->FindObjectOfType<HubManager>(true);
  ASSERT_NE(hub, nullptr);
  hub->PassToHub();
  // Time for the passage into the hub to finish; the checks after it make sure the hub is really
  // on screen before its button is clicked.
  StepSeconds(1.5f);
  ASSERT_TRUE(Managers::GameManager::I()->IsOnPlayScene(PlaySceneType::Hub));
  ASSERT_TRUE(hub->hubCanvas->activeInHierarchy());
  ASSERT_TRUE(engine::ui::ClickByName(*world, "HubShopButton"));
  Step();
  EXPECT_TRUE(ShopManager::I()->IsShopOpenOnHub());
  // The shop switches off the hub's canvas and its joystick, and closing must bring back both, or
  // the player would be left in a hub without controls.
  EXPECT_FALSE(hub->hubCanvas->activeSelf());
  EXPECT_FALSE(hub->hubJoystick->gameObject().activeSelf());
  EXPECT_EQ(Events("publisher", "shop_tapped"), 0) << "the hub's button sends none";
  ASSERT_TRUE(engine::ui::ClickByName(*world, "ShopCloseButton"));
  Step();
  EXPECT_FALSE(ShopManager::I()->IsShopOpenOnHub());
  EXPECT_TRUE(hub->hubCanvas->activeSelf());
  EXPECT_TRUE(hub->hubJoystick->gameObject().activeSelf());
}

TEST_F(ShopTest, TheLandingLevelOpensTheShopByItself) {
  // Served before the launch, so that the landing level is known when the game starts.
  ServeRemoteConfig({{"IAPConfig", {{"runnerShopLandingLevel", 2}, {"isShopEnabled", true}}}});
  Launch();
  // Still on the first level, below the landing level of 2.
  EXPECT_FALSE(ShopManager::I()->IsShopOpen());
  Managers::GameManager::I()->LevelCompleted();
  Step();
  // Finishing the level does not change it yet; this step brings the player to level 2, where the
  // shop is due.
  Managers::GameManager::I()->PassToNextLevel();
  StepSeconds(0.5f);
  EXPECT_TRUE(ShopManager::I()->IsShopOpen());
  // Opening by itself is logged as one tap, unlike the hub's button, which logs none.
  EXPECT_EQ(Events("publisher", "shop_tapped"), 1);
  EXPECT_GE(Events("publisher", "Shop_Opened"), 1);
}

}  // namespace

namespace {

TEST_F(ShopTest, TheSwordBundlesShowTheSwordTheyGiveAndTheHeroesStandOnTurningPlatforms) {
  LaunchOnLevelTwo();
  OpenShop();
  struct Case {
    const char* button;
    const char* sprite;
  };
  // Both forms of the seventh bundle, with and without the ads part, must show the same sword.
  for (Case c : {Case{"Bundle1Button", "arena_sword_knight"}, Case{"Bundle2Button", "arena_sword_iron"},
                 Case{"Bundle7Button", "arena_sword_dragon"}, Case{"Bundle7_WithoutNoAdsButton", "arena_sword_dragon"}}) {
    auto* bundle = Item<ShopBundleItemButton>(c.button);
    ASSERT_NE(bundle, nullptr);
    // As when it is shown: its sword is looked up, then its state loaded.
    bundle->SetArenaSwordData();
    bundle->LoadItemState();
    ASSERT_NE(bundle->arenaSwordImg.get(), nullptr) << c.button;
    EXPECT_EQ(bundle->arenaSwordImg->sprite(), c.sprite) << c.button;
  }
  EXPECT_EQ(Item<ShopBundleItemButton>("Bundle3Button")->arenaSwordImg.get(), nullptr) << "no sword, no picture";

  ASSERT_TRUE(engine::ui::ClickByName(*world, "CharacterTab"));
  Step();
  auto* picture = engine::ui::FindCanvasObject(*world, "CharacterCard1Picture")->GetComponent<engine::ui::Image>();
  const std::string before = picture->sprite();
  // rfind with position 0 tests whether the text starts with the prefix. The first picture may or
  // may not carry a turn, so only the beginning of its name is compared.
  EXPECT_EQ(before.rfind("stickman_knight_full", 0), 0u) << before;
  StepSeconds(1);
  EXPECT_NE(picture->sprite(), before) << "the platform turned";
  // After the turn the "@" must be there, which tells a turned picture from the plain one.
  EXPECT_EQ(picture->sprite().rfind("stickman_knight_full@", 0), 0u) << picture->sprite();

  // The stat lines wait folded on their button until it is clicked.
  auto* year = Named("CharacterCard2Stat3");
  ASSERT_NE(year, nullptr);
  EXPECT_FALSE(year->activeInHierarchy());
  ASSERT_TRUE(engine::ui::ClickByName(*world, "CharacterCard2StatsButton"));
  StepSeconds(0.5f);
  EXPECT_TRUE(year->activeInHierarchy());
  EXPECT_EQ(year->GetComponent<engine::ui::Text>()->text().rfind("Year :", 0), 0u);
}

TEST_F(ShopTest, TheEditingAidsFillTextsByIndexAndHandOutfitsToTheCardsWithTheirWarnings) {
  LaunchOnLevelTwo();
  OpenShop();
  // Found although its tab is closed, which the first, empty result depends on.
  auto* page = Named("CharacterPage");
  ASSERT_NE(page, nullptr);
  auto* aids = page->AddComponent<ShopHelperMethods>();
  aids->UpdateSkinIAPButtonList();
  EXPECT_TRUE(aids->allSkinIAPButtons.empty()) << "the page is not shown: its cards are not active";
  ASSERT_TRUE(engine::ui::ClickByName(*world, "CharacterTab"));
  Step();
  aids->UpdateSkinIAPButtonList();
  // Called twice in a row to show that the list is rebuilt or kept unique and does not grow to 6.
  aids->UpdateSkinIAPButtonList();
  ASSERT_EQ(aids->allSkinIAPButtons.size(), 3u) << "each card once";

  // Texts by index; a text past the last string keeps its own.
  auto* t0 = Named("Bundle9Contents")->GetComponent<engine::ui::Text>();
  auto* t1 = Named("Bundle10Contents")->GetComponent<engine::ui::Text>();
  const std::string kept = t1->text();
  // The three setters do the same work on separate lists, so each list is filled alike and the
  // setter is called through a member pointer. The second text is also the price text, for which
  // no string is given, so it must stay as it was in both roles.
  for (auto fill : {&ShopHelperMethods::SetBundleTexts, &ShopHelperMethods::SetSkipAdTexts,
                    &ShopHelperMethods::SetMoneyTexts}) {
    ShopHelperMethods& h = *aids;
    h.allBundleHeaders = h.allSkipAdHeaders = h.allMoneyHeaders = {t0, t1};
    h.allBundleHeaderStrList = h.allSkipAdHeaderStrList = h.allMoneyAdHeaderStrList = {"FIRST"};
    h.allBundlePriceTexts = h.allSkipAdPriceTexts = h.allMoneyAdPriceTexts = {t1};
    (h.*fill)();
    EXPECT_EQ(t0->text(), "FIRST");
    EXPECT_EQ(t1->text(), kept);
    // Cleared so that the next setter has to write the text itself and cannot pass on what the
    // previous one left.
    t0->SetText("");
  }

  const auto& clothes = AssetLibrary::Shipped().LoadList<ClothesConfig>(GameAssets::Clothes);
  ASSERT_GE(clothes.size(), 3u);
  auto header = [&](int i) { return aids->allSkinIAPButtons[static_cast<std::size_t>(i)]->characterHeaderText->text(); };
  // Read before any outfit is handed out, as the value the third card must keep while there are
  // only two configs.
  const std::string third = header(2);
  struct Case {
    std::size_t configs;
    bool cards;
    std::vector<const char*> warnings;
  };
  // The texts are searched for in the log as they stand, so they must match what the aids write
  // letter for letter.
  const char* kCount = "There must be skin button as much as skin config! Check for empty assignments.";
  const char* kNoConfigs = "allSkinConfigs couınt can not be empty!";
  const char* kNoCards = "allSkinIAPButtons count can not be empty!";
  const auto cards = aids->allSkinIAPButtons;
  // Three cards against 0, 2 and 3 configs, and 2 configs against no cards. The count warning
  // comes whenever the numbers differ, and an empty list adds its own. The full case has to stay
  // last, because it replaces the third card's header that the case before it expects unchanged.
  for (const Case& c : {Case{0, true, {kCount, kNoConfigs}}, Case{2, false, {kCount, kNoCards}},
                        Case{2, true, {kCount}}, Case{3, true, {}}}) {
    SCOPED_TRACE(c.configs);
    aids->allSkinConfigs.clear();
    for (std::size_t i = 0; i < c.configs; ++i) aids->allSkinConfigs.push_back(&clothes[i]);
    aids->allSkinIAPButtons = c.cards ? cards : decltype(cards){};
    // A new capture for each case, so warnings from the case before are not counted again.
    engine::LogCapture log;
    aids->SetAllSkinButtonsConfigs();
    // Each of the three warnings is checked both ways: present when expected and absent when not.
    for (const char* w : {kCount, kNoConfigs, kNoCards}) {
      const bool expected = std::find(c.warnings.begin(), c.warnings.end(), w) != c.warnings.end();
      EXPECT_EQ(log.Contains(w), expected) << w;
    }
    // The header lookup below indexes this list, so the cards are put back first; after the case
    // without cards it would otherwise be empty.
    aids->allSkinIAPButtons = cards;
    if (c.configs == 2 && c.cards) {
      EXPECT_EQ(header(0), clothes[0].clothName);
      EXPECT_EQ(header(1), clothes[1].clothName);
      EXPECT_EQ(header(2), third) << "a card past the last config keeps its own";
    }
    if (c.configs == 3) {
      EXPECT_EQ(cards[2]->clothesConfig, &clothes[2]);
    }
  }
}

}  // namespace
