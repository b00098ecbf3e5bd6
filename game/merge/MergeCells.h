#pragma once
// The merge board's cells: a ring of character cells around the swordman preview (their
// swords are the equipped ones; their unlocked count is the run's sword capacity) and a grid
// of inventory cells. Every change of a cell rewrites its group's saved list whole, so the
// saved lists always mirror the board.
//
// A cell's drop box (boxColliderEnabled) is what a dragged item can land on: it is on
// exactly while the cell is unlocked, unless the tutorial switches it off for a while.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class ItemController;
class MergeSystemSaveManager;
class MergeTutorialManager;
class MergePanelVfxHandler;
struct ItemContainerSo;

class UICell : public engine::Component {
 public:
  engine::Handle<ItemController> currentItem;
  bool isFull = false;
  bool isUnlocked = false;
  engine::Handle<engine::ui::Image> unlockImage;
  bool boxColliderEnabled = false;

  virtual void SetItem(ItemController* item);
  virtual void RemoveItemFromCell();
  virtual void SetLock();
  virtual void SetUnlock();
  virtual bool IsRingCell() const = 0;

  ItemController* item() const { return currentItem.get(); }
  // The cell's centre in canvas world space, with its layout brought up to date.
  engine::Vec3 WorldPosition() const;
};

class CharacterCellController : public UICell {
 public:
  engine::Handle<MergeSystemSaveManager> mergeSystemSaveManager;
  engine::Handle<MergeTutorialManager> mergeTutorialManager;
  engine::Handle<MergePanelVfxHandler> mergePanelVfxHandler;

  void SetItem(ItemController* item) override;
  void RemoveItemFromCell() override;
  void SetLock() override;
  void SetUnlock() override;
  bool IsRingCell() const override { return true; }

 private:
  void Save() const;
};

class InventoryCellController : public UICell {
 public:
  engine::Handle<MergeSystemSaveManager> mergeSystemSaveManager;

  void SetItem(ItemController* item) override;
  void RemoveItemFromCell() override;
  void SetLock() override;
  void SetUnlock() override;
  bool IsRingCell() const override { return false; }
  // Reserved for the sword offer item: full without an item, never saved.
  void SetFull();

  void Awake() override { UICell::SetUnlock(); }

 private:
  void Save() const;
};

// Markers: the grid cells' parent, and the parent every placed item lives under.
class GridCellParent : public engine::Component {};
class ItemParent : public engine::Component {};

// The ring's parent: orders its cells on a circle, then stands ring cell i at placeholder
// swordOrderIndex[i], the holder index the runner gives its i-th collected sword.
class RadialCellParent : public engine::Component {
 public:
  const ItemContainerSo* itemContainer = nullptr;
  float startAngle = 1.5707964f;
  float range = 300;
  std::vector<engine::Handle<engine::SceneObject>> placeHolderCells;
  std::vector<engine::Handle<engine::SceneObject>> cells;

  // The circle layout (run while the board is built): fills cells, clockwise from startAngle.
  void SetPositions();
  void Awake() override;
};

class RadialCellManager : public engine::Component {
 public:
  engine::Handle<RadialCellParent> radialCellParent;
  engine::Handle<MergeTutorialManager> mergeTutorialManager;
  engine::Handle<MergePanelVfxHandler> mergePanelVfxHandler;
  std::vector<engine::Handle<CharacterCellController>> characterCells;

  // Once: the ring never changes while the game runs.
  void FillList();
  std::vector<CharacterCellController*> GetCellList();
  CharacterCellController* GetAvailableCell();
  // The first locked ring cell is unlocked (the capacity purchase); nothing when none is locked.
  void UnlockNextCell();
};

class GridCellManager : public engine::Component {
 public:
  engine::Handle<GridCellParent> gridCellParent;
  std::vector<engine::Handle<InventoryCellController>> inventoryCells;

  void FillList();
  std::vector<InventoryCellController*> GetCellList();
  // The first grid cell with no item and no offer reservation, or null.
  InventoryCellController* GetAvailableCell();
};
