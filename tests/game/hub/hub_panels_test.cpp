// The blacksmith and hero upgrade panels over their managers: upgrade tables and prices, the
// sword rows' states, the equip index, level-end claims, the panels' scrolling and texts, and
// the two reward buttons.
#include <cmath>

#include "HubPanelsFixture.h"
#include "engine/core/Log.h"
#include "game/data/AssetLibrary.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/monetisation/HubRewardedButtons.h"

namespace hub_panels_test {
namespace {

// These tests drive the blacksmith and hero panels through their own buttons and then check the
// save, the coins, the shown objects and the logged events together. A test writes its saved keys
// and coins, installs the panels, opens one and invokes clicks. The save is the state both sides
// share: rows and upgrade lines take their levels from it, so a test that changes it or the coins
// afterwards calls the manager's load method before reading a row again. The blacksmith half runs
// on small tables of its own. The hero half uses either the installed manager or a separate one
// whose lines share a single table.
class BlackSmithTest : public HubPanelsTest {
 protected:
  BlackSmithContent content = BlackSmithContent::Parse(kTestSwords, kTestRows);
  // The flag is written after the base set-up and before any Install, so a test that needs the
  // first-time scroll overwrites it with false before installing.
  void SetUp() override {
    HubPanelsTest::SetUp();
    // The panel has scrolled once already, unless a test says otherwise.
    SaveManager::SaveValue<bool>(Keys::IS_BLACK_SMITH_PANEL_AUTO_SCROLLED_ONCE, true);
  }
  ArenaSwordProgressionManager& swords() { return *panels.arenaSwordProgressionManager; }
  std::string Equipped() { return swords().GetCurrentArenaSwordID(); }
  std::string Stat(const engine::Handle<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
};

// With no equip index saved, row 0 is worn. There is one sword on the character at a time to look
// at: the back and the hand swap their active flags as the panel opens and closes.
TEST_F(BlackSmithTest, AFreshInstallWearsTheFirstRowsSwordOnTheBackAndGivesItToTheArena) {
  Install(content);
  EXPECT_EQ(Equipped(), "Open Sword");
  // Asserted rather than expected, because the next line indexes the first child.
  ASSERT_EQ(character->back->children().size(), 1u);
  EXPECT_EQ(character->back->children()[0]->name(), "TestSwordOpen");
  EXPECT_TRUE(character->back->activeSelf());
  EXPECT_FALSE(character->hand->activeSelf());
  Open(Smith());
  EXPECT_TRUE(character->hand->activeSelf()) << "in the hand while the panel is open";
  EXPECT_FALSE(character->back->activeSelf());
  EXPECT_EQ(character->pose, HubCharacterAnimState::HoldingSwordIdle);
  EXPECT_TRUE(character->preview);
  EXPECT_TRUE(Shown(Row("Open Sword")->selectionButton->checkMark));
  EXPECT_FALSE(Shown(Row("Bought Sword")->selectionButton->checkMark));
  Smith()->closeButton->onClick.Invoke();
  Step();
  EXPECT_FALSE(Shown(&Smith()->gameObject()));
  EXPECT_TRUE(character->back->activeSelf());
  EXPECT_EQ(character->pose, HubCharacterAnimState::NormalIdle);
  // One opening and closing asks for the highlight check exactly once.
  EXPECT_EQ(character->highlightChecks, 1);
}

// The stored index is clamped to the rows: 99 and 4 both read as the last row, -3 as row 0, and 2
// is inside the range and stays as it is.
TEST_F(BlackSmithTest, AStoredEquipIndexPastEitherEndOfTheRowsReadsAsTheNearestRow) {
  for (auto [stored, expected] : {std::pair{99, "Bundle Sword"}, {4, "Bundle Sword"}, {-3, "Open Sword"}, {2, "Far Sword"}}) {
    SaveManager::SaveValue<int>(Keys::ARENA_SWORD_LEVEL, stored);
    // A bare manager is enough here, with no panel installed. Its list is filled in row order
    // because the saved index counts rows; a fresh one per case keeps the cases apart.
    ArenaSwordProgressionManager m;
    for (const auto& row : content.rows) m.allArenaSwords.push_back(content.FindSword(row.arenaSwordId));
    ASSERT_NE(m.GetCurrentArenaSwordData(), nullptr) << stored;
    EXPECT_EQ(m.GetCurrentArenaSwordData()->arenaSwordId, expected) << stored;
  }
  // With no swords there is nothing to clamp to, so the lookup gives null and the damage falls
  // back to 0.
  ArenaSwordProgressionManager none;
  EXPECT_EQ(none.GetCurrentArenaSwordData(), nullptr);
  EXPECT_EQ(none.GetEquippedSwordArenaDamage(), 0);
}

// Prices run 50, 70, 90 and the damage goes 5, 6, 8, 11, that is steps of +1, +2 and +3. Being
// maxed out is a state of its own: both upgrade buttons give way to the cover.
TEST_F(BlackSmithTest, ThreeUpgradesMaxASwordOutWithItsLastPriceShownAndEachReportsTheNewIndex) {
  Install(content);
  SetCoins(1000);
  Open(Smith());
  ArenaSwordUpgradeButton* row = Row("Open Sword");
  EXPECT_EQ(row->buttonState, ArenaSwordButtonState::Unlocked);
  EXPECT_EQ(Stat(row->priceText), "50");
  EXPECT_EQ(Stat(row->damagePrevStatText), "5");
  EXPECT_EQ(Stat(row->damageNextStatText), "6");
  EXPECT_EQ(Stat(row->rotSpeedNextStatText), "6.5");
  EXPECT_TRUE(Shown(row->upgButtonObj));
  EXPECT_FALSE(Shown(row->rewardedUpgButtonObj));
  // The same button is clicked three times without reopening the panel, so each click has to
  // refresh the row in place for the next price to apply.
  for (int i = 0; i < 3; ++i) row->upgButton->onClick.Invoke();
  EXPECT_EQ(Coins(), 1000 - 50 - 70 - 90);
  EXPECT_TRUE(row->isMaxedOut);
  EXPECT_EQ(row->buttonState, ArenaSwordButtonState::MaxedOut);
  EXPECT_EQ(Stat(row->priceText), "90") << "the last upgrade's price stays";
  EXPECT_EQ(Stat(row->damagePrevStatText), "11");
  EXPECT_TRUE(Shown(row->maxedOutDisableCover));
  EXPECT_FALSE(Shown(row->upgButtonObj));
  EXPECT_FALSE(Shown(row->rewardedUpgButtonObj));
  EXPECT_FALSE(Shown(row->damageNextStatText));
  // Once the next value is hidden, the remaining damage text is scaled by isMaxedOutStatScale.
  EXPECT_FLOAT_EQ(row->damagePrevStatText->transform().localScale().x, row->isMaxedOutStatScale);
  auto upgrades = Events("hub_upgrade");
  ASSERT_EQ(upgrades.size(), 3u);
  // reached_level is the index after the purchase, so the three events carry 1, 2 and 3 and not 0,
  // 1 and 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(IntParam(upgrades[i], "reached_level"), i + 1);
    EXPECT_EQ(StrParam(upgrades[i], "placement"), "Open Sword");
    EXPECT_EQ(StrParam(upgrades[i], "play_scene_type"), "Hub");
    EXPECT_EQ(upgrades[i].level, 5);
  }
  // Each paid upgrade plays one win animation and one particle burst.
  EXPECT_EQ(character->winAnims, 3);
  EXPECT_EQ(character->particles, 3);
}

// 49 coins are one short of the price of 50, and 50 is just enough, so the comparison with the
// price is inclusive.
TEST_F(BlackSmithTest, TooFewCoinsShowTheRewardedUpgradeAndTheClickTakesNothing) {
  Install(content);
  SetCoins(49);
  Open(Smith());
  ArenaSwordUpgradeButton* row = Row("Open Sword");
  EXPECT_FALSE(Shown(row->upgButtonObj));
  EXPECT_TRUE(Shown(row->rewardedUpgButtonObj));
  // The click is invoked although the button is hidden: the handler must compare coins and price
  // itself and not rely on what the row shows.
  row->upgButton->onClick.Invoke();
  EXPECT_EQ(Coins(), 49);
  EXPECT_EQ(row->arenaSwordData->SavedUpgIndex(), 0);
  SetCoins(50);  // a coin change refreshes the rows through the currency bar in the game
  swords().LoadAllSwordUpgrades();
  EXPECT_TRUE(Shown(row->upgButtonObj));
}

// The price is 100, so 99 and 100 coins sit on either side of the limit. Buying does three things
// in one click: it takes the coins, clears the lock and equips the sword.
TEST_F(BlackSmithTest, ALockedRowIsBoughtOnlyWhenAffordableAndTheBuyUnlocksAndEquipsIt) {
  Install(content);
  SetCoins(99);
  Open(Smith());
  ArenaSwordUpgradeButton* row = Row("Bought Sword");
  EXPECT_EQ(row->buttonState, ArenaSwordButtonState::Locked);
  EXPECT_EQ(Stat(row->unlockPriceText), "100");
  EXPECT_FALSE(row->unlockButton->interactable());
  // Both grayOutButtonSprite and greenButtonSprite are compared with the image's color, so they
  // hold tints and not pictures.
  EXPECT_EQ(row->unlockButton->GetComponent<engine::ui::Image>()->color(), Smith()->grayOutButtonSprite);
  EXPECT_FALSE(row->selectionButton->selectionButton->interactable()) << "a locked sword is not equipped";
  // Invoked directly on a button that is not interactable; the equipped sword must still not
  // change.
  row->selectionButton->selectionButton->onClick.Invoke();
  EXPECT_EQ(Equipped(), "Open Sword");
  row->unlockButton->onClick.Invoke();
  EXPECT_EQ(Coins(), 99);
  EXPECT_TRUE(row->IsLocked());

  SetCoins(100);
  // Setting the coins does not repaint the row in this test, so the reload is what turns the
  // button interactable and green.
  swords().LoadAllSwordUpgrades();
  EXPECT_TRUE(row->unlockButton->interactable());
  EXPECT_EQ(row->unlockButton->GetComponent<engine::ui::Image>()->color(), Smith()->greenButtonSprite);
  row->unlockButton->onClick.Invoke();
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(row->IsLocked());
  EXPECT_EQ(Equipped(), "Bought Sword");
  // What is saved is the row's position, 1, and not the sword's id. Reordering the rows would
  // therefore change which sword an existing save wears.
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::ARENA_SWORD_LEVEL, -1), 1);
  EXPECT_TRUE(Shown(row->selectionButton->checkMark));
  EXPECT_FALSE(Shown(Row("Open Sword")->selectionButton->checkMark));
  EXPECT_EQ(row->buttonState, ArenaSwordButtonState::Unlocked);
  auto unlocks = Events("hub_unlock");
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(StrParam(unlocks[0], "placement"), "Bought Sword");
  // The replaced model is still a child until its destruction goes through, so the hand is counted
  // only after stepping.
  Step(2);
  ASSERT_EQ(character->hand->children().size(), 1u) << "the old model is gone at the frame's end";
  EXPECT_EQ(character->hand->children()[0]->name(), "TestSwordBought");

