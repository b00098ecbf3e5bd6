/*
 * Keeps each cell's item, full flag and lock state, and gives the ring and grid managers their
 * lists of cells and a way to find a free one. UICell holds the state and changes it without
 * saving; the two subclasses call it first and save afterwards, so the list written to disk
 * already includes the change. Ring cells also answer a placed item with tutorial progress, sound
 * and particles. The ring's layout runs in two steps: SetPositions gathers the cells, then Awake
 * moves them onto the placeholders.
 */
#include "game/merge/MergeCells.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/merge/ItemContainerSo.h"
#include "game/merge/MergeItems.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeTutorialManager.h"

// The cell is marked full even for a null item, so empty a cell with RemoveItemFromCell and not by
// passing null here.
void UICell::SetItem(ItemController* item) {
  currentItem = item;
  isFull = true;
}

void UICell::RemoveItemFromCell() {
  currentItem = nullptr;
  isFull = false;
}

void UICell::SetLock() {
  if (auto* image = unlockImage.get()) image->gameObject().SetActive(true);
  isUnlocked = false;
  boxColliderEnabled = false;
}

void UICell::SetUnlock() {
  if (auto* image = unlockImage.get()) image->gameObject().SetActive(false);
  isUnlocked = true;
  boxColliderEnabled = true;
}

engine::Vec3 UICell::WorldPosition() const {
  if (auto* rt = GetComponent<engine::ui::RectTransform>()) rt->SyncChain();
  return transform().position();
}

// Ring cells.

void CharacterCellController::Save() const {
  if (auto* save = mergeSystemSaveManager.get()) save->RefreshCharacterCellList();
}

// These effects follow every placement through this override, whether a drag or other code caused
// it. Calling UICell::SetItem directly places the item silently and leaves the saved list as it
// was.
void CharacterCellController::SetItem(ItemController* item) {
  UICell::SetItem(item);
  Save();
  if (auto* tutorial = mergeTutorialManager.get()) tutorial->ItemBuyProgress();
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::EquipMergeSword, 0);
  if (auto* vfx = mergePanelVfxHandler.get())
    vfx->PlayParticleAtPositionWithType(MergeParticleType::Locate, WorldPosition());
}

void CharacterCellController::RemoveItemFromCell() {
  UICell::RemoveItemFromCell();
  Save();
}

void CharacterCellController::SetLock() {
  UICell::SetLock();
  Save();
}

void CharacterCellController::SetUnlock() {
  UICell::SetUnlock();
  Save();
}

// Grid cells.

void InventoryCellController::Save() const {
  if (auto* save = mergeSystemSaveManager.get()) save->RefreshInventoryCellList();
}

void InventoryCellController::SetItem(ItemController* item) {
  UICell::SetItem(item);
  Save();
}

void InventoryCellController::RemoveItemFromCell() {
  UICell::RemoveItemFromCell();
  Save();
}

void InventoryCellController::SetLock() {
  UICell::SetLock();
  Save();
}

void InventoryCellController::SetUnlock() {
  UICell::SetUnlock();
  Save();
}

// Must not go through SetItem, which would save. The reservation lasts until RemoveItemFromCell
// clears the flag, and GetAvailableCell passes over the cell meanwhile.
void InventoryCellController::SetFull() {
  engine::Log::Info("Setting full cell");
  isFull = true;
}

// The ring.

void RadialCellParent::SetPositions() {
  // With eight cells and the default range of 300, cell 0 lands at (0, 300) and cell 2 at (300,
  // 0), a quarter turn clockwise. With no cells the loop is skipped, so the division by n never
  // runs on zero.
  cells.clear();
  for (auto* cell : GetComponentsInChildren<CharacterCellController>(false))
    if (&cell->gameObject() != &gameObject()) cells.emplace_back(&cell->gameObject());
  const int n = static_cast<int>(cells.size());
  float a = startAngle;
  for (auto& cell : cells) {
    engine::ui::RequireRectTransform(*cell).SetAnchoredPosition({std::cos(a) * range, std::sin(a) * range});
    a -= 6.2831855f / static_cast<float>(n);
  }
}

