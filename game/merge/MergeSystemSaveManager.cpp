#include "game/merge/MergeSystemSaveManager.h"

#include "game/foundation/Keys.h"
#include "game/foundation/SaveRecords.h"

std::vector<MergeItemSave> MergeSystemSaveManager::CharacterCells() {
  return SaveManager::LoadValue<std::vector<MergeItemSave>>(Keys::CHARACTER_CELL_LIST, {});
}

std::vector<MergeItemSave> MergeSystemSaveManager::InventoryCells() {
  return SaveManager::LoadValue<std::vector<MergeItemSave>>(Keys::INVENTORY_CELL_LIST, {});
}

void MergeSystemSaveManager::Awake() {
  if (!CharacterCells().empty()) return;
  // A board seeded by half would never be completed: the next launch sees a ring list and stops.
  SaveManager::Batch batch;
  std::vector<MergeItemSave> ring(ringCellCount, MergeItemSave{false, false, -1});
  for (int i = 0; i < 3 && i < ringCellCount; ++i) ring[i].isUnlocked = true;
  SaveManager::SaveValue(Keys::CHARACTER_CELL_LIST, ring);
  SaveManager::SaveValue(Keys::INVENTORY_CELL_LIST, std::vector<MergeItemSave>{{true, true, 1}});
}
