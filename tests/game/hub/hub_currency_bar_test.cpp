#include <gtest/gtest.h>

#include <functional>

#include "CurrencyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/HubCurrencyPanelView.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubUpgrades.h"

namespace {

using engine::SceneObject;
using engine::ui::Image;
using engine::ui::Text;
using testing_support::CurrencyBarTest;

// Counts the hub's refreshes of what the player can afford.
struct HubRefreshes {
  int upgrades = 0, swords = 0;
};

class HubBarTest : public CurrencyBarTest {
 protected:
  HubManager* hub = nullptr;
  HubRefreshes refresh;
  HubCurrencyPanelView* bar = nullptr;
  Text *coinText = nullptr, *spoilsText = nullptr, *diamondText = nullptr, *ticketText = nullptr;
  Image* coinIcon = nullptr;
  SceneObject *coins = nullptr, *spoils = nullptr, *diamonds = nullptr, *tickets = nullptr,
              *sideButtons = nullptr;

  void SetUp() override {
    CurrencyBarTest::SetUp();
    hub = world.CreateObject("Hub")->AddComponent<HubManager>();
    hub->currencyManager = currencies;
    // As the hub's installer makes them.
    world.CreateObject("HubUpgradeManager")->AddComponent<HubUpgradeManager>()->upgradesReloaded.Add(
        [this] { ++refresh.upgrades; });
    world.CreateObject("ArenaSwordProgressionManager")
        ->AddComponent<ArenaSwordProgressionManager>()
        ->swordUpgradesReloaded.Add([this] { ++refresh.swords; });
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
      b->hubManager = hub;
      b->hubUpgradeManager = HubUpgradeManager::I();
      b->arenaSwordProgressionManager = ArenaSwordProgressionManager::I();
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
  currencies->SetSkipIt(-1);
  bar = MakeBar();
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
  struct Case {
    std::function<void()> change;
    Text** label;
    const char* text;
    int refreshes;
  } cases[] = {
      {[&] { currencies->IncreaseCoin(1480); }, &coinText, "1.5K", 1},
      {[&] { currencies->SetSkipIt(-1); }, &ticketText, "Limitless!", 1},
      {[&] { currencies->DecreaseSkipIt(1); }, &ticketText, "Limitless!", 0},  // unlimited: no change made
      {[&] { currencies->IncreaseDiamond(2); }, &diamondText, "32", 0},
      {[&] { currencies->IncreaseSpoilsOfWar(0.5f); }, &spoilsText, "40.5", 0},
  };
  for (auto& c : cases) {
    int before = refresh.upgrades;
    c.change();
    EXPECT_EQ((*c.label)->text(), c.text);
    EXPECT_EQ(refresh.upgrades - before, c.refreshes) << c.text;
    EXPECT_EQ(refresh.swords, refresh.upgrades);
  }
  // Money is the runner's.
  std::string before = coinText->text() + spoilsText->text() + diamondText->text() + ticketText->text();
  currencies->IncreaseMoney(100);
  EXPECT_EQ(coinText->text() + spoilsText->text() + diamondText->text() + ticketText->text(), before);
}

TEST_F(HubBarTest, ASwitchedOffSystemLeavesTheFirstFrameButFollowsChanges) {
  hub->disableCurrencySystemInHub = true;
  bar = MakeBar();
  Step();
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
  bar->SetUIElementsActiveForHub();
  EXPECT_TRUE(coins->activeSelf() && sideButtons->activeSelf() && spoils->activeSelf() &&
              diamonds->activeSelf() && tickets->activeSelf());
}

}  // namespace
