/*
 * Moves sword items through their life on the board: spawned into a cell, dragged, then dropped to
 * move, swap or merge, or sent to the ring by auto-fill. Item and cell point at each other, so
 * placing one takes two calls: ItemController::SetCell for the item's side and the cell's SetItem
 * for the other. A drag gathers overlapped cells and FindNearestCell picks the outcome; a merge
 * empties both cells and asks the spawner for the next sword. Levels count from 1 and catalogue
 * indexes from 0, so a sword's level is also the index of its successor.
 */
#include "game/merge/MergeItems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/merge/ItemContainerSo.h"
#include "game/merge/MergeCells.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeTutorialManager.h"
#include "game/merge/MergeViews.h"
#include "game/runner/player/PlayerController.h"
#include "game/ui/UiBuilder.h"

namespace tween = engine::tween;
using engine::Vec3;
using ui_build::Place;

// Falls back to 1 when no level manager exists, so tracking and the saved buy level still get a
// usable number.
int MergeLevelNumber() {
  auto* levels = Managers::LevelManager::Peek();
  return levels ? levels->LevelNumber() : 1;
}

namespace {

// The layout chain is synced before the transform is read; otherwise a pending layout change could
// yield the item's old place.
void SyncedPosition(engine::SceneObject& obj, Vec3& out) {
  if (auto* rt = obj.GetComponent<engine::ui::RectTransform>()) rt->SyncChain();
  out = obj.transform().position();
}

// The const is cast away because syncing may update the object's layout, although the caller only
// wants to read a position.
Vec3 PositionOf(const engine::SceneObject& obj) {
  Vec3 p;
  SyncedPosition(const_cast<engine::SceneObject&>(obj), p);
  return p;
}

}  // namespace

// Particles.

void MergePanelVfxHandler::PlayParticleAtPositionWithType(MergeParticleType type, Vec3 position) {
  // A type other than Spawn or Locate falls through to the merge burst.
  engine::ui::Image* particle = type == MergeParticleType::Spawn    ? spawnParticle.get()
                                : type == MergeParticleType::Locate ? locateParticle.get()
                                                                    : mergeParticle.get();
  PlayParticleAtPosition(particle, position);
}

void MergePanelVfxHandler::PlayParticleAtPosition(engine::ui::Image* particle, Vec3 position) {
  if (!particle) return;
  auto& t = particle->transform();
  // The scale tween belongs to the transform and the fade to the image, so both must be killed. A
  // fade left from an earlier burst would otherwise reach its end during this one and hide the
  // image too soon.
  tween::Kill(&t);
  tween::Kill(particle);
  particle->gameObject().SetActive(true);
  t.SetPosition(position);
  t.SetLocalScale(Vec3(0.4f));
  particle->SetAlpha(0.9f);
  tween::DOScale(t, 1.5f, 0.35f).SetEase(tween::Ease::OutQuad);
  // The callback holds a handle, not the raw pointer, because the image may be destroyed within
  // the 0.35 s of the fade.
  engine::Handle<engine::ui::Image> h(particle);
  tween::DOFade(*particle, 0, 0.35f).OnComplete([h] {
    if (auto* p = h.get()) p->gameObject().SetActive(false);
  });
}

// Warning label.

void WarningTextStatic::WarnTrigger(const std::string& message, float fadeoutTime) {
  auto* label = text.get();
  if (!label) return;
  if (!message.empty()) label->SetText(message);
  // Stops the fade of an earlier warning, which would otherwise keep lowering the alpha and switch
  // the label off while the new message is showing.
  tween::Kill(label);
  label->gameObject().SetActive(false);
  label->SetColor(warningTextColor);
  label->gameObject().SetActive(true);
  label->SetAlpha(1);
  engine::Handle<engine::ui::Text> h(label);
  tween::DOFade(*label, 0, fadeoutTime).OnComplete([h] {
    if (auto* l = h.get()) l->gameObject().SetActive(false);
  });
}

// Items.

int ItemController::Level() const { return itemSo ? itemSo->level : -1; }

