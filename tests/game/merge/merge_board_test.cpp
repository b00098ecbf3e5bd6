// The merge board in the real game scene, on a real store: saved lists after seeding, opening,
// merge, swap, equip, auto-fill, purchases and capacity unlock; the faults of auto-fill, the
// tutorial, the buy-progress block and the banner.
#include <gtest/gtest.h>

#include <vector>

#include "GameSessionFixture.h"
#include "engine/camera/Camera.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SaveRecords.h"
#include "game/merge/BuyControllers.h"
#include "game/merge/ItemContainerSo.h"
#include "game/merge/MergeCells.h"
#include "game/merge/MergeItems.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeSystemUIManager.h"
#include "game/merge/MergeTutorialManager.h"
#include "game/merge/MergeViews.h"
#include "game/merge/MergedSwordGenerator.h"
#include "game/monetisation/AdManager.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"

namespace {

using Records = std::vector<MergeItemSave>;
constexpr MergeItemSave kEmptyOpen{true, false, -1};
constexpr MergeItemSave kLocked{false, false, -1};

MergeItemSave Sword(int level) { return {true, true, level}; }

class MergeBoardTest : public testing_support::GameSessionTest {
 protected:
  void SetUp() override { Launch(); }
  template <class T>
  T& Get() {
    T* t = world->FindObjectOfType<T>(true);
    EXPECT_TRUE(t);
    return *t;
  }
  static Records Ring() { return MergeSystemSaveManager::CharacterCells(); }
  static Records Grid() { return MergeSystemSaveManager::InventoryCells(); }
  void Open() {
    Get<MergeSystemUIManager>().ShowPanel();
    StepSeconds(0.5f);
  }
  void Seed(const Records& ring, const Records& grid) {
    SaveManager::SaveValue(Keys::CHARACTER_CELL_LIST, ring);
    SaveManager::SaveValue(Keys::INVENTORY_CELL_LIST, grid);
  }
  UICell* RingCell(int i) { return Get<RadialCellManager>().GetCellList()[static_cast<std::size_t>(i)]; }
  UICell* GridCell(int i) { return Get<GridCellManager>().GetCellList()[static_cast<std::size_t>(i)]; }
  void GiveDollars(float amount) { CurrencySystem::CurrencyManager::I()->IncreaseMoney(amount, false); }
  // A finger drags the item of one cell onto another through the event system.
  void Drag(UICell* from, UICell* to) {
    auto& events = world->Service<engine::ui::EventSystem>();
    const engine::Vec3 a = from->WorldPosition(), b = to->WorldPosition();
    events.PointerDown({a.x, a.y});
    Step();
    for (int i = 1; i <= 8; ++i) {
      const float f = static_cast<float>(i) / 8;
      events.PointerMove({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
      Step();
    }
    events.PointerUp({b.x, b.y});
    StepSeconds(0.3f);
  }
  void SkipTutorial() {
    SaveManager::SaveValue(Keys::MERGE_SWORD_BUY_TUTORIAL_DONE, true);
    SaveManager::SaveValue(Keys::MERGE_CAPACITY_BUY_TUTORIAL_DONE, true);
  }
};

TEST_F(MergeBoardTest, AFreshInstallIsSeededAndTheFirstOpeningPlacesTheWaitingSword) {
  EXPECT_EQ(Ring(), (Records{kEmptyOpen, kEmptyOpen, kEmptyOpen, kLocked, kLocked, kLocked, kLocked, kLocked}));
  EXPECT_EQ(Grid(), Records{Sword(1)});
  Get<MergedSwordGenerator>().CollectMergedSwords();
  EXPECT_EQ(Get<MergedSwordGenerator>().GetUnlockedSlotCount(), 3);

  Open();
  Records grid(12, kEmptyOpen);
  grid[0] = Sword(1);
  EXPECT_EQ(Grid(), grid);
  Open();  // a second opening adds nothing
  EXPECT_EQ(Get<ItemSpawnManager>().Items().size(), 1u);
}

TEST_F(MergeBoardTest, TheDraggedSwordStaysUnderTheFingerAllTheWay) {
  SkipTutorial();
  Seed({kEmptyOpen, kEmptyOpen, kEmptyOpen, kLocked, kLocked, kLocked, kLocked, kLocked}, {Sword(2), kEmptyOpen});
  Open();
  auto& events = world->Service<engine::ui::EventSystem>();
  const engine::Vec3 a = GridCell(0)->WorldPosition();
  const engine::Vec2 grab{a.x + 20, a.y - 15};  // off the item's centre
  events.PointerDown(grab);
  Step();
  auto* item = Get<ItemSpawnManager>().Items().front();
  // Fast and slow moves, several in one frame as a window's mouse delivers them: the item
  // keeps the offset it was taken at.
  for (engine::Vec2 to : {engine::Vec2{grab.x + 300, grab.y + 420}, engine::Vec2{grab.x + 310, grab.y + 400},
                          engine::Vec2{grab.x - 150, grab.y + 700}}) {
    events.PointerMove((grab + to) * 0.5f);
    events.PointerMove(to - engine::Vec2(4, 3));
    events.PointerMove(to);
    Step();
    const engine::Vec3 at = item->transform().position();
    EXPECT_NEAR(at.x, to.x - 20, 1.0f);
    EXPECT_NEAR(at.y, to.y + 15, 1.0f);
  }
  events.PointerUp({grab.x - 150, grab.y + 700});
  StepSeconds(0.3f);
}

TEST_F(MergeBoardTest, TheSwordmanPreviewStandsInsideTheRingAndTheRingClearsTheHeader) {
  SkipTutorial();
  auto* player = PlayerController::Peek();
  ASSERT_TRUE(player);
  auto* camera = engine::camera::Camera::main(*world);
  ASSERT_TRUE(camera);
  Open();
  StepSeconds(2.5f);  // the camera's blend into the preview
  engine::Vec2 centre{0, 0};
  for (int i = 0; i < MergeSystemSaveManager::kRingCellCount; ++i) {
    const engine::Vec3 p = RingCell(i)->WorldPosition();
    centre += engine::Vec2(p.x, p.y) / static_cast<float>(MergeSystemSaveManager::kRingCellCount);
  }
  const engine::Vec3 top = RingCell(0)->WorldPosition();
  const float inner = top.y - centre.y - 75;  // the ring's radius less half a cell
  const engine::Vec3 feet = player->transform().position();
  for (float height : {0.0f, 1.1f, 2.2f}) {
    const engine::Vec3 s = camera->WorldToScreenPoint(feet + engine::Vec3(0, height, 0));
    EXPECT_GT(s.z, 0) << height;
    EXPECT_LT(glm::length(engine::Vec2(s.x, s.y) - centre), inner)
        << "at " << height << " m the swordman is " << s.x << ", " << s.y;
  }
  const engine::Vec3 middle = camera->WorldToScreenPoint(feet + engine::Vec3(0, 1.1f, 0));
  EXPECT_LT(glm::length(engine::Vec2(middle.x, middle.y) - centre), 60.0f);

  auto* header = engine::ui::FindCanvasObject(*world, "MergeHeader");
  ASSERT_TRUE(header);
  const auto headerCorners = header->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  const auto cellCorners = RingCell(0)->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  EXPECT_LT(cellCorners[2].y, headerCorners[0].y) << "ring cell 0 reaches under the header";

  // Closed, the start screen's own camera is back.
  Get<MergeSystemUIManager>().HidePanel();
  StepSeconds(2.5f);
  const engine::Vec3 back = camera->WorldToScreenPoint(feet + engine::Vec3(0, 1.1f, 0));
  EXPECT_GT(glm::length(engine::Vec2(back.x, back.y) - centre), inner);
}

TEST_F(MergeBoardTest, DraggingMergesSwapsMovesAndEquipsAndEverySavedListFollows) {
  SkipTutorial();
  Seed({Sword(4), kEmptyOpen, kEmptyOpen, kLocked, kLocked, kLocked, kLocked, kLocked},
       {Sword(3), Sword(3), Sword(2), kEmptyOpen});
  Open();
  Drag(GridCell(1), GridCell(0));  // merge: 3 + 3 -> 4 in the target
  EXPECT_EQ(Grid()[0], Sword(4));
  EXPECT_EQ(Grid()[1], kEmptyOpen);
  Drag(GridCell(2), RingCell(0));  // swap: the 2 goes to the ring, the 4 comes down
  EXPECT_EQ(Ring()[0], Sword(2));
  EXPECT_EQ(Grid()[2], Sword(4));
  Drag(GridCell(0), RingCell(1));  // equip into an empty unlocked ring cell
  EXPECT_EQ(Ring()[1], Sword(4));
  EXPECT_EQ(Grid()[0], kEmptyOpen);
  // On the ring an item is a circle: its level plate faded out; in the grid a square with it.
  EXPECT_FLOAT_EQ(RingCell(1)->item()->levelBackground->alpha(), 0);
  EXPECT_FLOAT_EQ(RingCell(0)->item()->levelBackground->alpha(), 0);
  EXPECT_FLOAT_EQ(GridCell(2)->item()->levelBackground->alpha(), 1);
  Drag(GridCell(2), RingCell(3));  // a locked cell is no drop target: the item snaps back
  EXPECT_EQ(Grid()[2], Sword(4));
  EXPECT_EQ(Ring()[3], kLocked);

  Get<MergedSwordGenerator>().CollectMergedSwords();
  EXPECT_EQ(Get<MergedSwordGenerator>().GetUnlockedSlotCount(), 3);
}

TEST_F(MergeBoardTest, AutoFillPutsTheBestGridSwordsOnTheRingAndIgnoresASecondPressWhileItRuns) {
  SkipTutorial();
  Seed({Sword(2), Sword(4), kEmptyOpen, kLocked, kLocked, kLocked, kLocked, kLocked},
       {Sword(5), Sword(3), Sword(1)});
  Open();
  auto& fill = Get<FillManager>();
  fill.FillCellsWithItems();
  // While it runs, a drag moves the 3 away and a second press comes: neither may break it.
  Step();
  fill.FillCellsWithItems();
  Drag(GridCell(1), GridCell(5));
  StepSeconds(0.5f);
  EXPECT_FALSE(fill.IsFilling());
  const Records ring = Ring();
  EXPECT_EQ(ring[2], Sword(5));
  // Every saved full cell names a sword the catalogue has.
  for (const auto& r : Grid()) EXPECT_TRUE(!r.isFull || (r.level >= 1 && r.level <= 12));
  for (const auto& r : ring) EXPECT_TRUE(!r.isFull || (r.level >= 1 && r.level <= 12));
  Open();  // and the next opening restores the board
}

TEST_F(MergeBoardTest, ARecordWithALevelOutsideTheCatalogueIsSkippedOnRestore) {
  SkipTutorial();
  Seed({Sword(0), Sword(99), kEmptyOpen, kLocked, kLocked, kLocked, kLocked, kLocked}, {Sword(2), Sword(-1)});
  Open();
  EXPECT_EQ(Get<ItemSpawnManager>().Items().size(), 1u);
  EXPECT_EQ(Grid()[0], Sword(2));
  EXPECT_EQ(Ring()[0], kEmptyOpen);
}

TEST_F(MergeBoardTest, SwordAndCapacityPurchasesArePaidInStepsAndCappedPerLevel) {
  SkipTutorial();
  Open();
  GiveDollars(1000);
  auto& swords = Get<ItemBuyController>();
  auto& capacity = Get<CapacityBuyController>();
  const float before = CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount();
  swords.IncreaseProgress();  // built-in level 0: one step of 20
  EXPECT_EQ(Grid()[1], Sword(1));
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount(), before - 20);
  swords.IncreaseProgress();  // 35
  swords.IncreaseProgress();  // 30 of two steps
  swords.IncreaseProgress();  // 30: the third completed purchase
  EXPECT_EQ(Grid()[3], Sword(1));
  swords.IncreaseProgress();  // the cap of 3: refused
  EXPECT_EQ(Grid()[4], kEmptyOpen);
  EXPECT_EQ((SaveManager::LoadValue<ProgressSave>(Keys::SWORD_BUY_PROGRESS, {})), (ProgressSave{3, 0}));

  capacity.IncreaseProgress();
  EXPECT_EQ(Ring()[3], kLocked);  // one of two steps paid
  capacity.IncreaseProgress();
  EXPECT_EQ(Ring()[3], kEmptyOpen);
  capacity.IncreaseProgress();  // capacity cap 1
  EXPECT_EQ((SaveManager::LoadValue<ProgressSave>(Keys::CAPACITY_BUY_PROGRESS, {})), (ProgressSave{1, 0}));
  Get<MergedSwordGenerator>().CollectMergedSwords();
  EXPECT_EQ(Get<MergedSwordGenerator>().GetUnlockedSlotCount(), 4);
}

TEST_F(MergeBoardTest, TheStartScreensMergeButtonOpensThePanelAndReportsTheClick) {
  SkipTutorial();
  auto& log = engine::services::EventLog::Default();
  log.ClearMemory();
  // The button hides itself on level 1; its click is what a later level's player presses.
  auto* button = Get<MergeButtonView>().GetComponent<engine::ui::Button>();
  ASSERT_TRUE(button);
  button->onClick();
  StepSeconds(0.2f);
  EXPECT_TRUE(Get<MergePanelView>().gameObject().activeInHierarchy());
  EXPECT_EQ(log.Events("publisher", "SwordMergePanel_Show_Panel_Click").size(), 1u);
}

TEST_F(MergeBoardTest, AnUnusableFetchedBlockKeepsTheBuiltInOneAndAUsableOneReachesThePurchases) {
  SkipTutorial();
  Open();
  GiveDollars(1000);
  auto& block = RemoteConfigData::I()->mergeSystemBuyProgressConfig.value;
  const auto good = block;
  block.capacityProgressList = {{3, {7}}};  // fewer prices than steps
  EXPECT_EQ(BuyProgressProblem(block), "capacityProgressList[0].stepCostList");
  EXPECT_EQ(Get<CapacityBuyController>().CurrentPrice(), 60);
  block = good;
  block.itemProgressList = {{1, {11}}};
  EXPECT_EQ(Get<ItemBuyController>().CurrentPrice(), 11);  // fetched after the panel was built
  // An empty list is read as "every level is the past-the-list entry", not refused.
  block.itemProgressList.clear();
  block.itemInfiniteProgress = {1, {13}};
  EXPECT_EQ(BuyProgressProblem(block), std::nullopt);
  EXPECT_EQ(Get<ItemBuyController>().CurrentPrice(), 13);
  Get<ItemBuyController>().IncreaseProgress();
  EXPECT_EQ(Grid()[1], Sword(1));
  EXPECT_EQ(Get<ItemBuyController>().CurrentPrice(), 13);
  block.capacityProgressList.clear();
  block.capacityInfiniteProgress = {2, {17, 18}};
  EXPECT_EQ(Get<CapacityBuyController>().CurrentPrice(), 17);
  SaveManager::SaveValue(Keys::MERGE_CAPACITY_BUY_TUTORIAL_DONE, false);
  Get<MergeTutorialManager>().ShowPanel();  // the tutorial reads it too, and never past a list
  EXPECT_EQ(Get<MergeTutorialManager>().stepIndex, 1);  // the past-the-list price of 17 is affordable
}

TEST_F(MergeBoardTest, TheTutorialWaitsForTwoSwordsAndAnEarlyCloseFreesTheBoard) {
  // A first purchase level of two steps: one click leaves one sword on the board.
  RemoteConfigData::I()->mergeSystemBuyProgressConfig.value.itemProgressList = {{2, {5, 5}}};
  GiveDollars(100);
  Open();
  auto& tutorial = Get<MergeTutorialManager>();
  EXPECT_EQ(tutorial.stepIndex, 1);
  auto* buy = Get<ItemBuyController>().BuyButton();
  buy->onClick();
  StepSeconds(0.3f);
  EXPECT_EQ(tutorial.stepIndex, 1);  // one sword: no drag to show yet
  EXPECT_FALSE(SaveManager::LoadValue(Keys::MERGE_SWORD_BUY_TUTORIAL_DONE, false));
  buy->onClick();
  StepSeconds(0.3f);
  EXPECT_EQ(tutorial.stepIndex, 2);
  for (int i = 0; i < 12; ++i) {
    if (!GridCell(i)->item()) {
      EXPECT_FALSE(GridCell(i)->boxColliderEnabled);
    }
  }
  Get<MergeSystemUIManager>().HidePanel();
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(GridCell(i)->boxColliderEnabled);
  for (auto* item : Get<ItemSpawnManager>().Items()) EXPECT_TRUE(item->GetComponent<DragDropController>()->enabled());
  // Reopening adds no second buy listener: one click is one step.
  Open();
  tutorial.stepIndex = 2;
  buy->onClick();
  StepSeconds(0.3f);
  EXPECT_EQ(tutorial.stepIndex, 3);
}

TEST_F(MergeBoardTest, ClosingThePanelShowsTheBannerOnlyWhenAdsAreNotOff) {
  auto* ads = AdIntegration::AdManager::I();
  Open();
  Get<MergeSystemUIManager>().HidePanel();
  EXPECT_TRUE(ads->isBannerShown);
  Open();
  EXPECT_FALSE(ads->isBannerShown);
  SaveManager::I()->isNoAdsPurchased = true;
  Get<MergeSystemUIManager>().HidePanel();
  EXPECT_FALSE(ads->isBannerShown);
}

TEST_F(MergeBoardTest, EveryFifthLevelOffersASwordThreeLevelsAboveTheBestOneUntilTakenOrGone) {
  SkipTutorial();
  Seed({Sword(2), kEmptyOpen, kEmptyOpen, kLocked, kLocked, kLocked, kLocked, kLocked}, {Sword(1)});
  auto& spawner = Get<ItemSpawnManager>();
  Managers::LevelManager::I()->levelCounter = 5;  // level 6
  Open();
  Open();  // twice: still one offer
  ASSERT_EQ(world->FindObjectsOfType<MergePanelIapItemController>(true).size(), 1u);
  auto* offer = spawner.CurrentOfferItem();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->itemSo->level, 5);
  EXPECT_EQ(offer->currentCell.get(), GridCell(1));
  EXPECT_EQ(Grid()[1], kEmptyOpen);  // a reservation is never saved
  EXPECT_EQ(spawner.gridCellManager->GetAvailableCell(), GridCell(2));

