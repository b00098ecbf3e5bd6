/*
 * Runs the merge tutorial as a step machine on stepIndex, which the sword part and the capacity
 * part share. ShowPanel picks the part from the saved done flags; later calls to ItemBuyProgress
 * or CapacityBuyProgress each move the lesson on by one step when its conditions hold. Each step
 * places the foreground and the hand, then starts a looping tween. ExitClick undoes all of it and
 * returns stepIndex to 0, which both parts need in order to start.
 */
#include "game/merge/MergeTutorialManager.h"

#include <algorithm>
#include <climits>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/merge/BuyControllers.h"
#include "game/merge/MergeCells.h"
#include "game/merge/MergeItems.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

// World position of an object; a UI object has its rect chain synced first, because the position
// is read straight after.
Vec3 PositionOf(engine::SceneObject& obj) {
  if (auto* rt = obj.GetComponent<engine::ui::RectTransform>()) rt->SyncChain();
  return obj.transform().position();
}

void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (auto* o = obj.get()) o->SetActive(active);
}

// Without a currency manager the balance counts as 0, so a positive price is simply not
// affordable.
float Dollars() {
  auto* m = CurrencySystem::CurrencyManager::I();
  return m ? m->GetCurrentDollarAmount() : 0.0f;
}

}  // namespace

void MergeTutorialManager::Awake() {
  block_ = CurrentBuyProgress(buyProgressSo ? *buyProgressSo : BuyProgressSo::Shipped());
  // Invoke finds these methods by name, so the strings here must match those passed to Invoke
  // below.
  RegisterMethod("ItemBuyProgress", [this] { ItemBuyProgress(); });
  RegisterMethod("CapacityBuyProgress", [this] { CapacityBuyProgress(); });
}

int MergeTutorialManager::FirstCapacityPrice() const {
  // An empty list means every purchase level is the past-the-list entry.
  const auto& list = block_.capacityProgressList;
  // The price is the first step of the first purchase level, so that level's stepCostList must
  // hold at least one entry.
  const ProgressClass& first = list.empty() ? block_.capacityInfiniteProgress : list[0];
  return first.stepCostList[0];
}

bool MergeTutorialManager::CanAffordFirstCapacity() const {
  // An exact balance is enough: 100 dollars affords a price of 100.
  return Dollars() >= static_cast<float>(FirstCapacityPrice());
}

void MergeTutorialManager::PlaceAt(engine::SceneObject* obj, Vec3 at) {
  if (!obj) return;
  // Only x and y move; the object keeps its own z and so its depth.
  obj->transform().SetPosition({at.x, at.y, obj->transform().position().z});
}

void MergeTutorialManager::PlaceHand(Vec3 at, bool withOffset) {
  // The offset is stored at a hundred times its world size. The default y of -6000 becomes -60, so
  // a target at y 10 puts the hand at y -50.
  PlaceAt(handParent.get(), withOffset ? at + handOffset / 100.0f : at);
}

// Pulses the hand image in place. It scales handImg while DragAnim moves handParent, so each stops
// the other's tween by id before starting its own.
void MergeTutorialManager::ClickAnim() {
  tween::Kill("DragAnim");
  auto* hand = handImg.get();
  if (!hand) return;
  // A pulse killed midway leaves the hand at a partial scale, so it starts again from 1 before
  // shrinking to 0.85.
  hand->transform().SetLocalScale(Vec3(1));
  tween::DOScale(hand->transform(), 0.85f, 0.6f).SetLoops(-1, tween::LoopType::Yoyo).SetId("ClickAnim");
}

// Swings the hand between where it stands now and the target. Callers must run PlaceHand first,
// since the tween takes the current position as its start.
void MergeTutorialManager::DragAnim(Vec3 target) {
  tween::Kill("ClickAnim");
  auto* hand = handParent.get();
  if (!hand) return;
  const Vec3 end = target + handOffset / 100.0f;
  tween::DOMove(hand->transform(), {end.x, end.y, hand->transform().position().z}, 0.9f)
      .SetLoops(-1, tween::LoopType::Yoyo)
      .SetEase(tween::Ease::InOutQuad)
      .SetId("DragAnim");
}