void ItemController::ShowItemData() {
  if (!itemSo) return;
  if (auto* i = icon.get()) i->SetColor(itemSo->icon);
  if (auto* t = level.get()) t->SetText(std::to_string(itemSo->level));
  if (auto* b = squareBackground.get()) b->SetColor(itemSo->background);
}

// Updates only the item's side of the link; the caller must also call SetItem on the cell. A
// duration of 0 or less places the item at once, otherwise it glides there. The round or square
// look changes only when the item crosses between ring and grid, so a new item, which has no
// previous cell, keeps its look until a SpawnAs method sets it.
void ItemController::SetCell(UICell* cell, float easeDuration, bool isSwap) {
  if (!cell) return;
  ShowItemData();
  // An ordinary move empties the cell being left. In a swap that cell has already been given the
  // other item, and clearing it here would lose that item.
  if (auto* old = currentCell.get(); old && !isSwap) old->RemoveItemFromCell();
  previousCell = currentCell;
  currentCell = cell;
  const Vec3 target = cell->WorldPosition();
  // Two move tweens on one transform would pull it towards different cells, so the older one ends
  // first.
  tween::Kill(&transform());
  if (easeDuration <= 0)
    transform().SetPosition(target);
  else
    tween::DOMove(transform(), target, easeDuration);
  UICell* previous = previousCell.get();
  if (cell->IsRingCell() && previous && !previous->IsRingCell()) SetToCircle();
  if (!cell->IsRingCell() && previous && previous->IsRingCell()) SetToSquare();
}

// Goes back to currentCell, not to previousCell: dragging moves only the transform and leaves the
// cell links alone, so currentCell is still where the item belongs.
void ItemController::ReturnToPreviousCell() {
  tween::Kill(&transform());
  if (auto* cell = currentCell.get()) transform().SetPosition(cell->WorldPosition());
}

// On the ring the plate behind the level number fades out; SetToSquare brings it back on the grid.
void ItemController::SetToCircle() {
  tween::DOScale(transform(), 1.0f, 0.1f);
  if (auto* plate = levelBackground.get()) tween::DOFade(*plate, 0, 0.1f);
  if (auto* t = level.get()) tween::DOScale(t->transform(), 1.0f, 0.1f);
}

void ItemController::SetToSquare() {
  tween::DOScale(transform(), 1.0f, 0.1f);
  if (auto* plate = levelBackground.get()) tween::DOFade(*plate, 1, 0.1f);
  if (auto* t = level.get()) tween::DOScale(t->transform(), 1.0f, 0.1f);
}

void ItemController::SpawnAsCircle() {
  previousCell = currentCell;
  transform().SetLocalScale(Vec3(0.8f));
  tween::DOScale(transform(), 1.0f, 0.1f).SetLoops(2, tween::LoopType::Yoyo);
  if (auto* plate = levelBackground.get()) tween::DOFade(*plate, 0, 0.1f);
  if (auto* t = level.get()) tween::DOScale(t->transform(), 1.3f, 0.1f);
}

// Two yoyo loops take the scale from 1 to 1.2 and back to 1, each way in 0.1 s.
void ItemController::SpawnAsSquare() {
  transform().SetLocalScale(Vec3(1));
  tween::DOScale(transform(), 1.2f, 0.1f).SetLoops(2, tween::LoopType::Yoyo);
}

// Dragging.

void DragDropController::FindReferences() {
  if (!itemController) itemController = GetComponent<ItemController>();
}

void DragDropController::OnBeginDrag(engine::ui::PointerEventData& e) {
  // Siblings are drawn in order, so the last one appears above the other items while it is
  // dragged.
  transform().SetAsLastSibling();
  // A glide still running from an earlier drop would fight the pointer for the item's position.
  tween::Kill(&transform());
  // The item keeps where the press took hold of it.
  const Vec3 p = PositionOf(gameObject());
  // Measured from the press point, not from the current pointer, which has already moved when the
  // drag begins. With the item at x 300 and the press at 320 the offset is -20, so a pointer at
  // 400 puts the item at 380.
  grabOffset_ = {p.x - e.pressPosition.x, p.y - e.pressPosition.y, 0};
  transform().SetPosition({e.position.x + grabOffset_.x, e.position.y + grabOffset_.y, p.z});
}

