/*
 * Checks that the hub's currency bar shows the balances and that coin and ticket changes also make
 * the hub's shop re-read its levels. SetUp prepares the hub and a tiny shop, and MakeBar adds the
 * bar later, so a test can first alter balances or hub settings. A refresh is detected by writing
 * new levels straight into the save and looking whether the upgrade manager and the sword row have
 * caught up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CurrencyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/HubCurrencyPanelView.h"
#include "game/hub/HubManager.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/ArenaSwordUpgradeButton.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubUpgradeManager.h"

namespace {

using engine::SceneObject;
using engine::ui::Image;
using engine::ui::Text;
using testing_support::CurrencyBarTest;

// What the hub sells, reduced to one hero line and one sword row: a refresh re-reads their
// stored levels, so a level stored behind their back shows whether one happened.
struct HubShop {
  HubUpgradeManager* upgrades = nullptr;
  ArenaSwordProgressionManager* swords = nullptr;
  ArenaSwordUpgradeButton* row = nullptr;
  ArenaSwordData sword;
  // The level last written to the save; it grows with each call, so a value left from an earlier
  // refresh cannot pass for a new one.
  int stored = 0;
  // Writes to the save without telling either manager, so they keep their old levels until
  // something makes them refresh.
  void StoreNewLevels() {
    ++stored;
    SaveManager::SaveValue<int>("ARENA_DAMAGE", stored);
    SaveManager::SaveValue<int>(sword.UpgLevelKey(), stored);
  }
  bool UpgradesRefreshed() const { return upgrades->incrementalUpgrades[0].currentHubUpgLevelIndex == stored; }
  // The price at index n is 10 * (n + 1): with level 3 stored, a refreshed row shows "40". This
  // holds up to level 9, the last entry of the list.
  bool SwordsRefreshed() const { return row->priceText->text() == std::to_string(10 * (stored + 1)); }
};

class HubBarTest : public CurrencyBarTest {
 protected:
  HubManager* hub = nullptr;
  HubShop shop;
  HubCurrencyPanelView* bar = nullptr;
  // These pointers, like the objects below, are null until MakeBar fills them.
  Text *coinText = nullptr, *spoilsText = nullptr, *diamondText = nullptr, *ticketText = nullptr;
  Image* coinIcon = nullptr;
  SceneObject *coins = nullptr, *spoils = nullptr, *diamonds = nullptr, *tickets = nullptr,
              *sideButtons = nullptr;

  void SetUp() override {
    CurrencyBarTest::SetUp();
    hub = world.CreateObject("Hub")->AddComponent<HubManager>();
    hub->currencyManager = currencies;
    shop.sword.arenaSwordId = "Bar Sword";
    // Ten upgrades priced 10 to 100, enough for the five levels the longest test stores.
    for (int i = 1; i <= 10; ++i) shop.sword.arenaSwordUpgradeDataList.push_back({10 * i, 1, 1, 0, 0});
    world.Build([&] {
      SceneObject* holder = world.CreateObject("HubUpgrades");
      shop.upgrades = holder->AddComponent<HubUpgradeManager>();
      shop.upgrades->incrementalUpgrades.push_back({});
      // Must equal the key that StoreNewLevels writes, or the upgrade line would not see the new
      // level.
      shop.upgrades->incrementalUpgrades[0].hubUpgradeID = "ARENA_DAMAGE";
      shop.swords = holder->AddComponent<ArenaSwordProgressionManager>();
      SceneObject* panel = Ui("BlackSmithPanel", nullptr);
      auto* view = panel->AddComponent<BlackSmithPanelView>();
      shop.swords->blackSmithPanelView = view;
      shop.row = Ui("Row", Ui("Frame", Ui("Block", panel)))->AddComponent<ArenaSwordUpgradeButton>();
      // The row reads the same sword whose UpgLevelKey() StoreNewLevels uses.
      shop.row->arenaSwordData = &shop.sword;
      shop.row->isLockedButton = false;
      shop.row->priceText = Label("Price", &shop.row->gameObject());
      return view;
    });
  }
  HubCurrencyPanelView* MakeBar() {
    return world.Build([&] {
      SceneObject* root = Ui("HubCurrencyPanel", nullptr);
      coins = Ui("Coins", root);
      spoils = Ui("Spoils", root);
      diamonds = Ui("Diamonds", root);
      tickets = Ui("Tickets", root);
      sideButtons = Ui("SideButtons", root);
      coinText = Label("CoinText", coins);
      coinIcon = Icon("CoinIcon", coins);
      spoilsText = Label("SpoilsText", spoils);
      diamondText = Label("DiamondText", diamonds);
      ticketText = Label("TicketText", tickets);
      auto* b = root->AddComponent<HubCurrencyPanelView>();
      // The bar's own currencyManager is left unset here, because the first test checks that it is
      // taken from the hub.
      b->hubManager = hub;
      b->hubUpgradeManager = shop.upgrades;
      b->arenaSwordProgressionManager = shop.swords;
      b->softCurrencyCoinObject = coins;
      b->softCurrencyCoinImage = coinIcon;
      b->softCurrencyCoinText = coinText;
      b->softCurrencySpoilsOfWarObject = spoils;
      b->softCurrencySpoilsOfWarText = spoilsText;
      b->softCurrencyDiamondObject = diamonds;
      b->softCurrencyDiamondText = diamondText;
      b->hardCurrencySkipItObject = tickets;
      b->hardCurrencySkipItText = ticketText;
      b->hubSideButtons = sideButtons;
      return b;
    });
  }
};

TEST_F(HubBarTest, TakesTheHubsCurrencyManagerAndFillsOnTheFirstFrame) {
  // Set before the bar exists, so "Limitless!" has to come from the first fill and not from a
  // change signal.
  currencies->SetSkipIt(-1);
  bar = MakeBar();
  // Checked before Step: the manager is already in place when the build ends, while the labels are
  // filled by the first frame.
  EXPECT_EQ(bar->currencyManager, currencies);
  Step();
  EXPECT_EQ(coinText->text(), "20");
  EXPECT_EQ(spoilsText->text(), "40");
  EXPECT_EQ(diamondText->text(), "30");
  EXPECT_EQ(ticketText->text(), "Limitless!");
  EXPECT_EQ(coinIcon->sprite(), "CoinIcon");
}

TEST_F(HubBarTest, CoinAndTicketChangesRefreshWhatTheHubSells) {
  bar = MakeBar();
  Step();
  // The cases share one set of balances and run in order. Coins go from 20 to 1500, shown as
  // "1.5K", and the third case needs the second to have made the tickets unlimited.
  struct Case {
    std::function<void()> change;
    Text** label;
    const char* text;
    bool refreshes;
  } cases[] = {
      {[&] { currencies->IncreaseCoin(1480); }, &coinText, "1.5K", true},
      {[&] { currencies->SetSkipIt(-1); }, &ticketText, "Limitless!", true},
      {[&] { currencies->DecreaseSkipIt(1); }, &ticketText, "Limitless!", false},  // unlimited: no change made
      {[&] { currencies->IncreaseDiamond(2); }, &diamondText, "32", false},
      {[&] { currencies->IncreaseSpoilsOfWar(0.5f); }, &spoilsText, "40.5", false},
  };
  for (auto& c : cases) {
    // The new levels are stored before the change, so that a refresh it causes will find them.
    shop.StoreNewLevels();
    c.change();
    EXPECT_EQ((*c.label)->text(), c.text);
    EXPECT_EQ(shop.UpgradesRefreshed(), c.refreshes) << c.text;
    EXPECT_EQ(shop.SwordsRefreshed(), c.refreshes) << c.text;
  }
  // Money is the runner's.
  std::string before = coinText->text() + spoilsText->text() + diamondText->text() + ticketText->text();
  // The four labels are compared as one joined string, so a change in any of them would show.
  currencies->IncreaseMoney(100);
  EXPECT_EQ(coinText->text() + spoilsText->text() + diamondText->text() + ticketText->text(), before);
}

TEST_F(HubBarTest, ASwitchedOffSystemLeavesTheFirstFrameButFollowsChanges) {
  hub->disableCurrencySystemInHub = true;
  bar = MakeBar();
  Step();
  // The label is still empty after the first frame, but the next change writes 20 + 1, so the bar
  // listens even with the system switched off.
  EXPECT_EQ(coinText->text(), "");
  currencies->IncreaseCoin(1);
  EXPECT_EQ(coinText->text(), "21");
}

TEST_F(HubBarTest, LayoutForTheArenaAndForTheHub) {
  bar = MakeBar();
  Step();
  bar->SetUIElementsActivesForArena();
  EXPECT_FALSE(coins->activeSelf());
  EXPECT_FALSE(sideButtons->activeSelf());
  EXPECT_TRUE(spoils->activeSelf() && diamonds->activeSelf() && tickets->activeSelf());
  // Called after the arena layout, so it has to bring back the coins and side buttons that were
  // hidden there.
  bar->SetUIElementsActiveForHub();
  EXPECT_TRUE(coins->activeSelf() && sideButtons->activeSelf() && spoils->activeSelf() &&
              diamonds->activeSelf() && tickets->activeSelf());
}

}  // namespace