// Closes the cells that are empty at this moment. It never reopens one, so a cell closed earlier
// stays closed until EnableAllCells, even if an item has landed in it since.
void MergeTutorialManager::DisableNullCells() {
  if (auto* grid = gridCellManager.get())
    for (auto* cell : grid->GetCellList())
      if (!cell->item()) cell->boxColliderEnabled = false;
}

void MergeTutorialManager::EnableAllCells() {
  if (auto* grid = gridCellManager.get())
    for (auto* cell : grid->GetCellList()) cell->boxColliderEnabled = true;
}

void MergeTutorialManager::ShowPanel() {
  // The fetched block is the one taught: the first capacity price comes from it.
  block_ = CurrentBuyProgress(buyProgressSo ? *buyProgressSo : BuyProgressSo::Shipped());
  isItemBuyTutorialDone = SaveManager::LoadValue(Keys::MERGE_SWORD_BUY_TUTORIAL_DONE, isItemBuyTutorialDone);
  isCapacityBuyTutorialDone = SaveManager::LoadValue(Keys::MERGE_CAPACITY_BUY_TUTORIAL_DONE, isCapacityBuyTutorialDone);
  if (!isItemBuyTutorialDone) {
    // The short delay runs the first step after the rest of the panel's opening calls have
    // returned.
    Invoke("ItemBuyProgress", 0.05f);
    return;
  }
  if (isCapacityBuyTutorialDone) return;
  if (CanAffordFirstCapacity()) {
    // CapacityBuyProgress shows its hint only from step 0.
    stepIndex = 0;
    CapacityBuyProgress();
  }
}

void MergeTutorialManager::ItemBuyProgress() {
  isItemBuyTutorialDone = SaveManager::LoadValue(Keys::MERGE_SWORD_BUY_TUTORIAL_DONE, isItemBuyTutorialDone);
  switch (stepIndex) {
    case 0: {
      // A finished sword part stops here, so later buy clicks that arrive at step 0 do nothing.
      if (isItemBuyTutorialDone) return;
      auto* buy = itemBuyController.get();
      if (!buy) return;
      SetActive(tutorialForeground1, true);
      SetActive(handParent, true);
      // The step moves on before the click arrives, so the delayed call from the buy button enters
      // case 1.
      stepIndex = 1;
      const Vec3 at = PositionOf(buy->gameObject());
      PlaceAt(tutorialForeground1.get(), at);
      PlaceHand(at, true);
      ClickAnim();
      // The flag outlives ExitClick. Reopening the panel must not add a second listener, or one
      // click would queue two advances and skip a step.
      if (auto* button = buy->BuyButton(); button && !buyListenerAdded_) {
        buyListenerAdded_ = true;
        Listen(button->onClick, [this] { Invoke("ItemBuyProgress", 0.1f); });
      }
      return;
    }
    case 1: {
      if (auto* buy = itemBuyController.get()) buy->CheckButton();
      std::vector<ItemController*> items = itemSpawnManager ? itemSpawnManager->Items() : std::vector<ItemController*>{};
      // A first purchase level of several steps leaves one sword after the click: wait for the next.
      if (items.size() < 2) return;
      // Saved as soon as two swords exist, not after the merge: a player who closes the panel from
      // here on is not taught the sword part again.
      SaveManager::SaveValue(Keys::MERGE_SWORD_BUY_TUTORIAL_DONE, true);
      // Drawn order under the item parent; an item still settling in its cell joins it last.
      engine::SceneObject* parent = itemSpawnManager ? itemSpawnManager->itemParent.get() : nullptr;
      auto order = [parent](ItemController* i) {
        // An item outside the item parent ranks as INT_MAX, above every sibling index. With
        // indexes 2 and 5 and one item outside, the sorted order is outside, 5, 2.
        return i->gameObject().parent() == parent ? i->transform().GetSiblingIndex() : INT_MAX;
      };
      std::stable_sort(items.begin(), items.end(),
                       [&order](ItemController* a, ItemController* b) { return order(a) > order(b); });
      ItemController* a = items[0];
      ItemController* b = items[1];
      const Vec3 pa = PositionOf(a->gameObject());
      const Vec3 pb = PositionOf(b->gameObject());
      // The hand starts on the second item and drags to the first, so b is the one the player
      // should move.
      PlaceHand(pb, true);
      DragAnim(pa);
      // The target's drag is switched off so that only b can be moved. The handle is kept so that
      // step 2 or ExitClick can switch it on again.
      if (auto* drag = a->GetComponent<DragDropController>()) {
        drag->SetEnabled(false);
        heldStill_ = drag;
      }
      // The foreground is centred between the two items: x of 100 and 300 gives 200.
      PlaceAt(tutorialForeground1.get(), (pa + pb) * 0.5f);
      stepIndex = 2;
      DisableNullCells();
      return;
    }
    case 2: {
      SetActive(tutorialForeground1, false);
      SetActive(tutorialForeground2, true);
      // The merge may have destroyed the held item, so its handle is checked before use.
      if (auto* held = heldStill_.get()) held->SetEnabled(true);
      auto cells = radialCellManager ? radialCellManager->GetCellList() : std::vector<CharacterCellController*>{};
      ItemController* item = nullptr;
      if (itemSpawnManager)
        for (auto* i : itemSpawnManager->Items())
          if (i->currentCell) {
            item = i;
            break;
          }
      // With no ring cell or no placed item the step stays at 2, so the next call tries again.
      if (cells.empty() || !item) return;
      const Vec3 target = cells[0]->WorldPosition();
      const Vec3 pi = PositionOf(item->gameObject());
      PlaceHand(pi, true);
      DragAnim(target);
      PlaceAt(tutorialForeground2.get(), (target + pi) * 0.5f);
      stepIndex = 3;
      DisableNullCells();
      return;
    }
    case 3: {
      SetActive(tutorialForeground2, false);
      // Step 4 has no case, so further calls fall to default and do nothing until stepIndex is
      // reset.
      stepIndex = 4;
      if (CanAffordFirstCapacity()) {
        // The capacity part counts its own steps from 0, so the shared index is rewound before it
        // is queued.
        stepIndex = 0;
        Invoke("CapacityBuyProgress", 0.05f);
        return;
      }
      // No further lesson follows, so the board is opened fully while the hand points at the close
      // button.
      EnableAllCells();
      SetActive(tutorialForeground1, true);
      if (auto* exit = exitPointer.get()) {
        const Vec3 at = PositionOf(*exit);
        PlaceAt(tutorialForeground1.get(), at);
        PlaceHand(at, false);
      }
      ClickAnim();
      return;
    }
    default:
      return;
  }
}

