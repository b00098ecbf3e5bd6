/*
 * Checks how an arena visit is settled on the reward bar. A fixture opens the bar with its cursor
 * held at a chosen place, then claims or refuses, and steps the world until the fake hero is told
 * the visit is over. Payments are read from the CurrencyManager, events from the default event log
 * and interstitial requests from the fake ad service. Separate tests cover the text and cadence
 * helpers and the order of the authored multipliers.
 */
#include "game/arena/ArenaResultPanels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ArenaFakes.h"
#include "CurrencyFixture.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"

namespace {

using testing_support::CurrencyTest;
using arena_fakes::FakeAds;
using arena_fakes::FakeHero;

class ArenaRewardBarTest : public CurrencyTest {
 protected:
  engine::di::Container container;
  FakeHero hero;
  FakeAds ads;
  CurrencySystem::CurrencyManager* currencies = nullptr;
  ArenaResultPanels panels;

  void SetUp() override {
    CurrencyTest::SetUp();
    currencies = MakeManager();
    MakeLevelManager(4);
    MakeGameManager(PlaySceneType::Arena);
    hero.t = &world.CreateObject("Hero")->transform();
    GamePart scene{world, container};
    world.Build([&] { panels = InstallArenaResultPanels(scene); });
    ArenaCollectableMultiplierBar* bar = panels.bar;
    bar->currencyManager = currencies;
    bar->arenaCharacterController = &hero;
    bar->adService = &ads;
    // The least amount a claim counts for each currency: with 3 spoils and 0 diamonds, both are
    // reckoned as 10.
    bar->noThanksReward = 10;
    Step();
  }
  // Opens the bar with the cursor held at x (the swing stopped there).
  void OpenWithCursorAt(float x) {
    // The bar is shown first, because showing it is what sets the cursor swinging. The swing is
    // then killed before the cursor is placed, or it would carry the cursor away from x; the step
    // lets the bar work out its totals there.
    panels.bar->gameObject().SetActive(true);
    panels.bar->cursorTween.Kill();
    panels.bar->isCursorWaving = false;
    engine::ui::RequireRectTransform(*panels.bar->cursorRectTransform).SetAnchoredPosition({x, 250});
    Step();
  }
  std::vector<std::string> Gathered() {
    std::vector<std::string> out;
    for (const auto& e : engine::services::EventLog::Default().Events()) {
      // Other events are passed over, and the rest keep their order, so the result can be compared
      // as a sequence of "type amount".
      if (e.event != "currency_gathered") continue;
      std::string type, amount;
      for (const auto& p : e.params) {
        if (p.key == "currency_type") type = std::get<std::string>(p.value);
        if (p.key == "amount") amount = std::get<std::string>(p.value);
      }
      out.push_back(type + " " + amount);
    }
    return out;
  }
};

TEST_F(ArenaRewardBarTest, TheClaimPaysTheZoneTimesTheVisitWithTheLeastAmountAndTruncates) {
  struct Case {
    float spoils, diamonds, x;
    int totalSpoils, totalDiamonds;
  } cases[] = {
      {3, 0, 250, 20, 20},        // below the least amount: 10 each, zone 2x
      {25.9f, 40, 400, 37, 60},   // 25 (truncated) x 1.5 = 37.5 -> 37
      {12, 12, -190, 36, 36},     // exactly on the 3x zone's edge: inside it
      {12, 12, 0, 60, 60},        // the middle: the best zone
  };
  for (const Case& c : cases) {
    // The visit's counters add up, so without this each case would also be paid for the ones
    // before it.
    currencies->ResetArenaCurrencies();
    currencies->IncreaseSpoilsOfWar(c.spoils);
    currencies->IncreaseDiamond(c.diamonds, true);
    // Read after the amounts above were added, since gathering raises the balance as well; the
    // difference is then the claim's payment alone.
    const float spoilsBefore = currencies->GetCurrentSpoilsOfWarAmount();
    const float diamondsBefore = currencies->GetCurrentDiamondAmount();
    OpenWithCursorAt(c.x);
    EXPECT_EQ(panels.bar->totalSoWReward, c.totalSpoils) << "x " << c.x;
    EXPECT_EQ(panels.bar->totalDiamondReward, c.totalDiamonds) << "x " << c.x;
    EXPECT_EQ(panels.bar->sowMultipliedRewardText->text(), "+" + std::to_string(c.totalSpoils));
    panels.bar->Claim();
    EXPECT_FLOAT_EQ(currencies->GetCurrentSpoilsOfWarAmount(), spoilsBefore + static_cast<float>(c.totalSpoils));
    EXPECT_FLOAT_EQ(currencies->GetCurrentDiamondAmount(), diamondsBefore + static_cast<float>(c.totalDiamonds));
    // Closed without waiting for the claim's end, so the next case opens the bar as a new showing.
    panels.bar->gameObject().SetActive(false);
    Step();
  }
}

TEST_F(ArenaRewardBarTest, AClaimEndsTheVisitFourSecondsLaterAndNoThanksAtTheNextFrame) {
  currencies->IncreaseSpoilsOfWar(30);
  OpenWithCursorAt(250);
  panels.bar->Claim();
  // 3.9 and then 0.2 seconds bracket the four-second wait.
  StepSeconds(3.9f);
  EXPECT_EQ(hero.deaths, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(hero.deaths, 1);
  EXPECT_FALSE(panels.bar->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(currencies->GetSpoilsOfWarInLevel(), 0) << "the visit's counters are cleared";
  // Two events at the showing (what was gathered), two at the claim (what it paid).
  EXPECT_EQ(Gathered(), (std::vector<std::string>{"spoilofwar 30", "diamond 0", "spoilofwar 60", "diamond 20"}));

  engine::services::EventLog::Default().ClearMemory();
  OpenWithCursorAt(0);
  panels.bar->NoThanksButtonClick();
  Step(2);
  EXPECT_EQ(hero.deaths, 2);
  // Only the showing's two events are there: a refusal pays nothing.
  EXPECT_EQ(Gathered(), (std::vector<std::string>{"spoilofwar 0", "diamond 0"}));

  // A refusal pressed while a claim waits ends the visit once, at the next frame.
  OpenWithCursorAt(0);
  panels.bar->Claim();
  panels.bar->NoThanksButtonClick();
  Step(2);
  EXPECT_EQ(hero.deaths, 3);
  // Passes the moment at which the claim would have ended the visit; the count stays at 3, so the
  // refusal replaced that ending.
  StepSeconds(4.5f);
  EXPECT_EQ(hero.deaths, 3);
}

TEST_F(ArenaRewardBarTest, ExitsFromTheStartIndexOnAskForAnInterstitialAtTheirCadence) {
  auto* stats = testing_support::MakeManager<StatisticsManager>(world, "StatisticsManager");
  // The count equals the start index, so the first exit already qualifies. With an interval of 2
  // the exits numbered 0, 2 and 4 ask, and the total of requests stands still in between.
  stats->enteredArenaCount = 3;
  RemoteConfigData::Find()->arenaGeneralConfig.value.interstitialShowStartIndex = 3;
  RemoteConfigData::Find()->arenaGeneralConfig.value.arenaEnterIntervalForInter = 2;
  std::vector<int> requests;
  for (int exit = 0; exit < 5; ++exit) {
    OpenWithCursorAt(0);
    panels.bar->NoThanksButtonClick();
    Step(2);
    requests.push_back(ads.requests);
  }
  EXPECT_EQ(requests, (std::vector<int>{1, 1, 2, 2, 3})) << "the first, third and fifth exits";
}

TEST(ArenaResultText, MinutesSecondsAndTheInterstitialCadence) {
  EXPECT_EQ(arena_result::MinutesSeconds(75), "01:15");
  EXPECT_EQ(arena_result::MinutesSeconds(0), "00:00");
  // Minutes run on past 59; there is no part for hours.
  EXPECT_EQ(arena_result::MinutesSeconds(3600), "60:00");
  struct Case {
    int n, interval;
    // An exit is due when n is a multiple of the interval. An interval of 0 must be handled apart,
    // as a remainder by zero is undefined; -1 divides every number, so 3 is due.
    bool due;
  } cases[] = {{0, 2, true}, {1, 2, false}, {2, 2, true}, {4, 2, true},
               {0, 0, true}, {1, 0, false}, {5, 0, false},  // an interval of 0: only the first exit
               {3, -1, true}, {1, 1, true}};
  for (const Case& c : cases) EXPECT_EQ(arena_result::InterstitialDue(c.n, c.interval), c.due) << c.n << " mod " << c.interval;
}

// The remote multipliers are paired with the zones by position, and the zones keep their
// sorted order after the first showing: both lists are authored highest first, so the pairing
// is the same at every showing.
TEST_F(ArenaRewardBarTest, TheShippedZonesAndRemoteMultipliersAreAuthoredHighestFirst) {
  // A copy taken without opening the bar, so it holds the order in which the zones were authored.
  const std::vector<CursorData> zones = panels.bar->cursorDataList;
  ASSERT_EQ(zones.size(), 4u);
  for (std::size_t i = 1; i < zones.size(); ++i) {
    EXPECT_GE(zones[i - 1].multiplier, zones[i].multiplier);
    EXPECT_LT(zones[i - 1].maxDistance, zones[i].maxDistance) << "the best zone is innermost";
  }
  std::ifstream file(std::string(TARNWICK_ASSETS_DIR) + "/remote/arenaGeneralConfig.json");
  const auto remote = nlohmann::json::parse(file)["arenaEndMultiplierList"].get<std::vector<float>>();
  // The remote list may be longer than the zones, but not shorter: the loop below reads it up to
  // the number of zones, and further entries have no zone to pair with.
  ASSERT_GE(remote.size(), zones.size());
  for (std::size_t i = 1; i < zones.size(); ++i) EXPECT_GE(remote[i - 1], remote[i]);
}

}  // namespace
