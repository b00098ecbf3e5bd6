// The runner's endless upgrades: table lookups past the end and under an enabled remote record,
// LENGTH's every-third-purchase rule, paid and free purchases with their event, button states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/progression/UpgradeButton.h"
#include "game/runner/progression/UpgradeManager.h"

namespace {

using testing_support::CurrencyTest;

// Builds an upgrade table in memory. Each row holds the price, the skip-it price and the amount
// the level adds, in that order.
IncrementalUpgradeSO Table(IncrementalUpgradeType type, std::vector<FloatUpgradeInfo> rows) {
  IncrementalUpgradeSO so;
  so.incrementalUpgradeType = type;
  so.upgradeListFloat = std::move(rows);
  return so;
}

// Sets up a currency balance, a level manager, a game manager and an upgrade manager with two
// upgrades, LENGTH and INCOME, each with a complete button. Tests buy through the button or the
// manager and then compare the four places a purchase shows up: the balance, the save, the button
// and the events.
class UpgradesTest : public CurrencyTest {
 protected:
  // The upgrades keep pointers to these tables, so they are fixture members and not locals of
  // SetUp.
  IncrementalUpgradeSO lengthSO = Table(IncrementalUpgradeType::Length, {{10, 1, 0.1f}, {20, 2, 0.2f}, {30, 3, 0.3f}});
  IncrementalUpgradeSO incomeSO = Table(IncrementalUpgradeType::Income, {{5, 1, 1}, {6, 1, 2}});
  CurrencySystem::CurrencyManager* currencies = nullptr;
  UpgradeManager* manager = nullptr;
  std::vector<std::string> raised;

  // The remote config has to exist before remote() is used, and the record is switched off so that
  // LENGTH lookups start from the local table. The upgrades and the listener are in place before
  // the first step.
  void SetUp() override {
    CurrencyTest::SetUp();
    testing_support::MakeRemoteConfig(world);
    remote().isEnabled = false;
    MakeLevelManager(4);
    MakeGameManager(PlaySceneType::Runner);
    currencies = MakeManager();
    world.Build([&] {
      manager = world.CreateObject("UpgradeManager")->AddComponent<UpgradeManager>();
      manager->incrementalUpgrades.push_back(Upgrade("LENGTH", &lengthSO, true));
      manager->incrementalUpgrades.push_back(Upgrade("INCOME", &incomeSO, false));
    });
    manager->onUpgrade.Add([this](std::string id) { raised.push_back(id); });
    Step();
  }
  // Switches the record off again whatever the test did with it, so an enabled record does not
  // outlast its test.
  void TearDown() override {
    remote().isEnabled = false;
    CurrencyTest::TearDown();
  }
  // Returns the live LENGTH record by reference, so a test's changes take effect at the manager's
  // next lookup without a reload.
  IncrementalUpgradeConfigBase& remote() {
    return RemoteConfigData::I()->incrementalUpgradeConfig.value.lengthIncrementalUpgradesConfig;
  }

