#pragma once
// Teaches the merge panel once per install with a pointing hand and a dimmed foreground:
// the sword part (buy a sword, merge two, equip the result) and the capacity part (the
// capacity button). A small step machine driven by the panel's own events.
//
//   step 0 -> 1  hand clicks the sword buy button (the buy listener is added once)
//   step 1 -> 2  after a buy click, with two swords on the board: drag B onto A (A held
//                still, empty grid cells closed); with fewer, it waits for the next click
//   step 2 -> 3  after a merge or an equip: drag an item onto ring cell 0
//   step 3 -> 4  after an equip: the capacity hint when affordable, else the close button
// Closing the panel hides the hand, opens every cell again and frees every item's drag.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/merge/BuyProgressSo.h"

class ItemBuyController;
class CapacityBuyController;
class RadialCellManager;
class GridCellManager;
class ItemSpawnManager;
class DragDropController;

class MergeTutorialManager : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> tutorialForeground1, tutorialForeground2, exitPointer;
  engine::Handle<ItemBuyController> itemBuyController;
  engine::Handle<CapacityBuyController> capacityBuyController;
  engine::Handle<RadialCellManager> radialCellManager;
  engine::Handle<GridCellManager> gridCellManager;
  engine::Handle<ItemSpawnManager> itemSpawnManager;
  const BuyProgressSo* buyProgressSo = nullptr;  // the built-in block
  int stepIndex = 0;
  bool isItemBuyTutorialDone = false;
  bool isCapacityBuyTutorialDone = false;
  engine::Handle<engine::SceneObject> handParent;
  engine::Handle<engine::ui::Image> handImg;
  engine::Vec3 handOffset{0, -6000, 0};

  void ShowPanel();
  void ItemBuyProgress();
  void CapacityBuyProgress();
  void ExitClick();
  void DisableNullCells();
  void EnableAllCells();

  void Awake() override;

 private:
  void ClickAnim();
  void DragAnim(engine::Vec3 target);
  void PlaceHand(engine::Vec3 at, bool withOffset);
  static void PlaceAt(engine::SceneObject* obj, engine::Vec3 at);
  int FirstCapacityPrice() const;
  bool CanAffordFirstCapacity() const;
  BuyProgressSo block_;
  bool buyListenerAdded_ = false;
  engine::Handle<DragDropController> heldStill_;
};
