// The level-end road on the real runner player: rows built from their configs and the
// remote multipliers, enemy rows, endless rows, breaking blocks, the best-score board, the
// level-end sword area (also once every sword has been given) and the skin fill offer's guard.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"
#include "engine/core/Templates.h"
#include "game/data/AssetLibrary.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/levelend/HighScoreManager.h"
#include "game/runner/levelend/LevelEndGoal.h"
#include "game/runner/levelend/LevelEndPieces.h"
#include "game/runner/levelend/LevelEndRoad.h"
#include "game/runner/levelend/LevelEndSwordArea.h"
#include "game/runner/levelend/LevelEndTemplates.h"
#include "game/runner/levelend/SwordFillBarClaimOffer.h"
#include "game/runner/player/LevelEndSword.h"

namespace {

using json = nlohmann::json;

// The fixture sets known remote multipliers and a best-score board, then lets each test build a
// road from JSON rows. A row's raw numbers are multiplied and rounded into block, money and enemy
// values as the road is built, and broken blocks add to the board's running sum. Saved values
// steer what gets built, so tests save first and then build a fresh road. The sword area and the
// skin offer are driven the same way: saved state first, then the trigger or activation, then a
// look at what was saved.
class LevelEndRoadTest : public testing_support::RunnerTest {
 protected:
  HighScoreManager* board = nullptr;

  void SetUp() override {
    RunnerTest::SetUp();
    level_end_templates::Register();
    // Taken by reference, so the lists below change the live config. They have to be in place
    // before a test builds its road.
    auto& remote = RemoteConfigData::I()->levelEndDifficultyConfig.value;
    remote.levelEndHexGlobalMultipliers = {1.25f};
    // Local multipliers go by row: 1 for row 0, 2 for row 1, and 1 for rows past the list. The
    // money list has one entry, so 1.5 applies to row 0 only.
    remote.levelEndHexLocalMultipliers = {1, 2};
    remote.levelEndMoneyGlobalMultipliers = {1};
    remote.levelEndMoneyLocalMultipliers = {1.5f};
    auto* obj = world.CreateObject("HighScoreManager");
    auto* sign = world.CreateObject("Board", obj);
    auto* text = sign->AddComponent<engine::ui::Text>();
    board = obj->AddComponent<HighScoreManager>();
    // The board gets its sign and text before it becomes the shared instance and before its first
    // step.
    board->highScoreBoard = sign;
    board->scoreText = text;
    HighScoreManager::SetInstance(board);
    Step();
  }