  engine::ui::Text* Label(const char* name, engine::SceneObject* parent) {
    return engine::ui::CreateUIObject(world, name, parent)->AddComponent<engine::ui::Text>();
  }
  // Builds one upgrade with every part its button uses. It creates scene objects, so SetUp calls
  // it inside world.Build. The flag marks the length button, whose three dots show the steps
  // between effective purchases.
  IncrementalUpgrade Upgrade(const char* id, const IncrementalUpgradeSO* so, bool lenght) {
    engine::SceneObject* root = engine::ui::CreateUIObject(world, std::string(id) + " Upgrade");
    auto* button = root->AddComponent<UpgradeButton>();
    button->isLenghtUpgrade = lenght;
    auto* paid = engine::ui::CreateUIObject(world, std::string(id) + "Button", root);
    button->upgButton = paid->AddComponent<engine::ui::Button>();
    button->priceText = Label("Price", root);
    button->currentLevelCounterText = Label("Current", root);
    button->nextLevelCounterText = Label("Next", root);
    button->disableCover = engine::ui::CreateUIObject(world, "Cover", root);
    button->rewardedUpgButtonObj = engine::ui::CreateUIObject(world, "Rewarded", root);
    for (int i = 0; i < 3; ++i) button->dotImages.emplace_back(engine::ui::CreateUIObject(world, "Dot", root));
    IncrementalUpgrade u;
    u.upgradeID = id;
    u.upgradeSO = so;
    u.upgradeButton = button;
    return u;
  }
  // Dereferences the lookup directly. An unknown id gives a null pointer, so this and Button only
  // work for ids registered in SetUp.
  IncrementalUpgrade& Length() { return *manager->GetIncrementalUpgradeByID("LENGTH"); }
  UpgradeButton& Button(const char* id) { return *manager->GetUpgradeButtonByID(id); }
  int LitDots() {
    int n = 0;
    for (auto& d : Button("LENGTH").dotImages) n += d->activeSelf();
    return n;
  }
  float Dollars() { return currencies->GetAmount(&dollar()); }
  void SetDollars(float v) { currencies->SetAmount(&dollar(), v); }
  // Runs the button's listeners directly, so a visible cover does not stop the click. A refused
  // purchase has to be refused by the purchase code itself.
  void Click(const char* id) { Button(id).upgButton->onClick.Invoke(); }
  // The log may hold other events as well, so only the upgrade events are copied out.
  std::vector<engine::services::LoggedEvent> Events() {
    std::vector<engine::services::LoggedEvent> out;
    for (auto& e : engine::services::EventLog::Default().Events())
      if (e.event == "runner_upgrade") out.push_back(e);
    return out;
  }
  // Gives text values as they are and whole numbers as decimal text, so both can be compared with
  // a string. A missing key or another value type gives an empty string.
  static std::string Param(const engine::services::LoggedEvent& e, const std::string& key) {
    for (auto& p : e.params)
      if (p.key == key) {
        if (auto* v = std::get_if<std::string>(&p.value)) return *v;
        if (auto* i = std::get_if<long long>(&p.value)) return std::to_string(*i);
      }
    return {};
  }
};

// An empty table is past its end at index 0 already, so every lookup uses the fallback values.
TEST_F(UpgradesTest, LookupsPastTheTableUseTheAfterTableValues) {
  IncrementalUpgradeSO empty;  // the asset defaults: 250, 5 and 2 a level
  IncrementalUpgrade u;
  u.upgradeSO = &empty;
  EXPECT_EQ(u.GetCurrentUpgradePrice(), 250);
  EXPECT_EQ(u.GetCurrentUpgradeSkipItPrice(), 5);
  EXPECT_FLOAT_EQ(u.GetFloatUpgAmountWithIndex(0), 2);
  EXPECT_EQ(u.GetIntUpgAmountWithIndex(7), 2);

  struct Case { int index; int price; int skipIt; float amount; };
  // Index 2 is the last of three rows and still reads the table. Index 3 is the first past it, and
  // the fallback stays the same however far the index goes: 40 costs 250 just like 3.
  for (const Case& c : std::vector<Case>{{0, 10, 1, 0.1f}, {2, 30, 3, 0.3f}, {3, 250, 5, 2}, {40, 250, 5, 2}}) {
    IncrementalUpgrade& length = Length();
    length.currentUpgLevelIndex = c.index;
    EXPECT_EQ(length.GetCurrentUpgradePrice(), c.price) << c.index;
    EXPECT_EQ(length.GetCurrentUpgradeSkipItPrice(), c.skipIt) << c.index;
    EXPECT_FLOAT_EQ(length.GetFloatUpgAmountWithIndex(c.index), c.amount) << c.index;
  }
}

TEST_F(UpgradesTest, AnEnabledRemoteRecordReplacesTheTableAtTheNextLookupWithoutTouchingTheLevel) {
  SaveManager::SaveValue<int>("LENGTH", 2);
  // Level 2 sums the first two rows, 0.1 + 0.2 = 0.3, while the price comes from the row at index
  // 2, the next one to buy.
  manager->LoadAllUpgrades();
  EXPECT_EQ(Length().GetCurrentUpgradePrice(), 30);
  EXPECT_FLOAT_EQ(Length().currentUpgBoost, 0.3f);
  remote().isEnabled = true;
  remote().upgradeListFloat = {{100, 9, 1}};
  remote().addPriceAmountAfterLoop = 400;
  remote().skipItPriceAmountAfterLoop = 8;
  remote().upgradeFloatAmountAfterLoop = 0.5f;
  EXPECT_EQ(Length().GetCurrentUpgradePrice(), 400);  // index 2 is past the remote table
  EXPECT_EQ(Length().GetCurrentUpgradeSkipItPrice(), 8);
  EXPECT_FLOAT_EQ(Length().currentUpgBoost, 0.3f);  // the boost follows at the next reload
  // The reload sums two levels again, now from the remote record: its single row gives 1 for the
  // first, and the amount after the table gives 0.5 for the second. The saved level is only read,
  // so switching the record off returns the local price of 30.
  manager->LoadAllUpgrades();
  EXPECT_FLOAT_EQ(Length().currentUpgBoost, 1.5f);  // 1 + 0.5
  EXPECT_EQ(Length().currentUpgLevelIndex, 2);
  remote().isEnabled = false;
  EXPECT_EQ(Length().GetCurrentUpgradePrice(), 30);
}

TEST_F(UpgradesTest, EveryLengthPurchaseRaisesTheLevelButOnlyEveryThirdLengthensAndRaisesTheEvent) {
  struct Row { int level; int dots; int events; float boostSeenByEvent; };
  const std::vector<Row> rows = {
      // Each reload sums the amounts of every level bought (0.1 + 0.2 after two); the third
      // purchase adds the amount at the new level, past the table: 2.
      {1, 1, 0, 0}, {2, 2, 0, 0}, {3, 0, 1, 2.3f},
      {4, 1, 1, 0}, {5, 2, 1, 0}, {6, 0, 2, 6.6f},  // 0.1 + 0.2 + 0.3 + 2 + 2, then + 2
  };
  float seen = 0;
  // The boost is captured inside the event because a reload computes another sum: at level 3 it
  // would give 0.1 + 0.2 + 0.3 = 0.6, while listeners see 2.3.
  manager->onUpgrade.Add([&](std::string) { seen = Length().currentUpgBoost; });
  for (const Row& r : rows) {
    manager->UpgradeIncrementalWithoutMoney(Length());
    EXPECT_EQ(Length().currentUpgLevelIndex, r.level);
    EXPECT_EQ(SaveManager::LoadValue<int>("LENGTH", 0), r.level);
    EXPECT_EQ(LitDots(), r.dots) << r.level;
    // The step is saved under its own key and runs 1, 2, 0, so the third purchase clears the dots
    // instead of lighting the last one.
    EXPECT_EQ(SaveManager::LoadValue<int>(Keys::LENGHT_UPGRADE_LEVEL, -1), r.dots);
    EXPECT_EQ(static_cast<int>(raised.size()), r.events) << r.level;
    // A 0 in the table means that this purchase raises no event, so there is no new boost to
    // compare.
    if (r.boostSeenByEvent > 0) {
      EXPECT_NEAR(seen, r.boostSeenByEvent, 1e-5f) << r.level;
    }
  }
  // The log and onUpgrade follow different rules: six purchases log six events, but onUpgrade is
  // raised only at the third and the sixth.
  EXPECT_EQ(Events().size(), rows.size());  // one event a purchase
}

TEST_F(UpgradesTest, TheDotsComeBackFromTheSavedStepAfterARestart) {
  manager->UpgradeIncrementalWithoutMoney(Length());
  manager->UpgradeIncrementalWithoutMoney(Length());
  // Clears the step in memory and on the dots, as after a restart, and leaves the save alone. The
  // 2 after the reload can then only come from the saved value.
  Length().rangeSubLevel = 0;
  Button("LENGTH").SetUpgradeDotsImages(0);
  manager->LoadAllUpgrades();
  EXPECT_EQ(Length().rangeSubLevel, 2);
  EXPECT_EQ(LitDots(), 2);
}

TEST_F(UpgradesTest, APaidPurchaseTakesTheShownPriceAndReportsTheReachedLevel) {
  SetDollars(4);
  Click("INCOME");  // one Dollar short
  EXPECT_FLOAT_EQ(Dollars(), 4);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Button("INCOME").disableCover->activeSelf());
  EXPECT_TRUE(Button("INCOME").rewardedUpgButtonObj->activeSelf());

