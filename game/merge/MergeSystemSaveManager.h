#pragma once
// The merge board's saved cell lists: seeds a fresh install with three unlocked ring
// cells and one level 1 sword waiting in the grid. The board's items and dragging come
// with the merge panel itself.
#include <vector>

#include "game/foundation/Singleton.h"
#include "game/merge/MergeItemSave.h"

class MergeSystemSaveManager : public Singleton<MergeSystemSaveManager> {
 public:
  int ringCellCount = 8;  // editor data: the cells around the swordman preview
  int gridCellCount = 12;

  static std::vector<MergeItemSave> CharacterCells();
  static std::vector<MergeItemSave> InventoryCells();
  // Restores the board when the panel opens.
  void ShowPanel() {}

  void Awake() override;
};