  // Equipping the first sword again is one click and one stored index.
  Row("Open Sword")->selectionButton->selectionButton->onClick.Invoke();
  EXPECT_EQ(Equipped(), "Open Sword");
  // Equipping one sword must also clear the mark on the row worn before it, which is why the other
  // row is checked here.
  EXPECT_FALSE(Shown(row->selectionButton->checkMark));
}

// The row passes through three states: locked while the saved level-end index is 2, claimable at
// 3, and unlocked after the claim. Coins play no part in it.
TEST_F(BlackSmithTest, ALevelEndSwordWaitsForTheRunnerThenIsClaimedAndEquipped) {
  SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, 2);
  Install(content);
  Open(Smith());
  ArenaSwordUpgradeButton* row = Row("Far Sword");
  EXPECT_EQ(row->buttonState, ArenaSwordButtonState::LockedLevelEndSword);
  EXPECT_EQ(Stat(row->unlockInfoText), "REACH THE SWORD FIRST!");
  // The cover is shown in both the locked and the claimable state; only its interactable flag and
  // its texts tell them apart.
  EXPECT_TRUE(Shown(row->levelEndSwordCoverButton));
  EXPECT_FALSE(row->levelEndSwordCoverButton->interactable());
  EXPECT_FALSE(row->IsLevelEndSwordShouldHighlightOnHub());

  SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, 3);
  // The row's state is worked out again from the changed save on this reload.
  swords().LoadAllSwordUpgrades();
  EXPECT_EQ(row->buttonState, ArenaSwordButtonState::ClaimableLevelEndSword);
  EXPECT_EQ(Stat(row->unlockInfoText), "SWORD IS CLAIMABLE!");
  EXPECT_EQ(row->levelEndSwordCoverButton->gameObject().GetComponentInChildren<engine::ui::Text>()->text(), "CLAIM");
  EXPECT_TRUE(row->levelEndSwordCoverButton->interactable());
  EXPECT_TRUE(Shown(row->newSwordHighlighter));
  EXPECT_TRUE(row->IsLevelEndSwordShouldHighlightOnHub());
  // The shine is found by position, as the cover's second child, so the order of the cover's
  // children matters here.
  EXPECT_TRUE(Shown(row->levelEndSwordCoverButton->gameObject().children()[1].get())) << "the shine";
  EXPECT_TRUE(row->levelEndSwordCoverButton->GetComponent<CoverShine>()->enabled());

  // The claim is saved under the sword's id plus a suffix, separately from the equip index, so it
  // stays recorded when another sword is equipped later.
  row->levelEndSwordCoverButton->onClick.Invoke();
  EXPECT_TRUE(SaveManager::LoadValue<bool>("Far Sword_arenaSwordIsClaimedBefore", false));
  EXPECT_EQ(row->buttonState, ArenaSwordButtonState::UnlockedLevelEndSword);
  EXPECT_FALSE(Shown(row->levelEndSwordCoverButton));
  // The shine component is switched off along with the cover.
  EXPECT_FALSE(row->levelEndSwordCoverButton->GetComponent<CoverShine>()->enabled());
  EXPECT_EQ(Equipped(), "Far Sword");
  EXPECT_FALSE(row->IsLevelEndSwordShouldHighlightOnHub());
}