void DragDropController::OnDrag(engine::ui::PointerEventData& e) {
  // An overlay canvas is laid out in screen pixels: the item stays where the pointer holds it.
  const Vec3 p = PositionOf(gameObject());
  transform().SetPosition({e.position.x + grabOffset_.x, e.position.y + grabOffset_.y, p.z});
  UpdateOverlaps();
}

// Overlaps are measured once more at the release, so the choice of cell rests on the item's final
// place and not on the last drag event.
void DragDropController::OnEndDrag(engine::ui::PointerEventData&) {
  UpdateOverlaps();
  FindNearestCell();
}

// Keeps the list free of duplicates and of the item's own cell. UpdateOverlaps calls this on each
// drag event for as long as the overlap lasts, not just on the first contact.
void DragDropController::OnCellEnter(UICell& cell) {
  if (!itemController) FindReferences();
  auto* item = itemController.get();
  if (item && item->currentCell.get() == &cell) return;
  for (auto& c : cells)
    if (c.get() == &cell) return;
  cells.emplace_back(&cell);
}

// Also drops handles whose cell no longer exists, so the list does not gather dead entries.
void DragDropController::OnCellExit(UICell& cell) {
  std::erase_if(cells, [&cell](const engine::Handle<UICell>& c) { return !c || c.get() == &cell; });
}

// The item's box against every cell's drop box: entries in the order they began, exits at once.
void DragDropController::UpdateOverlaps() {
  auto* rt = GetComponent<engine::ui::RectTransform>();
  if (!rt) return;
  rt->SyncChain();
  const auto mine = engine::ui::RectTransformUtility::ScreenRect(*rt);
  for (auto* cell : world().FindObjectsOfType<UICell>(false)) {
    auto* crt = cell->GetComponent<engine::ui::RectTransform>();
    if (!crt) continue;
    // Both rectangles are synced before they are compared, so the test uses the current layout on
    // either side.
    crt->SyncChain();
    const auto box = engine::ui::RectTransformUtility::ScreenRect(*crt);
    // The comparisons are strict, so boxes that merely touch do not overlap: an item spanning x 0
    // to 150 misses a cell that starts at 150. A cell with its drop box switched off counts as
    // left, even under the item.
    const bool overlaps = cell->boxColliderEnabled && mine.x < box.x + box.width && box.x < mine.x + mine.width &&
                          mine.y < box.y + box.height && box.y < mine.y + mine.height;
    if (overlaps)
      OnCellEnter(*cell);
    else
      OnCellExit(*cell);
  }
}

// Settles the drop on the nearest overlapped cell: an empty cell takes the item, a different level
// swaps, an equal level merges. With no candidate the item snaps back to its own cell.
void DragDropController::FindNearestCell() {
  auto* item = itemController.get();
  auto* manager = mergeManager.get();
  std::vector<engine::Handle<UICell>> overlapped;
  // The list is taken over and emptied before any return, so the next drag starts without cells
  // from this one.
  overlapped.swap(cells);
  if (!item) return;
  const Vec3 at = PositionOf(gameObject());
  UICell* target = nullptr;
  float best = 0;
  for (auto& c : overlapped) {
    UICell* cell = c.get();
    if (!cell || cell == item->currentCell.get()) continue;
    const Vec3 p = cell->WorldPosition();
    const float d = std::hypot(p.x - at.x, p.y - at.y);
    // Strictly less, so of two cells at the same distance the one entered first wins. With
    // distances 40, 25 and 25 the second cell is taken.
    if (!target || d < best) {
      target = cell;
      best = d;
    }
  }
  if (!target) {
    item->ReturnToPreviousCell();
    return;
  }
  if (!target->isFull) {
    item->SetCell(target, 0.1f, false);
    target->SetItem(item);
    return;
  }
  // A cell can be full without a sword, as when IapEvent reserves it for the offer. There is
  // nothing to swap or merge with, so the item goes home.
  if (!target->item()) {
    item->ReturnToPreviousCell();
    return;
  }
  engine::Log::Info("Test 1");
  if (target->item()->Level() != item->Level()) {
    engine::Log::Info("Test 3");
    MergeManager::ReplaceItem(target, item->currentCell.get());
  } else {
    engine::Log::Info("Test 2");
    if (manager) manager->MergeItems(target, item->currentCell.get());
  }
}

