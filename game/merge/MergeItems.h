#pragma once
// Sword items on the merge board: dragged with the pointer between cells, merged into the next
// level on an item of the same level, swapped with an item of another level, snapped back
// when dropped nowhere; bought into the first free grid cell; moved onto the ring by auto-fill.
//
// Drop targets: during a drag the item keeps the cells whose drop box overlaps its own
// rectangle, in the order it entered them; the drop goes to the nearest of them.
// Auto-fill runs one pair every 0.05 s; while it runs a second press is ignored, and each
// step re-checks both cells, since a drag may have moved either item meanwhile.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

struct MergeItemSo;
struct ItemContainerSo;
class UICell;
class GridCellManager;
class RadialCellManager;
class MergeManager;
class MergeTutorialManager;
class MergePanelIapItemController;

// The level number of the runner level in charge (level counter + 1).
int MergeLevelNumber();

enum class MergeParticleType { Merge = 0, Spawn = 1, Locate = 2 };

// Bursts on the panel: a ring that flashes and fades where a sword is merged, spawned or placed.
class MergePanelVfxHandler : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> mergeParticle, spawnParticle, locateParticle;
  void PlayParticleAtPositionWithType(MergeParticleType type, engine::Vec3 position);
  static void PlayParticleAtPosition(engine::ui::Image* particle, engine::Vec3 position);
};

class WarningTextStatic : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;
  engine::Color warningTextColor{1, 0.35f, 0.3f, 1};
  // An empty message keeps the label's own text.
  void WarnTrigger(const std::string& message, float fadeoutTime);
};

class ItemController : public engine::Component {
 public:
  const MergeItemSo* itemSo = nullptr;
  engine::Handle<UICell> currentCell;
  engine::Handle<engine::ui::Image> icon, squareBackground, levelBackground;
  engine::Handle<engine::ui::Text> level;
  engine::Handle<UICell> previousCell;

  int Level() const;
  void SetCell(UICell* cell, float easeDuration, bool isSwap);
  void ReturnToPreviousCell();
  void SetToCircle();
  void SetToSquare();
  void SpawnAsCircle();
  void SpawnAsSquare();
  void ShowItemData();
};

class DragDropController : public engine::Component,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler {
 public:
  engine::Handle<MergeManager> mergeManager;
  std::vector<engine::Handle<UICell>> cells;
  engine::Handle<ItemController> itemController;

  void FindReferences();
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  // The trigger notifications of the item's box against a cell's.
  void OnCellEnter(UICell& cell);
  void OnCellExit(UICell& cell);
  void FindNearestCell();

  void Awake() override { FindReferences(); }

 private:
  // Where the item sits from the pointer, taken at the press: the item follows the pointer
  // itself, so motion the window folds into fewer events is never lost.
  engine::Vec3 grabOffset_{0};
  void UpdateOverlaps();
};

class ItemSpawnManager : public engine::Component {
 public:
  engine::Handle<GridCellManager> gridCellManager;
  const ItemContainerSo* itemContainer = nullptr;
  engine::Handle<engine::SceneObject> itemParent;
  engine::Handle<MergePanelVfxHandler> mergePanelVfxHandler;
  engine::Handle<WarningTextStatic> warningTextStatic, warningTextStatic2;
  engine::Handle<MergePanelIapItemController> iapOfferItem;
  engine::Handle<MergeManager> mergeManager;
  engine::Handle<engine::SceneObject> mergePanelView;  // what the offer item opens

  void BuyItemAtFirstAvailableCell();
  ItemController* SpawnItemAtDedicatedCell(UICell* cell, int index);
  void WarnThePlayerWhenSlotsAreFull(const std::string& message);
  void WarnThePlayerWhenHardCapReached(const std::string& message);
  // The sword offer item on opening: made on every fifth level, else removed.
  void ShowPanel();
  void IapEvent();
  MergePanelIapItemController* CurrentOfferItem() const;
  std::vector<ItemController*> Items() const;

 private:
  ItemController* MakeItem(UICell& cell, const MergeItemSo& so);
  engine::Routine SetParent(engine::Handle<engine::SceneObject> obj);
};

class MergeManager : public engine::Component {
 public:
  engine::Handle<MergeTutorialManager> mergeTutorialManager;
  const ItemContainerSo* itemContainer = nullptr;
  engine::Handle<ItemSpawnManager> itemSpawnManager;
  engine::Handle<MergePanelVfxHandler> mergePanelVfxHandler;

  void MergeItems(UICell* constantItemInventoryCell, UICell* movingItemInventoryCell);
  static void ReplaceItem(UICell* constantCell, UICell* movingCell);
};

class FillManager : public engine::Component {
 public:
  engine::Handle<MergeManager> mergeManager;
  engine::Handle<GridCellManager> gridCellManager;
  engine::Handle<RadialCellManager> radialCellManager;

  void FillCellsWithItems();
  bool IsFilling() const { return isFilling_; }
  // A routine stopped by the panel closing must not leave the fill locked.
  void OnDisable() override;

 private:
  engine::Routine Fill(std::vector<engine::Handle<UICell>> grid, std::vector<engine::Handle<UICell>> ring);
  bool isFilling_ = false;
};