// Three openings take three paths: the first waits and scrolls down to rest at -354, the second
// goes there at once, and the third ends at the block holding a claimable sword.
TEST_F(BlackSmithTest, TheFirstOpeningScrollsInFromFarDownLaterOnesToTheClaimableBlockOrStraightToRest) {
  SaveManager::SaveValue<bool>(Keys::IS_BLACK_SMITH_PANEL_AUTO_SCROLLED_ONCE, false);
  Install(content);
  engine::Transform& page = Smith()->scrollPage->transform();
  Open(Smith());
  EXPECT_FLOAT_EQ(page.localPosition().y, 2125);
  Step(55);  // under the 1 s delay
  EXPECT_FLOAT_EQ(page.localPosition().y, 2125);
  // 55 + 60 = 115 steps have to cover the 1 s delay plus the 0.75 s scroll. The half-unit
  // tolerance allows for where the movement settles.
  Step(60);  // through the 0.75 s scroll
  EXPECT_NEAR(page.localPosition().y, -354, 0.5f);
  EXPECT_TRUE(SaveManager::LoadValue<bool>(Keys::IS_BLACK_SMITH_PANEL_AUTO_SCROLLED_ONCE, false));

  Smith()->Hide();
  Step();
  // The page is pushed away from rest first; otherwise the next check would pass even if opening
  // did not place it.
  page.SetLocalPosition({0, 600, 0});
  Open(Smith());
  EXPECT_FLOAT_EQ(page.localPosition().y, -354) << "nothing to claim: straight to rest";

  // At index 3 the Far Sword can be claimed but has not been, which is what makes the next opening
  // scroll to its block.
  SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, 3);
  Smith()->Hide();
  Step();
  Open(Smith());
  Step(120);
  // The block is two levels above the row, and its sibling index sets the target: block 2 gives
  // -354 + 275 x 2 = 196.
  const int block = Row("Far Sword")->gameObject().parent()->parent()->siblingIndex();
  EXPECT_EQ(block, 2);
  EXPECT_NEAR(page.localPosition().y, -354 + 275.0f * block, 0.5f);
}