// Merge and swap.

void MergeManager::MergeItems(UICell* target, UICell* source) {
  if (!target || !source || !target->item() || !source->item()) return;
  ItemController* a = target->item();
  ItemController* b = source->item();
  // Compares catalogue entries, not level numbers, so it is stricter than the level test in
  // FindNearestCell.
  if (a->itemSo != b->itemSo) {
    LogHelper::Log("These items are not the same and can't be merged", engine::Color{1, 0.5f, 0, 1});
    b->ReturnToPreviousCell();
    return;
  }
  // The top sword has no successor: in a catalogue of 10, level 10 would need index 10, one past
  // the last.
  if (!itemContainer || b->Level() >= itemContainer->Count()) {
    LogHelper::Log("No item with this level", engine::Color{1, 0.5f, 0, 1});
    b->ReturnToPreviousCell();
    return;
  }
  // The level serves as the index of the next sword: two of level 3 give index 3, the level 4
  // entry. It is read before the items are destroyed.
  const int nextIndex = b->Level();
  // Both cells let go of their items first, so neither points at a destroyed sword and the target
  // is free for the new one.
  target->RemoveItemFromCell();
  source->RemoveItemFromCell();
  world().Destroy(&a->gameObject());
  world().Destroy(&b->gameObject());
  if (auto* spawner = itemSpawnManager.get()) spawner->SpawnItemAtDedicatedCell(target, nextIndex);
  if (auto* player = PlayerController::Peek()) player->TriggerWinAnim();
  LogHelper::Log("MergeItems", engine::Color{0, 1, 0, 1});
  if (auto* haptic = HapticManager::I()) haptic->Haptic("MergeSwords");
  // The second argument comes from this object's address, masked to fit a positive int; the lowest
  // bit is set so that it is never 0.
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::MergeSwords, static_cast<int>(reinterpret_cast<std::uintptr_t>(this) & 0x7fffffff) | 1);
  if (auto* vfx = mergePanelVfxHandler.get())
    vfx->PlayParticleAtPositionWithType(MergeParticleType::Merge, target->WorldPosition());
  if (auto* tutorial = mergeTutorialManager.get()) tutorial->ItemBuyProgress();
  if (auto* tracker = Tracker::I()) tracker->Track("SwordMergePanel_Sword_Merge", MergeLevelNumber());
}

// Exchanges the items of two cells and does nothing unless both hold one. Both items are read into
// locals before the first SetItem, which overwrites the target's link. The swap flag then keeps
// SetCell from clearing a cell that has just been refilled.
void MergeManager::ReplaceItem(UICell* target, UICell* source) {
  if (!target || !source) return;
  ItemController* a = source->item();
  ItemController* b = target->item();
  if (!a || !b) return;
  target->SetItem(a);
  a->SetCell(target, 0.1f, true);
  source->SetItem(b);
  b->SetCell(source, 0.1f, true);
}

// Spawning.

std::vector<ItemController*> ItemSpawnManager::Items() const {
  std::vector<ItemController*> out;
  for (auto* item : world().FindObjectsOfType<ItemController>(true))
    if (!item->gameObject().IsBeingDestroyed()) out.push_back(item);
  return out;
}