  offer->IapItemOnClick();
  auto& panel = Get<MergeSwordOfferPanelView>();
  EXPECT_EQ(panel.swordLevelText->text(), "Lvl.5");
  EXPECT_EQ(panel.swordDamageText->text(), "+35");
  Get<MergeSwordItemButton>().GrantItem();
  StepSeconds(0.3f);
  EXPECT_EQ(Grid()[1], Sword(5));
  EXPECT_FALSE(spawner.CurrentOfferItem());

  Managers::LevelManager::I()->levelCounter = 10;
  Open();
  ASSERT_TRUE(spawner.CurrentOfferItem());
  EXPECT_EQ(spawner.CurrentOfferItem()->itemSo->level, 8);
  Managers::LevelManager::I()->levelCounter = 11;  // not an offer level: the offer and its reservation go
  Open();
  EXPECT_FALSE(spawner.CurrentOfferItem());
  EXPECT_FALSE(GridCell(2)->isFull);
}

TEST_F(MergeBoardTest, TheEquippedSwordsAreHandedToTheRunInRingOrderWithTheirLevelsDamage) {
  Seed({kEmptyOpen, Sword(3), kEmptyOpen, Sword(6), kLocked, kLocked, kLocked, {false, true, 9}, }, {});
  auto& generator = Get<MergedSwordGenerator>();
  generator.CollectMergedSwords();
  Step();
  EXPECT_EQ(generator.GetUnlockedSlotCount(), 4);  // a locked record counts for nothing
  auto* swords = PlayerController::I()->swordController.get();
  ASSERT_TRUE(swords);
  EXPECT_EQ(swords->HeldDamages(), (std::vector<int>{10, 55}));
}

TEST_F(MergeBoardTest, TheDollarLabelFollowsPurchasesAndOnlyTheDollar) {
  SkipTutorial();
  auto* currencies = CurrencySystem::CurrencyManager::I();
  const auto* dollar = currencies->GetCurrencySO(CurrencySystem::CurrencyType::Soft,
                                                 CurrencySystem::SoftCurrencyType::Dollar,
                                                 CurrencySystem::HardCurrencyType::Null);
  currencies->SetAmount(dollar, 1500);
  Open();
  auto& label = *Get<MergeSystemUIManager>().dollarText;
  EXPECT_EQ(label.text(), "$1.5K");
  Get<ItemBuyController>().IncreaseProgress();
  EXPECT_EQ(label.text(), "$1.5K");  // 1480
  CurrencySystem::CurrencyManager::I()->IncreaseCoin(5);
  EXPECT_EQ(label.text(), "$1.5K");
  currencies->SetAmount(dollar, 480);
  EXPECT_EQ(label.text(), "$480");
}

TEST_F(MergeBoardTest, WithNothingToBuyIntoNoStepIsPaid) {
  SkipTutorial();
  Seed(Records(8, kEmptyOpen), Records(12, Sword(1)));
  Open();
  GiveDollars(1000);
  const float before = CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount();
  Get<ItemBuyController>().IncreaseProgress();
  Get<CapacityBuyController>().IncreaseProgress();
  Get<RadialCellManager>().UnlockNextCell();
  EXPECT_FLOAT_EQ(CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount(), before);
  EXPECT_EQ((SaveManager::LoadValue<ProgressSave>(Keys::SWORD_BUY_PROGRESS, {})), (ProgressSave{0, 0}));
  EXPECT_EQ((SaveManager::LoadValue<ProgressSave>(Keys::CAPACITY_BUY_PROGRESS, {})), (ProgressSave{0, 0}));
  EXPECT_EQ(SaveManager::LoadValue(Keys::CAPACITY_BUY_HARD_CAP_PROGRESS, 0), 0);
  EXPECT_EQ(Grid(), Records(12, Sword(1)));
}

}  // namespace