TEST_F(BlackSmithTest, TheBundleButtonShowsUntilEitherOfItsBundlesIsTaken) {
  SaveManager::SaveValue<bool>("Bundle Sword_arenaSwordIsLocked", false);  // the row shows it once open
  Install(content);
  Open(Smith());
  ArenaSwordRedirectToIAPButton* redirect = Row("Bundle Sword")->redirectToIAPButton.get();
  ASSERT_NE(redirect, nullptr);
  EXPECT_TRUE(Shown(&redirect->gameObject()));
  EXPECT_EQ(redirect->textToOverride->text(), "IN THE BUNDLE");
  // This one bundle's flag is enough to hide the button, without the sword's own saved state
  // changing.
  SaveManager::SaveValue<bool>("Bundle7_WithoutNoAds", true);
  swords().LoadAllSwordUpgrades();
  EXPECT_FALSE(Shown(&redirect->gameObject()));
}

// The sum is taken first and multiplied second: 22 x 1.5 = 33, and 22 x 1.25 = 27.5, which is cut
// to 27 and not rounded.
TEST_F(BlackSmithTest, TheEquippedSwordsArenaDamageComesFromItsDataTheHeroAndTheRemoteMultiplier) {
  Install(content);
  SaveManager::SaveValue<int>("Open Sword_arenaSwordUpgLevel", 2);  // +1 +2
  SaveManager::SaveValue<int>(HubUpgradeIds::ARENA_DAMAGE, 2);     // shipped: +2 +2
  // The hero lines keep their computed boost, so they are reloaded after the save changes. The
  // sword's saved index counts in the result without any reload of the sword rows.
  panels.hubUpgradeManager->LoadAllUpgrades();
  // 5 sword + 10 hero base + 3 sword upgrades + 4 hero upgrades
  EXPECT_EQ(swords().GetEquippedSwordArenaDamage(), 22);
  remote->arenaGeneralConfig.value.arenaCharacterBaseDamageMultiplier = 1.5f;
  EXPECT_EQ(swords().GetEquippedSwordArenaDamage(), 33);
  remote->arenaGeneralConfig.value.arenaCharacterBaseDamageMultiplier = 1.25f;
  EXPECT_EQ(swords().GetEquippedSwordArenaDamage(), 27) << "27.5 truncated";
  // Zero has to be treated as "no multiplier", since 22 x 0 would leave the hero without damage.
  remote->arenaGeneralConfig.value.arenaCharacterBaseDamageMultiplier = 0;
  EXPECT_EQ(swords().GetEquippedSwordArenaDamage(), 22) << "an unset multiplier is 1";
}