// Builds the item as a child of the cell but links neither side; the caller must follow with
// SetCell and SetItem. SetCell also replaces the placeholder level text.
ItemController* ItemSpawnManager::MakeItem(UICell& cell, const MergeItemSo& so) {
  engine::World& w = world();
  auto* root = ui_build::Image(w, "MergeSwordItem", &cell.gameObject(), Place::At({0.5f, 0.5f}, {0, 0}, {150, 150}),
                               so.background);
  auto* blade = ui_build::Image(w, "Icon", &root->gameObject(), Place::At({0.5f, 0.5f}, {0, 10}, {26, 104}), so.icon);
  // The inner images and texts ignore the pointer, so a press lands on the root, which carries the
  // drag handler.
  blade->SetRaycastTarget(false);
  auto* guard = ui_build::Image(w, "Guard", &blade->gameObject(), Place::At({0.5f, 0.0f}, {0, 0}, {70, 14}),
                                engine::Color{0.55f, 0.42f, 0.2f, 1});
  guard->SetRaycastTarget(false);
  auto* hilt = ui_build::Image(w, "Hilt", &blade->gameObject(), Place::At({0.5f, 0.0f}, {0, -20}, {14, 28}),
                               engine::Color{0.3f, 0.2f, 0.12f, 1});
  hilt->SetRaycastTarget(false);
  auto* plate = ui_build::Image(w, "LevelPlate", &root->gameObject(), Place::At({1, 1}, {-26, -26}, {48, 48}),
                                engine::Color{0.1f, 0.1f, 0.14f, 0.9f});
  plate->SetRaycastTarget(false);
  auto* label = ui_build::Text(w, "LevelText", &plate->gameObject(), Place::Stretch(), "1", 34, ui_build::kGold);
  label->SetRaycastTarget(false);

  // Added before the drag controller, whose FindReferences looks for it on the same object.
  auto* item = root->gameObject().AddComponent<ItemController>();
  item->squareBackground = root;
  item->icon = blade;
  item->levelBackground = plate;
  item->level = label;
  item->itemSo = &so;
  auto* drag = root->gameObject().AddComponent<DragDropController>();
  drag->mergeManager = mergeManager;
  drag->FindReferences();
  StartRoutine(SetParent(engine::Handle<engine::SceneObject>(&root->gameObject())));
  return item;
}

// Items live under the item parent, drawn in sibling order, once they have settled in.
engine::Routine ItemSpawnManager::SetParent(engine::Handle<engine::SceneObject> obj) {
  co_await engine::WaitForSeconds{0.2f};
  engine::SceneObject* o = obj.get();
  engine::SceneObject* parent = itemParent.get();
  if (!o || !parent) co_return;
  // The cell is looked up after the wait, not passed in, because MakeItem starts this routine
  // before its caller has set the cell. Swords and offers keep it in different components, so both
  // are tried.
  UICell* cell = nullptr;
  if (auto* item = o->GetComponent<ItemController>()) cell = item->currentCell.get();
  if (auto* offer = o->GetComponent<MergePanelIapItemController>()) cell = offer->currentCell.get();
  if (cell) o->transform().SetPosition(cell->WorldPosition());
  o->SetParent(parent, true);
}

// Takes a 0-based index and returns null when the cell, the catalogue or the entry is missing. It
// does not test whether the cell is occupied, so callers pass one that is already empty.
ItemController* ItemSpawnManager::SpawnItemAtDedicatedCell(UICell* cell, int index) {
  if (!cell || !itemContainer) return nullptr;
  const MergeItemSo* so = itemContainer->GetItemByIndex(index);
  if (!so) return nullptr;
  ItemController* item = MakeItem(*cell, *so);
  item->SetCell(cell, 0, false);
  cell->SetItem(item);
  if (cell->IsRingCell())
    item->SpawnAsCircle();
  else
    item->SpawnAsSquare();
  return item;
}

void ItemSpawnManager::BuyItemAtFirstAvailableCell() {
  UICell* cell = gridCellManager ? gridCellManager->GetAvailableCell() : nullptr;
  if (!cell) {
    // The empty message leaves the label's own wording in place.
    WarnThePlayerWhenSlotsAreFull("");
    return;
  }
  const MergeItemSo* so = itemContainer ? itemContainer->GetRandomItem() : nullptr;
  // Leaves before anything is made, so a missing entry is neither tracked nor counted as a buy.
  if (!so) return;
  ItemController* item = MakeItem(*cell, *so);
  item->SetCell(cell, 0, false);
  cell->SetItem(item);
  LogHelper::Log("BuyItem", engine::Color{0, 1, 0, 1});
  if (auto* haptic = HapticManager::I()) haptic->Haptic("SpawnMergeSword");
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::SpawnMergeSword, 0);
  if (auto* vfx = mergePanelVfxHandler.get())
    vfx->PlayParticleAtPositionWithType(MergeParticleType::Spawn, cell->WorldPosition());
  const int n = MergeLevelNumber();
  if (auto* tracker = Tracker::I()) tracker->Track("SwordMergePanel_Sword_Buy", n);
  // Groups the two writes that follow, so the level of the last buy and the buy count are saved
  // together. The count starts from 0 when nothing is stored.
  SaveManager::Batch batch;
  SaveManager::SaveValue(Keys::LAST_SWORD_BUY_LEVEL, n);
  SaveManager::SaveValue(Keys::SWORD_BUY_HARD_CAP_PROGRESS, SaveManager::LoadValue(Keys::SWORD_BUY_HARD_CAP_PROGRESS, 0) + 1);
}