  // Makes the JSON for one row: x, y and z are the raw values of its three blocks. Money is 10 and
  // diamonds 1 for each block, and only the third can be flagged as a diamond block.
  static json Row(int x, int y, int z, bool diamondZ = false) {
    return {{"hex", {x, y, z}}, {"money", {10, 10, 10}}, {"diamonds", {1, 1, 1}}, {"diamond", {false, false, diamondZ}}};
  }
  LevelEndRoadGenerator* Road(json fields) {
    auto* obj = engine::Templates::Instantiate(world, level_end_templates::kLevelEndRoad, nullptr, fields);
    // The road starts at z 500, so row positions are checked in local space and the end object's
    // in world space.
    obj->transform().SetPosition({0, 0, 500});
    Step();
    return obj->GetComponent<LevelEndRoadGenerator>();
  }
  static std::vector<HexObstacle*> Hexes(engine::SceneObject* row) {
    return row->GetComponentsInChildren<HexObstacle>();
  }
};

TEST_F(LevelEndRoadTest, RowsTakeTheirConfigTimesTheRemoteMultipliersAndEveryThirdRowHoldsEnemies) {
  json rows = json::array();
  for (int i = 0; i < 7; ++i) rows.push_back(Row(10, 20, 30));
  auto* road = Road({{"rows", rows}, {"enemies", true}, {"endless", false}});
  ASSERT_EQ(road->generatedRoads.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    engine::SceneObject* row = road->generatedRoads[static_cast<std::size_t>(i)].get();
    // Every third row counted from one, which is index 2 and 5 of the seven. Such a row has an
    // enemy group in place of its blocks.
    const bool enemyRow = i == 2 || i == 5;
    EXPECT_EQ(row->GetComponentInChildren<LevelEndEnemyGroup>() != nullptr, enemyRow) << i;
    EXPECT_EQ(Hexes(row).empty(), enemyRow) << i;
    EXPECT_FLOAT_EQ(row->transform().localPosition().z, 6.0f * static_cast<float>(i));
  }
  // Row 0: 1.25 x 1 x (10, 20, 30) = 12.5 -> 12, 25, 37.5 -> 38; money 1 x 1.5 x 10 = 15.
  const auto first = Hexes(road->generatedRoads[0].get());
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->obstacleValue, 12);
  EXPECT_EQ(first[1]->obstacleValue, 25);
  EXPECT_EQ(first[2]->obstacleValue, 38);
  EXPECT_EQ(first[2]->cachedObstacleValue, 38);
  EXPECT_EQ(first[0]->collectableMoney->moneyAmount, 15);
  // Row 1 takes the local multiplier 2; rows past the local list take 1.0.
  EXPECT_EQ(Hexes(road->generatedRoads[1].get())[0]->obstacleValue, 25);
  // Row 3 lies past the local list: 1.25 x 1 x 10 = 12.5, rounded to 12, where row 1 had 25.
  EXPECT_EQ(Hexes(road->generatedRoads[3].get())[0]->obstacleValue, 12);
  EXPECT_EQ(Hexes(road->generatedRoads[3].get())[0]->levelEndRowIndex, 3);
  // Enemies: health as blocks, row index of their row.
  auto* enemies = road->generatedRoads[5]->GetComponentInChildren<LevelEndEnemyGroup>();
  ASSERT_EQ(enemies->enemies.size(), 3u);
  // The enemy takes the value a block would have in that row, 12.5 rounded to 12.
  EXPECT_EQ(enemies->enemies[0]->health, 12);
  EXPECT_EQ(enemies->enemies[0]->levelEndRowIndex, 5);
  // No endless extension: the row triggers are off and the road ends at the end object.
  EXPECT_TRUE(road->GetComponentsInChildren<EndlessRoadSpawnerTrigger>().empty());
  ASSERT_TRUE(road->levelEndTargetInstance);
  // With seven rows of 6 m the end object stands at 500 + 42 = 542, where an eighth row would
  // begin.
  EXPECT_FLOAT_EQ(road->levelEndTargetInstance->transform().position().z, 500 + 6.0f * 7);
}

// The new row builds on the raw values of the last row, not on its multiplied ones. Blocks rise by
// 50 and money by 15, from 10 to 25.
TEST_F(LevelEndRoadTest, AnEndlessRowAddsFiftyToTheLastRawValuesAndReportsRowZero) {
  auto* road = Road({{"rows", {Row(10, 20, 30), Row(40, 50, 60)}}, {"endless", true}});
  auto* trigger = road->generatedRoads[1]->GetComponentInChildren<EndlessRoadSpawnerTrigger>();
  ASSERT_NE(trigger, nullptr);
  // The event is invoked by hand in place of the swordman reaching the last row.
  trigger->onTriggerEnter.Invoke(*trigger);
  ASSERT_EQ(road->generatedRoads.size(), 3u);
  engine::SceneObject* endless = road->generatedRoads[2].get();
  // Two rows of 6 m lie before it.
  EXPECT_FLOAT_EQ(endless->transform().localPosition().z, 12);
  const auto hexes = Hexes(endless);
  // (40, 50, 60) + 50 = (90, 100, 110) x 1.25 = 112.5 -> 112, 125, 137.5 -> 138; money 25 x 1.5.
  EXPECT_EQ(hexes[0]->obstacleValue, 112);
  EXPECT_EQ(hexes[1]->obstacleValue, 125);
  EXPECT_EQ(hexes[2]->obstacleValue, 138);
  EXPECT_EQ(hexes[0]->collectableMoney->moneyAmount, 38);  // 37.5 -> 38
  // Index 0 agrees with the multipliers seen above: a local 1 for the blocks and 1.5 for the
  // money. With index 1 the first block would be 90 x 1.25 x 2 = 225.
  EXPECT_EQ(hexes[0]->levelEndRowIndex, 0);
}