TEST_F(BlackSmithTest, ARowsRewardButtonGivesOneFreeUpgradeUnderItsOwnPlacement) {
  // Unlocked before Install, so that this row too has upgrades to offer rather than a price to
  // unlock.
  SaveManager::SaveValue<bool>("Bought Sword_arenaSwordIsLocked", false);
  Install(content);
  SetCoins(0);  // the rewarded buttons show
  // Each button is created and given its row inside one Build call, so the row is in place by the
  // first frame, when the placement id is made from the sword's id.
  world.Build([&] {
    for (const char* id : {"Open Sword", "Bought Sword"}) {
      auto* rw = world.CreateObject(std::string(id) + "Rw", Row(id)->rewardedUpgButtonObj.get())
                     ->AddComponent<ArenaSwordUpgRwButton>();
      rw->arenaSwordUpgradeButton = Row(id);
    }
    return 0;
  });
  Open(Smith());  // the buttons take their placements on their first frame
  auto rws = world.FindObjectsOfType<ArenaSwordUpgRwButton>(true);
  ASSERT_EQ(rws.size(), 2u);
  EXPECT_EQ(rws[0]->rwID, "Open Sword_arena_sword_upg_rewarded");
  EXPECT_EQ(rws[1]->rwID, "Bought Sword_arena_sword_upg_rewarded");
  SetCoins(0);
  // The reward callback is called directly, with no ad involved. The index goes from 0 to 1
  // although the step costs 50 and there are no coins.
  rws[0]->OnRewardedFinished();
  EXPECT_EQ(Row("Open Sword")->arenaSwordData->SavedUpgIndex(), 1);
  EXPECT_EQ(Coins(), 0);
}

