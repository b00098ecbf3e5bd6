#include <gtest/gtest.h>

#include <stdexcept>

#include "CurrencyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Keys.h"
#include "game/foundation/StatisticsManager.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubUpgrades.h"
#include "game/ui/HubCurrencyPanelView.h"
#include "game/ui/RunnerCurrencyPanelView.h"

namespace {

using CurrencySystem::CurrencyManager;
using CurrencySystem::CurrencySO;
using engine::SceneObject;
using engine::ui::Image;
using engine::ui::Text;

class CurrencyBarTest : public testing_support::CurrencyTest {
 protected:
  CurrencyManager* currencies = nullptr;
  void SetUp() override {
    CurrencyTest::SetUp();
    currencies = MakeManager();
  }
  SceneObject* Ui(const char* name, SceneObject* parent) {
    return engine::ui::CreateUIObject(world, name, parent);
  }
  Text* Label(const char* name, SceneObject* parent) { return Ui(name, parent)->AddComponent<Text>(); }
  Image* Icon(const char* name, SceneObject* parent) { return Ui(name, parent)->AddComponent<Image>(); }
};

class RunnerBarTest : public CurrencyBarTest {
 protected:
  RunnerCurrencyPanelView* bar = nullptr;
  Text *dollarText = nullptr, *diamondText = nullptr, *ticketText = nullptr;
  Image *dollarIcon = nullptr, *diamondIcon = nullptr, *ticketIcon = nullptr;
  SceneObject* diamondParent = nullptr;

  RunnerCurrencyPanelView* MakeBar() {
    return world.Build([&] {
      SceneObject* root = Ui("RunnerCurrencyPanel", nullptr);
      diamondParent = Ui("Diamonds", root);
      dollarText = Label("DollarText", root);
      dollarIcon = Icon("DollarIcon", root);
      diamondText = Label("DiamondText", diamondParent);
      diamondIcon = Icon("DiamondIcon", diamondParent);
      ticketText = Label("TicketText", root);
      ticketIcon = Icon("TicketIcon", root);
      auto* b = root->AddComponent<RunnerCurrencyPanelView>();
      b->softCurrencyDollarImage = dollarIcon;
      b->softCurrencyDollarText = dollarText;
      b->softCurrencyDollarPrefix = "$";
      b->softCurrencyDiamondParent = diamondParent;
      b->softCurrencyDiamondImage = diamondIcon;
      b->softCurrencyDiamondText = diamondText;
      b->hardCurrencySkipItImage = ticketIcon;
      b->hardCurrencySkipItText = ticketText;
      return b;
    });
  }
};

TEST_F(RunnerBarTest, FirstFrameFillsIconsAndCounters) {
  currencies->SetAmount(&dollar(), 12345);
  currencies->SetSkipIt(-1);
  bar = MakeBar();
  Step();
  EXPECT_EQ(dollarText->text(), "$12.3K");
  EXPECT_EQ(diamondText->text(), "30");
  EXPECT_EQ(ticketText->text(), "Limitless!");
  EXPECT_EQ(dollarIcon->sprite(), "DollarIcon");
  EXPECT_EQ(diamondIcon->sprite(), "DiamondIcon");
  EXPECT_EQ(ticketIcon->sprite(), "SkipItIcon");
}

TEST_F(RunnerBarTest, FollowsMoneyDiamondsAndTicketsAlsoWhileHidden) {
  bar = MakeBar();
  Step();
  bar->Hide();
  struct Case {
    const CurrencySO* so;
    float amount;
    Text** label;
    const char* text;
  } cases[] = {
      {&dollar(), 12345, &dollarText, "$12.3K"}, {&dollar(), 999, &dollarText, "$999"},
      {&diamond(), 1500, &diamondText, "1.5K"},  {&skipIt(), -1, &ticketText, "Limitless!"},
      {&skipIt(), 0, &ticketText, "0"},          {&skipIt(), 1500, &ticketText, "1.5K"},
  };
  for (auto& c : cases) {
    currencies->SetAmount(c.so, c.amount);
    EXPECT_EQ((*c.label)->text(), c.text) << c.so->name << " " << c.amount;
  }
  // Coins and spoils are not this bar's.
  std::string before = dollarText->text() + diamondText->text() + ticketText->text();
  currencies->IncreaseCoin(5);
  currencies->IncreaseSpoilsOfWar(5);
  EXPECT_EQ(dollarText->text() + diamondText->text() + ticketText->text(), before);
}

TEST_F(RunnerBarTest, UndefinedKindsAreRefusedAndChangeNothing) {
  bar = MakeBar();
  Step();
  std::string before = dollarText->text() + diamondText->text() + ticketText->text();
  for (auto change :
       {+[](CurrencySO& so) { so.CurrencyType = static_cast<CurrencySystem::CurrencyType>(9); },
        +[](CurrencySO& so) { so.SoftCurrencyType = static_cast<CurrencySystem::SoftCurrencyType>(9); },
        +[](CurrencySO& so) {
          so.CurrencyType = CurrencySystem::CurrencyType::Hard;
          so.HardCurrencyType = static_cast<CurrencySystem::HardCurrencyType>(9);
        }}) {
    CurrencySO so = dollar();
    change(so);
    EXPECT_THROW(bar->OnCurrencyChanged(so, 7), std::out_of_range);
  }
  EXPECT_EQ(dollarText->text() + diamondText->text() + ticketText->text(), before);
}

TEST_F(RunnerBarTest, DiamondCounterShowsOnceThePortalOpenedOrTheHubWasEntered) {
  bar = MakeBar();
  Step();
  EXPECT_FALSE(diamondParent->activeSelf());

  StatisticsManager::I()->enteredHubCount = 1;
  EXPECT_FALSE(diamondParent->activeSelf());  // only the next time the bar is enabled
  bar->Hide();
  bar->Show();
  EXPECT_TRUE(diamondParent->activeSelf());

  StatisticsManager::I()->enteredHubCount = 0;
  saves.store().SaveBool(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, true);
  bar->Hide();
  bar->Show();
  EXPECT_TRUE(diamondParent->activeSelf());
}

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
    HubUpgradeManager::I()->upgradesReloaded.Add([this] { ++refresh.upgrades; });
    ArenaSwordProgressionManager::I()->swordUpgradesReloaded.Add([this] { ++refresh.swords; });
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