// The saved flag is checked while a road is being built, so the second half needs a new road; the
// flag is saved before it.
TEST_F(LevelEndRoadTest, TheArenaPopUpTriggerIsPlacedOnlyUntilThePopUpHasBeenShown) {
  auto* road = Road({{"rows", {Row(1, 1, 1), Row(1, 1, 1)}}, {"popUpRow", 1}});
  EXPECT_NE(road->generatedRoads[1]->GetComponentInChildren<ArenaPopUpDetector>(), nullptr);
  EXPECT_EQ(road->generatedRoads[0]->GetComponentInChildren<ArenaPopUpDetector>(), nullptr);
  SaveManager::SaveValue<bool>(Keys::IS_ARENA_POPUP_SHOWED_FROM_HEX, true);
  auto* again = Road({{"rows", {Row(1, 1, 1), Row(1, 1, 1)}}, {"popUpRow", 1}});
  EXPECT_EQ(again->GetComponentInChildren<ArenaPopUpDetector>(), nullptr);
}

// The value runs down 10, 6, -3, and the text shows the negative remainder. The best score gains
// the 10 the block was built with, not the 13 points of damage dealt.
TEST_F(LevelEndRoadTest, ABlockHitPastItsValueBreaksShowsTheRemainderAndAddsItsBuiltValueToTheBestScore) {
  auto* road = Road({{"rows", {Row(8, 8, 8)}}});
  HexObstacle* hex = Hexes(road->generatedRoads[0].get())[0];
  ASSERT_EQ(hex->obstacleValue, 10);  // 8 x 1.25
  hex->TakeDamage(4);
  EXPECT_FALSE(hex->IsBroken());
  EXPECT_EQ(hex->obstacleValueText->text(), "6");
  hex->TakeDamage(9);
  EXPECT_TRUE(hex->IsBroken());
  EXPECT_EQ(hex->obstacleValueText->text(), "-3");
  // The collider is switched off with the break, so the block no longer stands in the way.
  EXPECT_FALSE(hex->hexCollider->enabled());
  EXPECT_EQ(board->bestScoreCounter, 10);
  // Without the guard against broken blocks this hit would add the 10 a second time.
  hex->TakeDamage(5);  // a broken block takes no more
  EXPECT_EQ(board->bestScoreCounter, 10);
}

// The choice between money and diamond is made when the row is built, from the block's flag
// together with the saved portal state. That is why a second road is built after the save.
TEST_F(LevelEndRoadTest, ADiamondBlockPaysMoneyBeforeThePortalAndTheDiamondOnlyAfterIt) {
  auto* road = Road({{"rows", {Row(1, 1, 1, true)}}});
  // Index 2 is the third block, the only one Row can flag.
  HexObstacle* before = Hexes(road->generatedRoads[0].get())[2];
  EXPECT_FALSE(before->collectableDiamond->gameObject().activeSelf());
  SaveManager::SaveValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, true);
  auto* after = Road({{"rows", {Row(1, 1, 1, true)}}});
  HexObstacle* hex = Hexes(after->generatedRoads[0].get())[2];
  EXPECT_TRUE(hex->collectableDiamond->gameObject().activeSelf());
  // The money can't be picked up as well, since its collider is off.
  EXPECT_FALSE(hex->collectableMoney->GetComponent<engine::Collider>()->enabled());
  // The portal alone is not enough: a block without the flag still shows no diamond.
  EXPECT_FALSE(Hexes(after->generatedRoads[0].get())[0]->collectableDiamond->gameObject().activeSelf());
}

