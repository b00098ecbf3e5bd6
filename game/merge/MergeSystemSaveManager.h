#pragma once
// The merge board's saved cell lists ("characterCellList", "inventoryCellList", one record per
// cell in list order, written whole at every change of a cell).
//
// Creation seeds a fresh install: ring cells 0 to 2 unlocked and empty, one level 1 sword
// waiting in grid cell 0. ShowPanel restores the board from the lists each time the panel
// opens; cells that already hold their item are left alone. A record whose level the
// catalogue does not have is skipped (its cell keeps its lock state but gets no item), so
// one bad record never stops the restore.
#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/Singleton.h"
#include "game/merge/MergeItemSave.h"

class GridCellManager;
class RadialCellManager;
class ItemSpawnManager;

class MergeSystemSaveManager : public Singleton<MergeSystemSaveManager> {
 public:
  // The board's places: a stored list longer than its cells is refused.
  static constexpr int kRingCellCount = 8;
  static constexpr int kGridCellCount = 12;

  engine::Handle<GridCellManager> gridCellManager;
  engine::Handle<RadialCellManager> radialCellManager;
  engine::Handle<ItemSpawnManager> itemSpawnManager;

  static std::vector<MergeItemSave> CharacterCells();
  static std::vector<MergeItemSave> InventoryCells();
  void ShowPanel();
  void RefreshCharacterCellList();
  void RefreshInventoryCellList();

  void Awake() override;
};
