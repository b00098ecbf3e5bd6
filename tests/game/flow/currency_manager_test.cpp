/*
 * Exercises CurrencyManager over five currencies that start at 10 dollars, 20 coins, 30 diamonds,
 * 40 spoils and 3 tickets. An operation changes a balance, saves it under the currency's key and
 * announces the new amount, while separate per-level counts feed the report sent when a level
 * loads and are then cleared. The remaining tests cover coin conversion, unlimited tickets, asset
 * lookup, a hub that switches the system off, and the monetisation host that reads tickets through
 * the manager. The save store and the change event outlive a single manager, so tests clear keys
 * and remove their listeners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "CurrencyFixture.h"
#include "engine/services/EventLog.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/monetisation/MonetisationHost.h"

namespace {

using CurrencySystem::CurrencyManager;
using CurrencySystem::CurrencySO;
using CurrencySystem::EventManager;
using engine::services::EventLog;
using engine::services::LoggedEvent;
using engine::services::ParamValue;
using testing_support::CurrencyTest;

class CurrencyManagerTest : public CurrencyTest {};

// Rows fill this by position, so the order of the fields must match the order of the numbers in
// the table.
struct Amounts {
  float dollar, coin, diamond, spoils, skipIt;
  float moneyInLevel, diamondInLevel, spoilsInLevel;
};

// The income boost raises the balance but not the level count: 10 with a boost of 2 takes dollars
// from 10 to 22 and counts only 10 for the level. Diamonds ignore the boost, and coins may drop
// below zero, 20 less 25 giving -5.
TEST_F(CurrencyManagerTest, NamedOperationsChangeTheirCurrencyAndTheLevelCounts) {
  struct Case {
    const char* name;
    float incomeBoost;
    std::function<void(CurrencyManager&)> op;
    Amounts expected;  // from the initial 10, 20, 30, 40, 3 and zero level counts
  } cases[] = {
      {"money with boost",
       2,
       [](CurrencyManager& m) { m.IncreaseMoney(10, true); },
       {22, 20, 30, 40, 3, 10, 0, 0}},
      {"money with boost, no level count",
       2,
       [](CurrencyManager& m) { m.IncreaseMoney(10, false); },
       {22, 20, 30, 40, 3, 0, 0, 0}},
      {"money by default counts in level",
       0,
       [](CurrencyManager& m) { m.IncreaseMoney(5); },
       {15, 20, 30, 40, 3, 5, 0, 0}},
      {"diamond", 2, [](CurrencyManager& m) { m.IncreaseDiamond(4); }, {10, 20, 34, 40, 3, 0, 4, 0}},
      {"diamond, no level count",
       0,
       [](CurrencyManager& m) { m.IncreaseDiamond(4, false); },
       {10, 20, 34, 40, 3, 0, 0, 0}},
      {"coin up", 0, [](CurrencyManager& m) { m.IncreaseCoin(7); }, {10, 27, 30, 40, 3, 0, 0, 0}},
      {"coin down past zero",
       0,
       [](CurrencyManager& m) { m.DecreaseCoin(25); },
       {10, -5, 30, 40, 3, 0, 0, 0}},
      {"spoils up counts in level",
       0,
       [](CurrencyManager& m) { m.IncreaseSpoilsOfWar(1.5f); },
       {10, 20, 30, 41.5f, 3, 0, 0, 1.5f}},
      {"spoils down", 0, [](CurrencyManager& m) { m.DecreaseSpoilsOfWar(40); }, {10, 20, 30, 0, 3, 0, 0, 0}},
      {"tickets up", 0, [](CurrencyManager& m) { m.IncreaseSkipIt(2); }, {10, 20, 30, 40, 5, 0, 0, 0}},
      {"tickets down", 0, [](CurrencyManager& m) { m.DecreaseSkipIt(1); }, {10, 20, 30, 40, 2, 0, 0, 0}},
      {"tickets set", 0, [](CurrencyManager& m) { m.SetSkipIt(9); }, {10, 20, 30, 40, 9, 0, 0, 0}},
      {"arena counts reset",
       0,
       [](CurrencyManager& m) {
         m.IncreaseMoney(1);
         m.IncreaseDiamond(2);
         m.IncreaseSpoilsOfWar(3);
         // Clears the diamond and spoils level counts but keeps the money count at 1; the balances
         // stay as they were raised.
         m.ResetArenaCurrencies();
       },
       {11, 20, 32, 43, 3, 1, 0, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Amounts saved by the row before would otherwise be loaded in place of the initial ones.
    for (const CurrencySO& a : assets) saves.store().DeleteKey(a.UniqueSaveKey);
    incomeBoost.value = c.incomeBoost;
    CurrencyManager* m = MakeManager();
    c.op(*m);
    EXPECT_FLOAT_EQ(m->GetCurrentDollarAmount(), c.expected.dollar);
    EXPECT_FLOAT_EQ(m->GetCurrentCoinAmount(), c.expected.coin);
    EXPECT_FLOAT_EQ(m->GetCurrentDiamondAmount(), c.expected.diamond);
    EXPECT_FLOAT_EQ(m->GetCurrentSpoilsOfWarAmount(), c.expected.spoils);
    EXPECT_FLOAT_EQ(m->GetCurrentSkipItAmount(), c.expected.skipIt);
    EXPECT_FLOAT_EQ(m->GetMoneyInLevel(), c.expected.moneyInLevel);
    EXPECT_FLOAT_EQ(m->GetDiamondInLevel(), c.expected.diamondInLevel);
    EXPECT_FLOAT_EQ(m->GetSpoilsOfWarInLevel(), c.expected.spoilsInLevel);
    // Each row needs a new manager, because the level counts live in it and are not in the store.
    // The step lets the destruction finish before the next one is made.
    world.Destroy(&m->gameObject());
    Step();
  }
}

// Listeners hear the new balance, not the change: 10 and 5 is heard as 15, 20 less 4 as 16. The
// named IncreaseMoney announces in the same way as the general operations.
TEST_F(CurrencyManagerTest, EveryChangeIsSavedAtOnceAndAnnounced) {
  CurrencyManager* m = MakeManager();
  std::vector<std::pair<std::string, float>> heard;
  auto id = EventManager::OnCurrencyChanged().Add(
      [&](const CurrencySO& so, float amount) { heard.emplace_back(so.name, amount); });

  m->IncreaseAmount(&dollar(), 5);
  m->DecreaseAmount(&coin(), 4);
  m->SetAmount(&diamond(), 0.25f);
  m->IncreaseMoney(1);

  // The listener captures a local by reference and the event is shared, so it must be removed
  // before the test ends.
  EventManager::OnCurrencyChanged().Remove(id);
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, float>>{
                       {"Dollar", 15}, {"Coin", 16}, {"Diamond", 0.25f}, {"Dollar", 16}}));
  // The default of -99 is an amount no currency here holds, so it tells a key that was never
  // written from a saved balance.
  EXPECT_FLOAT_EQ(saves.store().LoadFloat(dollar().UniqueSaveKey, -99), 16);
  EXPECT_FLOAT_EQ(saves.store().LoadFloat(coin().UniqueSaveKey, -99), 16);
  EXPECT_FLOAT_EQ(saves.store().LoadFloat(diamond().UniqueSaveKey, -99), 0.25f);
  // A fresh install stores nothing until a change.
  EXPECT_FLOAT_EQ(saves.store().LoadFloat(spoils().UniqueSaveKey, -99), -99);
}

TEST_F(CurrencyManagerTest, AmountsSurviveARestartAndAFreshInstallShowsTheInitialAmounts) {
  CurrencyManager* first = MakeManager();
  EXPECT_FLOAT_EQ(first->GetCurrentDollarAmount(), 10);
  EXPECT_FLOAT_EQ(first->GetCurrentSkipItAmount(), 3);
  first->IncreaseMoney(2.5f);
  // Spending 41 of 40 leaves -1, and a negative balance has to survive the save as well.
  first->DecreaseSpoilsOfWar(41);
  first->SetSkipIt(-1);
  world.Destroy(&first->gameObject());
  Step();

  saves.Reopen();
  CurrencyManager* second = MakeManager();
  EXPECT_FLOAT_EQ(second->GetCurrentDollarAmount(), 12.5f);
  // Coins were never changed, so nothing was stored for them and the initial 20 shows again.
  EXPECT_FLOAT_EQ(second->GetCurrentCoinAmount(), 20);
  EXPECT_FLOAT_EQ(second->GetCurrentSpoilsOfWarAmount(), -1);
  EXPECT_FLOAT_EQ(second->GetCurrentSkipItAmount(), -1);
  // The storage facade re-read the tickets after loading them.
  EXPECT_TRUE(SaveManager::I()->isLimitlessSkipItPurchased);
  // Per-level counts are not saved.
  EXPECT_FLOAT_EQ(second->GetMoneyInLevel(), 0);
}

// An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives
// 0. Other products go to the nearest whole number, as 2.6 does to 3.
TEST_F(CurrencyManagerTest, ConversionsRoundTheSinglePrecisionProductHalvesToEven) {
  struct Case {
    float diamonds, diamondRate, spoils, spoilsRate;
    int coinsFromDiamonds, coinsFromSpoils;
  } cases[] = {
      {5, 3, 3, 1.5f, 15, 4},  // 4.5 -> 4
      {0, 3, 5, 1.5f, 0, 8},   // 7.5 -> 8
      {2.5f, 1, 0.5f, 1, 2, 0}, {3.5f, 1, 1, 2.6f, 4, 3}, {-2.5f, 1, 10, 0, -2, 0},
  };
  CurrencyManager* m = MakeManager();
  for (auto& c : cases) {
    m->SetAmount(&diamond(), c.diamonds);
    m->SetAmount(&spoils(), c.spoils);
    m->diamondToCoinConversionMultiplier = c.diamondRate;
    m->spoilsOfWarToCoinConversionMultiplier = c.spoilsRate;
    EXPECT_EQ(m->GetConvertedCoinAmountFromDiamond(), c.coinsFromDiamonds)
        << c.diamonds << " x " << c.diamondRate;
    EXPECT_EQ(m->GetConvertedCoinAmountFromSpoilsOfWar(), c.coinsFromSpoils)
        << c.spoils << " x " << c.spoilsRate;
  }
}

TEST_F(CurrencyManagerTest, TheFirstFrameTakesTheRemoteRates) {
  RemoteConfigData* remote = testing_support::MakeRemoteConfig(world);
  remote->currencyConfig.value.gemToCoinRate = 4;
  remote->currencyConfig.value.spoilToCoinRate = 2;
  CurrencyManager* m = MakeManager();
  // Until the first step the manager still holds its own rates of 3 and 1.5, so a conversion made
  // before then would not use the remote ones.
  EXPECT_FLOAT_EQ(m->diamondToCoinConversionMultiplier, 3);
  EXPECT_FLOAT_EQ(m->spoilsOfWarToCoinConversionMultiplier, 1.5f);
  Step();
  EXPECT_FLOAT_EQ(m->diamondToCoinConversionMultiplier, 4);
  EXPECT_FLOAT_EQ(m->spoilsOfWarToCoinConversionMultiplier, 2);
  // 30 diamonds at the remote rate of 4.
  EXPECT_EQ(m->GetConvertedCoinAmountFromDiamond(), 120);
}

// A balance covers a price it equals or exceeds, and -1 covers any price in the table. -1.5 counts
// as unlimited too while -2 does not, which fits a comparison that drops the fraction.
TEST_F(CurrencyManagerTest, TicketsOfMinusOneAreUnlimited) {
  struct Case {
    float tickets;
    int price;
    bool have;
  } cases[] = {
      {2, 3, false}, {3, 3, true},      {5, 3, true},   {0, 0, true},     {-1, 3, true},
      {-1, 0, true}, {-1.5f, 99, true}, {-2, 1, false}, {0.5f, 1, false},
  };
  CurrencyManager* m = MakeManager();
  for (auto& c : cases) {
    m->SetSkipIt(c.tickets);
    EXPECT_EQ(m->HaveSkipIt(c.price), c.have) << c.tickets << " tickets, price " << c.price;
  }

  // The three calls below raise the purchase event twice and the decrease event once, although the
  // balance stays at -1 throughout. A listener therefore cannot take either event as proof that
  // the number changed.
  int purchased = 0, decreased = 0;
  m->onSkipItPurchased.Add([&] { ++purchased; });
  m->onSkipItDecreased.Add([&] { ++decreased; });
  m->SetSkipIt(-1);
  m->DecreaseSkipIt(1);
  EXPECT_FLOAT_EQ(m->GetCurrentSkipItAmount(), -1);
  m->IncreaseSkipIt(5);  // a ticket grant keeps them unlimited
  EXPECT_FLOAT_EQ(m->GetCurrentSkipItAmount(), -1);
  EXPECT_EQ(purchased, 2);
  EXPECT_EQ(decreased, 1);
  // The stored value must stay -1 as well, or the unlimited tickets would be lost at the next
  // start.
  EXPECT_FLOAT_EQ(saves.store().LoadFloat(skipIt().UniqueSaveKey, 0), -1);
}

TEST_F(CurrencyManagerTest, AssetLookupMatchesAllThreeKindsAndRefusesUndefinedTypes) {
  CurrencyManager* m = MakeManager();
  EXPECT_EQ(m->GetCurrencySO(CurrencyType::Null, Soft::Dollar), nullptr);
  EXPECT_EQ(m->GetCurrencySO(CurrencyType::Soft, Soft::Coin), &coin());
  EXPECT_EQ(m->GetCurrencySO(CurrencyType::Soft, Soft::Null), nullptr);
  // A hard lookup finds the ticket asset even though the soft argument names Dollar; without a
  // hard type, as in the next line, it finds nothing.
  EXPECT_EQ(m->GetCurrencySO(CurrencyType::Hard, Soft::Dollar, Hard::SkipIt), &skipIt());
  EXPECT_EQ(m->GetCurrencySO(CurrencyType::Hard), nullptr);
  EXPECT_FLOAT_EQ(m->GetAmount(CurrencyType::Soft, Soft::SpoilsOfWar), 40);
  EXPECT_FLOAT_EQ(m->GetAmount(CurrencyType::Null), 0);

  // Values outside the enumeration throw, unlike Null, which is a defined value and yields no
  // asset and an amount of 0.
  for (int bad : {3, -1}) {
    auto type = static_cast<CurrencyType>(bad);
    try {
      m->GetCurrencySO(type, Soft::Dollar);
      ADD_FAILURE() << "no error for type " << bad;
    } catch (const std::out_of_range& e) {
      // The message has to name the offending parameter.
      EXPECT_NE(std::string(e.what()).find("currencyType"), std::string::npos);
    }
    EXPECT_THROW(m->GetAmount(type), std::out_of_range);
  }

  // An asset of a kind the list lacks (a soft asset that also names a hard type) changes nothing.
  CurrencySO stray =
      testing_support::MakeCurrency("Stray", CurrencyType::Soft, Soft::Dollar, Hard::SkipIt, 0);
  // Stays at zero: a change to an unlisted or null asset is dropped without an announcement.
  // Reading the stray asset gives 0, and the dollar balance, whose soft type it shares, remains
  // 10.
  int heard = 0;
  auto id = EventManager::OnCurrencyChanged().Add([&](const CurrencySO&, float) { ++heard; });
  m->IncreaseAmount(&stray, 5);
  m->SetAmount(nullptr, 5);
  EventManager::OnCurrencyChanged().Remove(id);
  EXPECT_EQ(heard, 0);
  EXPECT_FLOAT_EQ(m->GetAmount(&stray), 0);
  EXPECT_FALSE(m->HasAmount(&stray, 1));
  EXPECT_FLOAT_EQ(m->GetCurrentDollarAmount(), 10);
  // HasAmount includes the exact balance.
  EXPECT_TRUE(m->HasAmount(&dollar(), 10));
  EXPECT_FALSE(m->HasAmount(&dollar(), 10.5f));
}

TEST_F(CurrencyManagerTest, AManagerWithoutTheIncomeUpgradeAddsNoBoost) {
  CurrencyManager* m = MakeManager();
  m->IncreaseMoney(3);
  EXPECT_FLOAT_EQ(m->GetCurrentDollarAmount(), 13);
}

// Marks integers with "int " so that a number sent as a string, or the reverse, fails the
// comparison. A missing key, or a value of another type, gives a readable marker instead of an
// error.
std::string Text(const LoggedEvent& e, const std::string& key) {
  for (auto& p : e.params)
    if (p.key == key) {
      if (auto* s = std::get_if<std::string>(&p.value)) return *s;
      if (auto* i = std::get_if<long long>(&p.value)) return "int " + std::to_string(*i);
    }
  return "<missing " + key + ">";
}

// Each load sends two events, dollar and then diamond, so two loads give four. Spoils are not
// reported, though their level count is cleared too. The second load reports zeros because the
// first one reset the counts.
TEST_F(CurrencyManagerTest, EachLevelLoadReportsWhatTheLevelBeforeEarnedDollarFirst) {
  auto* levels = MakeLevelManager(4);
  MakeGameManager(PlaySceneType::Hub);
  CurrencyManager* m = MakeManager();
  m->IncreaseMoney(12.5f);
  m->IncreaseDiamond(2);
  m->IncreaseSpoilsOfWar(6);

  levels->OnLevelLoaded.Invoke();
  levels->levelCounter = 5;
  levels->OnLevelLoaded.Invoke();

  auto events = EventLog::Default().Events("publisher", "level_currency_data");
  ASSERT_EQ(events.size(), 4u);
  struct Expected {
    // The event's own level is one above the counter that goes out as reached_level: counter 4 is
    // logged as level 5.
    int level;
    const char *reached, *type, *amount;
  } expected[] = {
      {5, "int 4", "dollar", "12.5"},
      {5, "int 4", "diamond", "2"},
      {6, "int 5", "dollar", "0"},
      {6, "int 5", "diamond", "0"},
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].level, expected[i].level);
    EXPECT_EQ(Text(events[i], "reached_level"), expected[i].reached);
    EXPECT_EQ(Text(events[i], "play_scene_type"), "Hub");
    EXPECT_EQ(Text(events[i], "type"), expected[i].type);
    EXPECT_EQ(Text(events[i], "amount"), expected[i].amount);
  }
  EXPECT_FLOAT_EQ(m->GetSpoilsOfWarInLevel(), 0);

  // Destroyed, the manager no longer reports.
  world.Destroy(&m->gameObject());
  Step();
  levels->OnLevelLoaded.Invoke();
  // Still four: a subscription left behind by the destroyed manager would have added two more.
  EXPECT_EQ(EventLog::Default().Events("publisher", "level_currency_data").size(), 4u);
}

TEST_F(CurrencyManagerTest, AHubThatSwitchesTheSystemOffSkipsCreation) {
  auto* levels = MakeLevelManager(0);
  auto* hub = world.CreateObject("Hub")->AddComponent<HubManager>();
  // Has to be set before the manager is made, because the manager decides at creation whether to
  // load its currencies and find the level manager.
  hub->disableCurrencySystemInHub = true;
  CurrencyManager* m = MakeManager(hub);
  EXPECT_TRUE(m->currencies.empty());
  EXPECT_FALSE(m->levelManager);
  // Even a price of 0 is refused when no currencies were loaded, whereas a running manager with 0
  // tickets accepts it.
  EXPECT_FALSE(m->HaveSkipIt(0));
  levels->OnLevelLoaded.Invoke();
  EXPECT_TRUE(EventLog::Default().Events("publisher", "level_currency_data").empty());

  EXPECT_FALSE(GameMonetisationHost::Shared().HaveSkipIt(0));

  hub->disableCurrencySystemInHub = false;
  // The hub flag is read anew for each manager, so this one loads all five currencies although the
  // earlier one stays empty.
  CurrencyManager* on = MakeManager(hub);
  EXPECT_EQ(on->currencies.size(), 5u);
  EXPECT_TRUE(on->HaveSkipIt(3));
}

TEST_F(CurrencyManagerTest, RewardedButtonsReadAndSpendTicketsThroughTheManager) {
  CurrencyManager* m = MakeManager();
  EXPECT_TRUE(GameMonetisationHost::Shared().HaveSkipIt(3));
  EXPECT_FALSE(GameMonetisationHost::Shared().HaveSkipIt(4));
  // Spends from the manager's own balance, 3 less 2, so the host and the manager both read 1
  // afterwards.
  GameMonetisationHost::Shared().DecreaseSkipIt(2);
  EXPECT_FLOAT_EQ(GameMonetisationHost::Shared().SkipItAmount(), 1);
  EXPECT_FLOAT_EQ(m->GetCurrentSkipItAmount(), 1);
  world.Destroy(&m->gameObject());
  Step();
  // With no manager left, the host answers false even for a price of 0.
  EXPECT_FALSE(GameMonetisationHost::Shared().HaveSkipIt(0));
}

}  // namespace