void ItemSpawnManager::WarnThePlayerWhenSlotsAreFull(const std::string& message) {
  if (auto* w = warningTextStatic.get()) w->WarnTrigger(message, 2);
}

void ItemSpawnManager::WarnThePlayerWhenHardCapReached(const std::string& message) {
  if (auto* w = warningTextStatic2.get()) w->WarnTrigger(message, 2.5f);
}

// The sword offer item.

MergePanelIapItemController* ItemSpawnManager::CurrentOfferItem() const {
  auto* parent = itemParent.get();
  if (!parent) return nullptr;
  for (auto* offer : world().FindObjectsOfType<MergePanelIapItemController>(true))
    if (!offer->gameObject().IsBeingDestroyed()) return offer;
  return nullptr;
}

// An offer is wanted at level counters 5, 10, 15 and so on; 0 is excluded because it also divides
// by 5.
void ItemSpawnManager::ShowPanel() {
  auto* levels = Managers::LevelManager::Peek();
  const int counter = levels ? levels->levelCounter : 0;
  if (counter % 5 == 0 && counter != 0 && !iapOfferItem) {
    IapEvent();
    return;
  }
  if (auto* offer = CurrentOfferItem()) {
    // The cell is released before the offer is destroyed, otherwise it would stay reserved with
    // nothing in it.
    if (auto* cell = offer->currentCell.get()) cell->RemoveItemFromCell();
    world().Destroy(&offer->gameObject());
  }
}

// Makes at most one offer, and none when the grid has no free cell or the catalogue is empty.
void ItemSpawnManager::IapEvent() {
  if (CurrentOfferItem() || !itemContainer || itemContainer->Count() == 0) return;
  auto* cell = gridCellManager ? gridCellManager->GetAvailableCell() : nullptr;
  if (!cell) return;
  // The best level comes from the saved lists, not from the live cells, and stays -1 if neither
  // list has a record.
  int best = -1;
  for (const auto& r : MergeSystemSaveManager::CharacterCells()) best = std::max(best, r.level);
  for (const auto& r : MergeSystemSaveManager::InventoryCells()) best = std::max(best, r.level);
  const int n = itemContainer->Count();
  // The inner clamp turns -1 into 0 and the outer one stops at the last entry. With 10 swords, a
  // best level of 3 gives index 5, the level 6 sword; a best level of 9 gives 11, cut to 9.
  const int index = std::clamp(std::clamp(best, 0, n - 1) + 2, 0, n - 1);
  const MergeItemSo& so = itemContainer->swordList[static_cast<std::size_t>(index)];

  engine::World& w = world();
  auto* root = ui_build::Button(w, "MergeSwordOfferItem", &cell->gameObject(),
                                Place::At({0.5f, 0.5f}, {0, 0}, {150, 150}), "", so.background);
  auto* glow = ui_build::Image(w, "OfferGlow", &root->gameObject(), Place::At({0.5f, 0.5f}, {0, 0}, {150, 150}),
                               engine::Color{1, 0.84f, 0.2f, 0.25f});
  glow->SetRaycastTarget(false);
  auto* blade = ui_build::Image(w, "Icon", &root->gameObject(), Place::At({0.5f, 0.5f}, {0, 10}, {26, 104}), so.icon);
  blade->SetRaycastTarget(false);
  auto* plate = ui_build::Image(w, "LevelPlate", &root->gameObject(), Place::At({1, 1}, {-26, -26}, {48, 48}),
                                engine::Color{0.1f, 0.1f, 0.14f, 0.9f});
  plate->SetRaycastTarget(false);
  auto* label = ui_build::Text(w, "LevelText", &plate->gameObject(), Place::Stretch(), "1", 34, ui_build::kGold);
  label->SetRaycastTarget(false);
  auto* ad = ui_build::Text(w, "OfferTag", &root->gameObject(), Place::At({0.5f, 0}, {0, 18}, {150, 36}), "OFFER",
                            26, engine::Color::White());
  ad->SetRaycastTarget(false);

  auto* offer = root->gameObject().AddComponent<MergePanelIapItemController>();
  offer->itemSpawnManager = this;
  if (auto* view = mergePanelView.get()) offer->mergePanelView = view->GetComponent<MergePanelView>();
  offer->itemSo = &so;
  offer->icon = blade;
  offer->squareBackground = root->GetComponent<engine::ui::Image>();
  offer->levelBackground = plate;
  offer->level = label;
  // The click handler keeps a handle, so a click after the offer is gone does nothing.
  engine::Handle<MergePanelIapItemController> h(offer);
  root->onClick.Add([h] {
    if (auto* o = h.get()) o->IapItemOnClick();
  });
  StartRoutine(SetParent(engine::Handle<engine::SceneObject>(&root->gameObject())));
  offer->SetCell(cell, 0);
  // Reserves the cell without giving it a sword, so auto-fill passes over it and the inventory
  // list saves it as not full.
  cell->SetFull();
  LogHelper::Log("IAP ITEM SPAWNED", engine::Color{0, 1, 0, 1});
}