// Parsing throws on a row whose sword does not exist, on two swords with the same id and on a text
// where a number belongs. Ids have to be unique because rows and saved keys find a sword by id.
TEST(BlackSmithContentTest, RowsMustNameASwordAndIdsMustBeOne) {
  EXPECT_THROW(BlackSmithContent::Parse(kTestSwords, R"([{"arenaSwordId": "Nowhere"}])"), AssetError);
  EXPECT_THROW(BlackSmithContent::Parse(R"([{"arenaSwordId": "A"}, {"arenaSwordId": "A"}])", R"([{"arenaSwordId": "A"}])"),
               AssetError);
  EXPECT_THROW(BlackSmithContent::Parse(R"([{"arenaSwordId": "A", "initialDamage": "x"}])", R"([{"arenaSwordId": "A"}])"),
               AssetError);
  const BlackSmithContent& shipped = BlackSmithContent::Shipped();
  // The shipped tables are checked by lower bounds only, so rows can be added without touching
  // this test.
  EXPECT_GE(shipped.rows.size(), 4u);
  int levelEnd = 0;
  for (const auto& row : shipped.rows) levelEnd += row.isLevelEndSwordButton;
  EXPECT_GE(levelEnd, 1);
}

// ---- the hero ----

class HeroUpgradeTest : public HubPanelsTest {
 protected:
  // Lone lines store a pointer to this table, so it has to outlive them; being a fixture member,
  // it lasts for the whole test.
  IncrementalUpgradeSO so;
  // Null until LoneLines runs, and separate from the installed panels' manager.
  HubUpgradeManager* lone = nullptr;
  // A manager with lines over the test's own table.
  void LoneLines(std::vector<std::string> lineIds) {
    world.Build([&] {
      lone = world.CreateObject("Lone")->AddComponent<HubUpgradeManager>();
      for (auto& id : lineIds) {
        HubIncrementalUpgrade line;
        line.hubUpgradeID = id;
        line.upgradeSO = &so;
        // The line is copied into the list, so tests have to change it through
        // lone->incrementalUpgrades.
        lone->incrementalUpgrades.push_back(line);
      }
      return 0;
    });
  }
};

// The boost is the sum of the table steps already taken, and each level past the end adds a fixed
// amount: level 2 gives 3 + 4 = 7, level 5 gives 7 + 3 x 2 = 13.
TEST_F(HeroUpgradeTest, TableLookupsFreshMaxedPastTheEndAndRemote) {
  so.incrementalUpgradeType = IncrementalUpgradeType::ArenaDamage;
  so.isUpgradeInteger = true;
  so.upgradePriceMultiplier = 1.5f;
  // In each entry the first number is the price before the multiplier and the last is the boost.
  so.upgradeListInteger = {{15, 2, 3}, {25, 2, 4}};
  Install();
  LoneLines({"X"});
  HubIncrementalUpgrade& line = lone->incrementalUpgrades[0];
  // Setting the index alone leaves the old boost in place; LoadUpgrade sums it again.
  line.currentHubUpgLevelIndex = 0;
  line.LoadUpgrade();
  EXPECT_EQ(line.currentUpgBoost, 0);
  EXPECT_EQ(line.GetCurrentHubUpgradePrice(), 22) << "floor(1.5 x 15)";
  EXPECT_FALSE(line.IsUpgradeMaxedOut());
  line.currentHubUpgLevelIndex = 2;
  line.LoadUpgrade();
  EXPECT_EQ(line.currentUpgBoost, 7);
  EXPECT_TRUE(line.IsUpgradeMaxedOut());
  EXPECT_EQ(line.GetNextUpgBoost(), 2) << "the after-table amount";
  EXPECT_EQ(line.GetCurrentHubUpgradePrice(), 375) << "floor(1.5 x 250)";
  line.currentHubUpgLevelIndex = 5;  // a table shortened remotely
  line.LoadUpgrade();
  EXPECT_EQ(line.currentUpgBoost, 13);

  auto& record = remote->arenaHeroUpgradeConfig.value.damageUpgradeConfig;
  record.upgradeListInteger = {{100, 1, 10}, {200, 1, 10}, {300, 1, 10}};
  // Same level as before, with a remote record that is filled in but not enabled, so a change in
  // the boost could only come from the record.
  line.currentHubUpgLevelIndex = 2;
  line.LoadUpgrade();
  EXPECT_EQ(line.currentUpgBoost, 7) << "a record not enabled leaves the asset's list";
  record.isEnabled = true;
  line.LoadUpgrade();
  EXPECT_EQ(line.currentUpgBoost, 20);
  // Level 2 was the end of the asset's two entries, but the remote list has three. The price is
  // now the third one, 1.5 x 300 = 450.
  EXPECT_FALSE(line.IsUpgradeMaxedOut());
  EXPECT_EQ(line.GetCurrentHubUpgradePrice(), 450) << "the asset's multiplier on the remote price";
  // There is no LoadUpgrade here: the next boost follows the index itself. Were it still at level
  // 2, the answer would be the remote list's 10.
  line.currentHubUpgLevelIndex = 3;
  EXPECT_EQ(line.GetNextUpgBoost(), 2) << "the asset's after-table amount";
}

