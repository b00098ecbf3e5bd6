/*
 * Builds a runner currency bar from bare interface objects and checks that its texts and icons
 * follow the amounts held by the currency manager. MakeBar() fills the fixture's label and icon
 * pointers, so it has to run before a test reads them, and a Step() then lets the bar do its first
 * fill. After that the tests change amounts through `currencies`, or call OnCurrencyChanged()
 * directly for bad input, and compare the label texts. The diamond counter also depends on
 * statistics and a saved flag, which the bar looks at when it is enabled.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CurrencyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Keys.h"
#include "game/foundation/StatisticsManager.h"
#include "game/ui/RunnerCurrencyPanelView.h"

namespace {

using CurrencySystem::CurrencyManager;
using CurrencySystem::CurrencySO;
using engine::SceneObject;
using engine::ui::Image;
using engine::ui::Text;

class RunnerBarTest : public testing_support::CurrencyBarTest {
 protected:
  RunnerCurrencyPanelView* bar = nullptr;
  Text *dollarText = nullptr, *diamondText = nullptr, *ticketText = nullptr;
  Image *dollarIcon = nullptr, *diamondIcon = nullptr, *ticketIcon = nullptr;
  SceneObject* diamondParent = nullptr;

  RunnerCurrencyPanelView* MakeBar() {
    // Created only if none is found, because a second instance of a singleton manager is a fault.
    if (!StatisticsManager::Find()) world.CreateObject("StatisticsManager")->AddComponent<StatisticsManager>();
    return world.Build([&] {
      SceneObject* root = Ui("RunnerCurrencyPanel", nullptr);
      // The diamond text and icon hang under this object, so switching it off hides both at once
      // while the dollar and ticket parts stay.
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
  // The amounts are set before the bar exists, so the texts must come from its own first reading
  // and not from a change event. 12345 is shown in thousands with one decimal, and -1 skip-its
  // stand for no limit.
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
  // Hiding must not stop the bar from listening, or it would show old amounts when it comes back.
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
  // The unary plus turns each captureless lambda into a function pointer; without it the three
  // would have different types and could not form one list.
  for (auto change :
       {+[](CurrencySO& so) { so.CurrencyType = static_cast<CurrencySystem::CurrencyType>(9); },
        +[](CurrencySO& so) { so.SoftCurrencyType = static_cast<CurrencySystem::SoftCurrencyType>(9); },
        +[](CurrencySO& so) {
          // The dollar is a soft currency, so it is made hard first; otherwise the bad hard kind
          // would not be what decides.
          so.CurrencyType = CurrencySystem::CurrencyType::Hard;
          so.HardCurrencyType = static_cast<CurrencySystem::HardCurrencyType>(9);
        }}) {
    // A copy, so that the currency asset shared with the manager keeps its valid kinds.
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

  // Back to zero, so that the saved portal flag is the one condition left: either of the two is
  // enough. Hide() and Show() are needed because the condition is read on enabling.
  StatisticsManager::I()->enteredHubCount = 0;
  saves.store().SaveBool(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, true);
  bar->Hide();
  bar->Show();
  EXPECT_TRUE(diamondParent->activeSelf());
}

}  // namespace