// Auto-fill.

void FillManager::FillCellsWithItems() {
  if (isFilling_) return;
  auto* ring = radialCellManager.get();
  auto* grid = gridCellManager.get();
  if (!ring || !grid) return;
  std::vector<UICell*> g, full, empty;
  for (auto* cell : grid->GetCellList())
    if (cell->isFull && cell->item()) g.push_back(cell);
  std::stable_sort(g.begin(), g.end(), [](UICell* a, UICell* b) { return a->item()->Level() > b->item()->Level(); });
  for (auto* cell : ring->GetCellList()) {
    if (cell->isFull && cell->item()) full.push_back(cell);
    if (cell->isUnlocked && !cell->isFull) empty.push_back(cell);
  }
  std::stable_sort(full.begin(), full.end(),
                   [](UICell* a, UICell* b) { return a->item()->Level() < b->item()->Level(); });
  empty.insert(empty.end(), full.begin(), full.end());
  // Handles replace the raw pointers because the routine runs over several frames and a cell could
  // be destroyed in between.
  std::vector<engine::Handle<UICell>> gh(g.begin(), g.end()), rh(empty.begin(), empty.end());
  // Set before the routine starts, because with no pairs Fill goes straight to clearing it;
  // setting it afterwards could leave the fill locked.
  isFilling_ = true;
  StartRoutine(Fill(std::move(gh), std::move(rh)));
}

engine::Routine FillManager::Fill(std::vector<engine::Handle<UICell>> grid, std::vector<engine::Handle<UICell>> ring) {
  for (std::size_t i = 0; i < grid.size() && i < ring.size(); ++i) {
    UICell* g = grid[i].get();
    UICell* r = ring[i].get();
    // The pairs were chosen at the start; a drag since then may have moved either item.
    ItemController* best = g ? g->item() : nullptr;
    // The item must still name this cell as its own, and a destroyed ring cell is skipped; the
    // pair is then passed over without stopping the rest.
    if (best && best->currentCell.get() == g && r && r->isUnlocked) {
      if (!r->item() && !r->isFull) {
        r->SetItem(best);
        best->SetCell(r, 0.2f, false);
      } else if (r->item() && r->item()->Level() < best->Level()) {
        MergeManager::ReplaceItem(g, r);
      }
    }
    co_await engine::WaitForSeconds{0.05f};
  }
  isFilling_ = false;
}

void FillManager::OnDisable() { isFilling_ = false; }