// Two lines share the id "A", and the later one answers: 99 on the first is never returned. Halves
// go to the even neighbour, so 2.5 reads 2 and 3.5 reads 4.
TEST_F(HeroUpgradeTest, LookupsRoundHalvesToEvenAnswerFromTheLastLineAndMissIdsWithMinusOne) {
  so.upgradeListFloat = {{10, 1, 2.5f}, {10, 1, 1.0f}};
  Install();
  LoneLines({"A", "A"});
  // The boosts are set by hand, without LoadUpgrade, so only the lookup and its rounding are under
  // test.
  lone->incrementalUpgrades[0].currentUpgBoost = 99;
  lone->incrementalUpgrades[1].currentUpgBoost = 2.5f;
  EXPECT_EQ(lone->GetUpgBoostAsIntegerByUpgID("A"), 2);
  lone->incrementalUpgrades[1].currentUpgBoost = 3.5f;
  EXPECT_EQ(lone->GetUpgBoostAsIntegerByUpgID("A"), 4);
  EXPECT_FLOAT_EQ(lone->GetUpgBoostAsFloatByUpgID("A"), 3.5f);
  // The next boost comes from the table's first entry, 2.5, and not from the 3.5 just set as the
  // current boost.
  EXPECT_EQ(lone->GetNextUpgBoostAsIntegerByUpgID("A"), 2) << "2.5 reads 2";
  // An unknown id gives -1 and not 0, so a caller that adds the result without checking it would
  // lose a point.
  EXPECT_EQ(lone->GetUpgBoostAsIntegerByUpgID("B"), -1);
  EXPECT_EQ(lone->GetNextUpgBoostAsIntegerByUpgID("B"), -1);
  EXPECT_EQ(lone->GetUpgBoostAsFloatByUpgID("B"), -1);
  EXPECT_EQ(lone->GetNextUpgBoostAsFloatByUpgID("B"), -1);
  EXPECT_EQ(lone->GetIncrementalUpgradeByID("B"), nullptr);
  // The lone lines were given no button, yet a null argument must not match one of them.
  EXPECT_EQ(lone->GetIncrementalUpgradeByUpgButton(nullptr), nullptr);
}