// The cases run in order and share the saved score, so each one depends on those before it. A sum
// equal to the saved score is not a new best: 2 wins against 1 but not against 2.
TEST_F(LevelEndRoadTest, TheBestScoreBoardKeepsOnlyAGreaterSumAndShowsItRoundedHalfToEven) {
  SaveManager::SaveValue<int>(Keys::HIGH_SCORE, 1);
  board->SetHighScoreMeasurePoints(player().transform(), player().transform());
  struct Case {
    int sum;
    bool best;
    int saved;
  } cases[] = {{1, false, 1}, {2, true, 2}, {2, false, 2}, {1, false, 2}, {5, true, 5}};
  for (const Case& c : cases) {
    board->IncreaseBestScoreCounter(c.sum);
    EXPECT_EQ(board->HighScoreCheck(), c.best) << c.sum;
    // The check also resets the running sum, win or lose, so the next case starts from zero.
    EXPECT_EQ(board->bestScoreCounter, 0);
    EXPECT_EQ(SaveManager::LoadValue<int>(Keys::HIGH_SCORE, 1), c.saved) << c.sum;
  }
  EXPECT_TRUE(board->highScoreBoard->activeSelf());
  board->highScoreMultiplier = 1.5f;
  // Half to even again: 5 x 1.5 = 7.5 shows 8, and 3 x 1.5 = 4.5 shows 4.
  EXPECT_EQ(board->ShownScore(5), 8);  // 7.5
  EXPECT_EQ(board->ShownScore(3), 4);  // 4.5
  // A saved score of 1 counts as no score yet, so loading a level hides the sign.
  SaveManager::SaveValue<int>(Keys::HIGH_SCORE, 1);
  board->OnLevelLoaded();
  EXPECT_FALSE(board->highScoreBoard->activeSelf());
}

// The area still has a sword to give, so arrival halts the run and leaves the player's state short
// of Won until the claim.
TEST_F(LevelEndRoadTest, ArrivingAtTheSwordAreaStopsTheSwordmanForTheClaim) {
  auto* area = engine::Templates::Instantiate(world, level_end_templates::kLevelEndSwordArea, nullptr)
                   ->GetComponent<LevelEndSwordArea>();
  Step();
  ASSERT_TRUE(area->levelEndSword);
  player().SetState(PlayerState::Playing);
  // A score other than 1 is saved so that the reset on arrival can be seen.
  SaveManager::SaveValue<int>(Keys::HIGH_SCORE, 7);
  // Both sides of the contact are reported by hand, the player's first. The next test uses the
  // opposite order.
  player().OnTriggerEnter(*area->GetComponent<engine::Collider>());
  area->OnTriggerEnter(*player().GetComponent<engine::Collider>());
  EXPECT_TRUE(area->arrived);
  EXPECT_FALSE(MovementController::I()->isMovementEnabled);
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::HIGH_SCORE, 1), 1);
  EXPECT_NE(player().GetState(), PlayerState::Won);  // the claim decides what follows
  // The claim moves the saved index from 0 to 1, so the following sword is next in line.
  area->CollectLevelEndSword();
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0), 1);
}

