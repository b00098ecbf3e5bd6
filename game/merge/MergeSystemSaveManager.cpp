/*
 * Translates between the live board and its two saved lists, matching record and cell by position.
 * RecordsOf turns cells into records for the two Refresh methods, and Restore does the reverse for
 * ShowPanel. Awake writes the starting board when no ring list can be loaded, so it has to run
 * before the first ShowPanel.
 */
#include "game/merge/MergeSystemSaveManager.h"

#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveRecords.h"
#include "game/merge/ItemContainerSo.h"
#include "game/merge/MergeCells.h"
#include "game/merge/MergeItems.h"

namespace {

// With reservationsCount off, a cell that is full but holds no sword is saved as not full, so a
// grid cell kept for an offer does not come back occupied.
template <class Cell>
std::vector<MergeItemSave> RecordsOf(const std::vector<Cell*>& cells, bool reservationsCount) {
  std::vector<MergeItemSave> out;
  for (auto* cell : cells) {
    ItemController* item = cell->item();
    out.push_back({cell->isUnlocked, (reservationsCount || item) && cell->isFull, item ? item->Level() : -1});
  }
  return out;
}

// Places the records' items and unlocks in their cells; cells that hold an item stay as they are.
template <class Cell>
void Restore(const std::vector<MergeItemSave>& records, const std::vector<Cell*>& cells, ItemSpawnManager* spawner,
             const ItemContainerSo* catalogue) {
  // Stops at the shorter of the two lists, so a list with a single record fills only the first
  // cell.
  for (std::size_t i = 0; i < records.size() && i < cells.size(); ++i) {
    const MergeItemSave& r = records[i];
    Cell* cell = cells[i];
    if (r.isFull && !cell->item()) {
      // Levels count from 1 and indexes from 0: a saved level 3 asks for index 2.
      if (catalogue && catalogue->GetItemByIndex(r.level - 1) && spawner)
        spawner->SpawnItemAtDedicatedCell(cell, r.level - 1);
      else
        LogHelper::Warning("A saved merge sword of level " + std::to_string(r.level) + " is not in the catalogue",
                           engine::Color{1, 0.5f, 0, 1});
    }
    if (r.isUnlocked) cell->SetUnlock();
  }
}

}  // namespace

std::vector<MergeItemSave> MergeSystemSaveManager::CharacterCells() {
  return LoadRecordList<MergeItemSave>(Keys::CHARACTER_CELL_LIST, kRingCellCount);
}

std::vector<MergeItemSave> MergeSystemSaveManager::InventoryCells() {
  return LoadRecordList<MergeItemSave>(Keys::INVENTORY_CELL_LIST, kGridCellCount);
}

void MergeSystemSaveManager::Awake() {
  if (!CharacterCells().empty()) return;
  // A board seeded by half would never be completed: the next launch sees a ring list and stops.
  SaveManager::Batch batch;
  if (auto* ring = radialCellManager.get()) {
    auto cells = ring->GetCellList();
    // The size test covers a ring with fewer than three cells.
    for (std::size_t i = 0; i < 3 && i < cells.size(); ++i) cells[i]->SetUnlock();
  }
  // A ring list refused as damaged is seeded again; the grid's swords it found stay.
  if (InventoryCells().empty())
    SaveManager::SaveValue(Keys::INVENTORY_CELL_LIST, std::vector<MergeItemSave>{{true, true, 1}});
}

void MergeSystemSaveManager::ShowPanel() {
  // Both lists are read before any cell changes, since a change writes the lists anew from a board
  // that is only partly restored.
  const auto ringRecords = CharacterCells();
  const auto gridRecords = InventoryCells();
  auto* spawner = itemSpawnManager.get();
  const ItemContainerSo* catalogue = spawner ? spawner->itemContainer : nullptr;
  if (auto* ring = radialCellManager.get()) Restore(ringRecords, ring->GetCellList(), spawner, catalogue);
  if (auto* grid = gridCellManager.get()) Restore(gridRecords, grid->GetCellList(), spawner, catalogue);
}

void MergeSystemSaveManager::RefreshCharacterCellList() {
  if (auto* ring = radialCellManager.get()) SaveManager::SaveValue(Keys::CHARACTER_CELL_LIST, RecordsOf(ring->GetCellList(), true));
}

void MergeSystemSaveManager::RefreshInventoryCellList() {
  if (auto* grid = gridCellManager.get())
    SaveManager::SaveValue(Keys::INVENTORY_CELL_LIST, RecordsOf(grid->GetCellList(), false));
}