// The price is read from the line instead of being written here, so the test holds when the
// shipped table changes. One coin less than the price must change nothing at all.
TEST_F(HeroUpgradeTest, APaidStepWithExactlyThePriceLeavesNoCoinsStoresLevelOneAndReportsIt) {
  Install();
  HubIncrementalUpgrade& damage = Line(HubUpgradeIds::ARENA_DAMAGE);
  const int price = damage.GetCurrentHubUpgradePrice();
  int raised = 0;
  panels.hubUpgradeManager->onHubUpgrade.Add([&] { ++raised; });
  SetCoins(static_cast<float>(price - 1));
  Open(Hero());
  HubCharacterUpgradeButton* button = damage.characterUpgradeButton.get();
  EXPECT_FALSE(Shown(button->upgButtonObj));
  EXPECT_TRUE(Shown(button->rewardedUpgButtonObj));
  button->upgButton->onClick.Invoke();
  EXPECT_EQ(damage.currentHubUpgLevelIndex, 0);
  EXPECT_EQ(raised, 0);

  SetCoins(static_cast<float>(price));
  panels.hubUpgradeManager->LoadAllUpgrades();
  EXPECT_TRUE(Shown(button->upgButtonObj));
  button->upgButton->onClick.Invoke();
  EXPECT_EQ(Coins(), 0);
  // The upgrade's id is itself the save key, and the value under it is the level reached.
  EXPECT_EQ(SaveManager::LoadValue<int>(HubUpgradeIds::ARENA_DAMAGE, 0), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(character->winAnims, 1);
  EXPECT_EQ(character->particles, 1);
  auto events = Events("hub_upgrade");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(IntParam(events[0], "reached_level"), 1) << "the new index, as the blacksmith reports";
  EXPECT_EQ(StrParam(events[0], "placement"), "ARENA_DAMAGE");
  EXPECT_EQ(events[0].level, 5);
}

// Each stat shows its total and not just the boost: damage 10 becomes 12, stamina 30s becomes
// 31.5s and then 33s.
TEST_F(HeroUpgradeTest, ThePanelShowsEachStatNowAndAfterTheNextStep) {
  Install();
  Open(Hero());
  HubCharacterUpgPanelView* hero = Hero();
  EXPECT_TRUE(character->preview);
  EXPECT_EQ(hero->damagePrevStatText->text(), "10");
  EXPECT_EQ(hero->damageNextStatText->text(), "12");
  EXPECT_EQ(hero->maxHealthPrevStatText->text(), "100");
  EXPECT_EQ(hero->movementSpeedNextStatText->text(), "7.25");
  EXPECT_EQ(hero->criticalChancePrevStatText->text(), "0.05");
  EXPECT_EQ(hero->criticalChanceNextStatText->text(), "0.06");
  EXPECT_EQ(hero->staminaPrevStatText->text(), "30s");
  EXPECT_EQ(hero->staminaNextStatText->text(), "31.5s");
  // A free step (the rewarded button's) moves the texts on at once.
  HubIncrementalUpgrade& stamina = Line(HubUpgradeIds::ARENA_STAMINA);
  // The manager and the button are assigned inside Build, before the step that gives the reward
  // button its first frame.
  world.Build([&] {
    auto* rw = world.CreateObject("StaminaRw")->AddComponent<HubCharacterUpgradeRwButton>();
    rw->hubUpgradeManager = panels.hubUpgradeManager;
    rw->hubCharacterUpgradeButton = stamina.characterUpgradeButton;
    return 0;
  });
  Step();
  SetCoins(0);
  world.FindObjectOfType<HubCharacterUpgradeRwButton>()->OnRewardedFinished();
  EXPECT_EQ(hero->staminaPrevStatText->text(), "31.5s");
  EXPECT_EQ(hero->staminaNextStatText->text(), "33s");
  EXPECT_EQ(Coins(), 0);
  hero->closeButton->onClick.Invoke();
  Step();
  EXPECT_FALSE(character->preview);
}

TEST_F(HeroUpgradeTest, AMaxedLineShowsItsCoverTheLastPriceAndTheAfterTableNext) {
  Install();
  HubIncrementalUpgrade& crit = Line(HubUpgradeIds::ARENA_CRITICAL_CHANCE);
  SetCoins(100000);
  Open(Hero());
  HubCharacterUpgradeButton* button = crit.characterUpgradeButton.get();
  std::string lastPrice;
  // The price is read before each click, so the loop leaves the price of the last step bought. It
  // ends only at the maximum, so the coins set above have to cover the whole line.
  while (!crit.IsUpgradeMaxedOut()) {
    lastPrice = button->priceText->text();
    button->upgButton->onClick.Invoke();
  }
  EXPECT_TRUE(button->isMaxedOut);
  EXPECT_EQ(button->priceText->text(), lastPrice);
  EXPECT_TRUE(Shown(button->maxedOutDisableCover));
  EXPECT_FALSE(Shown(button->upgButtonObj));
  EXPECT_FALSE(Shown(button->rewardedUpgButtonObj));
  EXPECT_FALSE(Shown(button->nextStatObjects[1]));
  // The next value's object is hidden, but its text is still filled in with the after-table amount
  // of 0.01 on top of the current value.
  const float now = std::stof(Hero()->criticalChancePrevStatText->text());
  EXPECT_NEAR(std::stof(Hero()->criticalChanceNextStatText->text()) - now, 0.01f, 1e-4f);
}

// Values are rounded to two decimals and not cut: 7.256 gives 7.26. A small negative that rounds
// to zero must lose its sign too, so -0.001 reads "0".
TEST(HubStatFormat, AtMostTwoDecimalsNoTrailingZeros) {
  EXPECT_EQ(FormatStat(30), "30");
  EXPECT_EQ(FormatStat(31.5f), "31.5");
  EXPECT_EQ(FormatStat(0.05f + 0.01f), "0.06");
  EXPECT_EQ(FormatStat(7.256f), "7.26");
  EXPECT_EQ(FormatStat(-0.001f), "0");
}

}  // namespace
}  // namespace hub_panels_test