void MergeTutorialManager::CapacityBuyProgress() {
  isCapacityBuyTutorialDone = SaveManager::LoadValue(Keys::MERGE_CAPACITY_BUY_TUTORIAL_DONE, isCapacityBuyTutorialDone);
  // The second call, after the hint has been shown, ends the lesson.
  if (stepIndex == 1) {
    ExitClick();
    return;
  }
  if (stepIndex != 0 || isCapacityBuyTutorialDone) return;
  auto* capacity = capacityBuyController.get();
  if (!capacity) return;
  SetActive(tutorialForeground1, true);
  SetActive(handParent, true);
  stepIndex = 1;
  const Vec3 at = PositionOf(capacity->gameObject());
  PlaceAt(tutorialForeground1.get(), at);
  PlaceHand(at, true);
  ClickAnim();
  // The part counts as done once the hint is on screen, whether or not the player buys.
  SaveManager::SaveValue(Keys::MERGE_CAPACITY_BUY_TUTORIAL_DONE, true);
  isCapacityBuyTutorialDone = true;
}

void MergeTutorialManager::ExitClick() {
  SetActive(tutorialForeground1, false);
  SetActive(tutorialForeground2, false);
  SetActive(handParent, false);
  tween::Kill("ClickAnim");
  tween::Kill("DragAnim");
  stepIndex = 0;
  // Drops delayed steps still waiting; otherwise one could bring the hand back after the panel has
  // closed.
  CancelInvoke();
  // Whatever step the panel closed at, the board must take drops and drags again.
  EnableAllCells();
  if (auto* held = heldStill_.get()) held->SetEnabled(true);
  heldStill_ = nullptr;
}