  // Changing the balance updates the button without a reload. The price is affordable at equality,
  // so 5 Dollars are enough for a price of 5.
  SetDollars(5);  // exactly the price
  EXPECT_FALSE(Button("INCOME").disableCover->activeSelf());
  EXPECT_FALSE(Button("INCOME").rewardedUpgButtonObj->activeSelf());
  Click("INCOME");
  EXPECT_FLOAT_EQ(Dollars(), 0);
  EXPECT_EQ(SaveManager::LoadValue<int>("INCOME", 0), 1);
  // After one purchase the index is 1, so the price comes from the second row. The counters show
  // the index plus one, 2 now and 3 next, and the event's reached level matches the shown 2.
  EXPECT_EQ(Button("INCOME").priceText->text(), "6");
  EXPECT_EQ(Button("INCOME").currentLevelCounterText->text(), "2");
  EXPECT_EQ(Button("INCOME").nextLevelCounterText->text(), "3");
  EXPECT_FLOAT_EQ(manager->IncomeBoost(), 1);
  auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  // The level manager was created with 4 and the event reports 5.
  EXPECT_EQ(events[0].level, 5);
  EXPECT_EQ(Param(events[0], "placement"), "INCOME");
  EXPECT_EQ(Param(events[0], "reached_level"), "2");
  EXPECT_EQ(Param(events[0], "play_scene_type"), "Runner");
  EXPECT_EQ(raised, std::vector<std::string>{"INCOME"});
}