// Works on the list SetPositions filled; while that is empty nothing moves. If swordOrderIndex[0]
// is 3, ring cell 0 takes the spot of placeholder 3. A cell without a valid entry stays where the
// circle put it.
void RadialCellParent::Awake() {
  if (!itemContainer) return;
  const auto& order = itemContainer->swordOrderIndex;
  for (std::size_t i = 0; i < cells.size() && i < order.size(); ++i) {
    const int place = order[i];
    if (place < 0 || place >= static_cast<int>(placeHolderCells.size())) continue;
    auto* cell = cells[i].get();
    auto* holder = placeHolderCells[static_cast<std::size_t>(place)].get();
    if (!cell || !holder) continue;
    // Cells and placeholders share the ring's rectangle: the same placement is the same spot.
    auto& from = engine::ui::RequireRectTransform(*holder);
    auto& to = engine::ui::RequireRectTransform(*cell);
    // The anchors must be copied along with the offset, because the installer puts a placeholder's
    // place in its anchors and leaves its offset at zero. The cell keeps its own size.
    to.SetAnchorMin(from.anchorMin());
    to.SetAnchorMax(from.anchorMax());
    to.SetAnchoredPosition(from.anchoredPosition());
  }
}

void RadialCellManager::FillList() {
  if (!characterCells.empty()) return;
  auto* parent = radialCellParent.get();
  if (!parent) return;
  for (auto* cell : parent->GetComponentsInChildren<CharacterCellController>(true)) characterCells.emplace_back(cell);
}

// Cells whose handle no longer resolves are dropped, so callers get no null pointers.
std::vector<CharacterCellController*> RadialCellManager::GetCellList() {
  FillList();
  std::vector<CharacterCellController*> out;
  for (auto& c : characterCells)
    if (auto* cell = c.get()) out.push_back(cell);
  return out;
}

CharacterCellController* RadialCellManager::GetAvailableCell() {
  for (auto* cell : GetCellList())
    if (cell->isUnlocked && !cell->isFull) return cell;
  return nullptr;
}

void RadialCellManager::UnlockNextCell() {
  CharacterCellController* next = nullptr;
  for (auto* cell : GetCellList())
    if (!cell->isUnlocked) {
      next = cell;
      break;
    }
  // With no locked cell left, the purchase is neither tracked nor counted.
  if (!next) return;
  next->SetUnlock();
  if (auto* vfx = mergePanelVfxHandler.get())
    vfx->PlayParticleAtPositionWithType(MergeParticleType::Locate, next->WorldPosition());
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::MergeCellUnlocked, 0);
  const int n = MergeLevelNumber();
  if (auto* tracker = Tracker::I()) tracker->Track("SwordMergePanel_Capacity_Buy", n);
  if (auto* tutorial = mergeTutorialManager.get()) tutorial->CapacityBuyProgress();
  // The batch object lives to the end of the function, so both writes fall inside it. The progress
  // counter defaults to 0, so the first purchase stores 1.
  SaveManager::Batch batch;
  SaveManager::SaveValue(Keys::LAST_CAPACITY_BUY_LEVEL, n);
  SaveManager::SaveValue(Keys::CAPACITY_BUY_HARD_CAP_PROGRESS,
                         SaveManager::LoadValue(Keys::CAPACITY_BUY_HARD_CAP_PROGRESS, 0) + 1);
}

// The grid.

void GridCellManager::FillList() {
  // Gathered afresh on each call, unlike the ring's list, which is kept once it has cells.
  inventoryCells.clear();
  auto* parent = gridCellParent.get();
  if (!parent) return;
  for (auto* cell : parent->GetComponentsInChildren<InventoryCellController>(true)) inventoryCells.emplace_back(cell);
}

std::vector<InventoryCellController*> GridCellManager::GetCellList() {
  FillList();
  std::vector<InventoryCellController*> out;
  for (auto& c : inventoryCells)
    if (auto* cell = c.get()) out.push_back(cell);
  return out;
}

InventoryCellController* GridCellManager::GetAvailableCell() {
  for (auto* cell : GetCellList())
    if (!cell->item() && !cell->isFull) return cell;
  return nullptr;
}
