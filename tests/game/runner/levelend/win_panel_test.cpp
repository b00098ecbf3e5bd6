// The win panel in the real game: the skin fill bar, then the reward multiplier bar with
// its events, its claim and its exit.
#include <gtest/gtest.h>

#include "GameSessionFixture.h"
#include "engine/services/Ads.h"
#include "engine/services/EventLog.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/EndPanelViews.h"

namespace {

class WinPanelTest : public testing_support::GameSessionTest {
 protected:
  CollectableMultiplierBar* bar = nullptr;
  int passed = 0;

  // Wins the first level with `levelMoney` earned in it on top of a balance of 1000.
  void Win(float levelMoney) {
    Launch();
    auto* currencies = CurrencySystem::CurrencyManager::I();
    currencies->IncreaseMoney(1000, false);
    currencies->IncreaseMoney(levelMoney);
    Managers::GameManager::I()->onPassedToNextLevel.Add([this] { passed += 1; });
    Managers::GameManager::I()->LevelCompleted();
    StepSeconds(2.5f);  // the skin fill bar fills a quarter, then starts the multiplier bar
    auto* win = ViewManager::I()->GetView<WinPanelView>();
    bar = win->gameObject().GetComponentInChildren<CollectableMultiplierBar>();
    ASSERT_NE(bar, nullptr);
  }
  std::vector<std::string> Amounts(const std::string& currency) {
    std::vector<std::string> out;
    for (const auto& e : engine::services::EventLog::ReadFile(dir.path().string() + "/events.jsonl")) {
      if (e.event != "currency_gathered") continue;
      std::string type, amount;
      for (const auto& p : e.params) {
        if (p.key == "currency_type") type = std::get<std::string>(p.value);
        if (p.key == "amount") amount = std::get<std::string>(p.value);
      }
      if (type == currency) out.push_back(amount);
    }
    return out;
  }
  engine::services::AdNetwork& Ads() { return world->Service<engine::services::AdNetwork>(); }
};

TEST_F(WinPanelTest, TheBarOpensWithTheLevelsMoneyInItsDollarEventNotTheWholeBalance) {
  Win(40);
  const auto dollars = Amounts("dollar");
  ASSERT_EQ(dollars.size(), 1u);
  EXPECT_EQ(dollars[0], "40");
  EXPECT_EQ(Amounts("diamond"), std::vector<std::string>{"0"});
}

TEST_F(WinPanelTest, AClaimCreditsTheMultipliedMoneyAndLeavesOnceThoughInterstitialsArriveBeforeAndAfter) {
  Win(80);
  const float before = CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount();
  bar->Claim();
  const float multiplied = bar->totalDollar;
  EXPECT_GE(multiplied, 80 * 1.5f);
  EXPECT_NEAR(CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount() - before,
              std::trunc(multiplied), std::trunc(multiplied) * 0.5f + 1);  // plus the income boost
  StepSeconds(1);
  Ads().onInterstitialDisplayed.Invoke("interstitial");  // postpones the exit to 2.5 s from now
  StepSeconds(2);
  EXPECT_EQ(passed, 0);
  EXPECT_EQ(bar->exitCount, 0);
  StepSeconds(1);
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(bar->exitCount, 1);
  // Late notifications of the same showing never run the exit again.
  Ads().onInterstitialDisplayed.Invoke("interstitial");
  Ads().onInterstitialClicked.Invoke("interstitial");
  bar->swordClaimed = true;
  Ads().onInterstitialClicked.Invoke("interstitial");
  StepSeconds(4);
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(bar->exitCount, 1);
  EXPECT_EQ(Amounts("dollar").size(), 2u);
  EXPECT_EQ(Amounts("dollar")[1], level_end::PlainNumber(multiplied));
}

TEST_F(WinPanelTest, NoThanksLeavesAtOnceWithoutCredit) {
  Win(30);
  const float before = CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount();
  bar->NoThanksButtonClick();
  bar->NoThanksButtonClick();
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount(), before);
}

}  // namespace