// The purchase takes its price from the button's text. Text that does not parse gives no price, so
// nothing is bought even with 1000 Dollars. Spaces around a number are accepted.
TEST_F(UpgradesTest, APriceTextThatIsNotANumberBuysNothing) {
  SetDollars(1000);
  Button("INCOME").priceText->SetText("MAX");
  manager->UpgradeIncrementalWithMoney(*manager->GetIncrementalUpgradeByID("INCOME"));
  EXPECT_FLOAT_EQ(Dollars(), 1000);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(ShownPrice(Button("INCOME").priceText.get()), std::nullopt);
  Button("INCOME").priceText->SetText(" 12 ");
  EXPECT_EQ(ShownPrice(Button("INCOME").priceText.get()), 12);
}

TEST_F(UpgradesTest, BoostLookupsByIdAndIndex) {
  SaveManager::SaveValue<int>("INCOME", 2);  // 1 + 2
  manager->LoadAllUpgrades();
  EXPECT_FLOAT_EQ(manager->GetUpgBoostAsFloatByUpgID("INCOME"), 3);
  // An unknown id or an index past the two upgrades gives -1 for a boost and a null pointer for
  // the upgrade itself, so callers have to check before using either.
  EXPECT_FLOAT_EQ(manager->GetUpgBoostAsFloatByUpgID("NOPE"), -1);
  EXPECT_EQ(manager->GetUpgBoostAsIntegerByUpgID("NOPE"), -1);
  EXPECT_EQ(manager->GetIncrementalUpgradeByID("NOPE"), nullptr);
  EXPECT_FLOAT_EQ(manager->GetUpgBoostAsFloatByUpgIndex(9), -1);
  // Two values are needed to show the rounding: 2.5 goes down to 2 and 3.5 goes up to 4. Cutting
  // off the fraction would give 3 for the second, and rounding halves up would give 3 for the
  // first.
  Length().currentUpgBoost = 2.5f;  // halves go to even
  EXPECT_EQ(manager->GetUpgBoostAsIntegerByUpgID("LENGTH"), 2);
  Length().currentUpgBoost = 3.5f;
  EXPECT_EQ(manager->GetUpgBoostAsIntegerByUpgIndex(0), 4);
}

}  // namespace