TEST_F(LevelEndRoadTest, ArrivingAfterEverySwordWasGivenWinsTheLevelTheNormalWay) {
  // The count is read from the shipped data, so the test still holds when swords are added. An
  // index equal to the count is one past the last sword.
  const int count = static_cast<int>(
      AssetLibrary::Shipped().Load<LevelEndSwordAreaData>(GameAssets::LevelEndSwords).levelEndSwordConfigs.size());
  SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, count);
  auto* area = engine::Templates::Instantiate(world, level_end_templates::kLevelEndSwordArea, nullptr)
                   ->GetComponent<LevelEndSwordArea>();
  Step();
  EXPECT_FALSE(area->levelEndSword);
  // With no sword to give, the area carries a level-end goal, and touching it wins the level.
  EXPECT_NE(area->GetComponent<LevelEndGoal>(), nullptr);
  player().SetState(PlayerState::Playing);
  area->OnTriggerEnter(*player().GetComponent<engine::Collider>());
  player().OnTriggerEnter(*area->GetComponent<engine::Collider>());
  EXPECT_FALSE(area->arrived);
  EXPECT_EQ(player().GetState(), PlayerState::Won);
  // Both trigger handlers ran, yet the event is sent exactly once.
  EXPECT_EQ(Events("level_end_reached_hex_count").size(), 1u);
}

// Adds a panel holding the offer, the multiplier bar and the claim view. The skin list is a member
// because the offer keeps a pointer to it, which must stay valid after Build returns.
class SkinOfferTest : public LevelEndRoadTest {
 protected:
  SwordFillBarClaimOffer* offer = nullptr;
  engine::SceneObject* barObj = nullptr;
  SkinConfig skins;

  // Skins and main sword templates are counted separately, so a test can make one list longer than
  // the other.
  void Build(int skinCount, int mainSwordCount) {
    for (int i = 0; i < skinCount; ++i) skins.skinStatus.push_back({"s" + std::to_string(i), 1, 2, 3, 3, 1, 1, ""});
    auto* panel = world.CreateObject("Panel");
    // The panel starts inactive, which lets a test save the sword level and the fill before
    // activating it. Saving afterwards would be too late for the offer's decision.
    panel->SetActive(false);
    barObj = world.CreateObject("Bar", panel);
    barObj->AddComponent<CollectableMultiplierBar>();
    barObj->SetActive(false);
    offer = panel->AddComponent<SwordFillBarClaimOffer>();
    offer->skinConfig = &skins;
    offer->mainSwordCount = mainSwordCount;
    offer->multiplierBar = barObj->GetComponent<CollectableMultiplierBar>();
    offer->claimSkinUI = world.CreateObject("ClaimSkinUI", panel);
    offer->claimSkinUI->SetActive(false);
    Step();
  }
};

// Three templates are levels 0 to 2, while six skins would allow levels up to 5. The lower limit
// has to win, so at level 2 the multiplier bar appears and no claim is offered.
TEST_F(SkinOfferTest, ASkinListLongerThanTheMainSwordTemplatesOffersNoSwordPastTheLastTemplate) {
  Build(6, 3);
  SaveManager::SaveValue<int>(Keys::SWORD_LEVEL, 2);  // the last template: there is no next sword
  SaveManager::SaveValue<float>("currentFillAmount", 0.9f);
  offer->gameObject().SetActive(true);
  Step();
  EXPECT_TRUE(barObj->activeSelf());
  EXPECT_FALSE(offer->claimSkinUI->activeSelf());
  offer->ClaimButton();  // even a stray claim does not raise the level past the templates
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::SWORD_LEVEL, 0), 2);
}

// The same fill of 0.9 as above, but level 1 still has a template after it. The claim view then
// replaces the bar.
TEST_F(SkinOfferTest, BelowTheLastTemplateAFullBarOffersTheNextSword) {
  Build(6, 3);
  SaveManager::SaveValue<int>(Keys::SWORD_LEVEL, 1);
  SaveManager::SaveValue<float>("currentFillAmount", 0.9f);
  offer->gameObject().SetActive(true);
  Step();
  EXPECT_FALSE(barObj->activeSelf());
  EXPECT_TRUE(offer->claimSkinUI->activeSelf());
  // Claiming raises the saved level from 1 to 2 and brings the multiplier bar back, so the money
  // reward still follows the sword.
  offer->ClaimButton();
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::SWORD_LEVEL, 0), 2);
  EXPECT_TRUE(barObj->activeSelf());
}

}  // namespace
