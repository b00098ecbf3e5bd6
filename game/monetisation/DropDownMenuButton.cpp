/*
 * A click handler, a routine and tweens that work over two parallel lists, the items and their
 * places in the fan. Awake fills the places before a click can use them, and the routine then
 * pairs item i with place i. The direction lives in isItemsDropped, which the routine itself
 * flips, so a restart halfway reverses the movement.
 */
#include "game/monetisation/DropDownMenuButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tween = engine::tween;

namespace {

// A canvas item's transform follows its layout only once the layout is read.
void Settle(engine::SceneObject& o) {
  if (auto* rect = o.GetComponent<engine::ui::RectTransform>()) rect->SyncChain();
}

}  // namespace

void DropDownMenuButton::Awake() { SetPositionList(); }

// Meant to run once: places are appended and the list is not cleared, so a second call would leave
// stale entries in front.
void DropDownMenuButton::SetPositionList() {
  Settle(gameObject());
  for (const auto& h : dropDownItemList) {
    engine::SceneObject* item = h.get();
    if (!item) continue;
    Settle(*item);
    // Read before the next line, which moves the item onto the button and so overwrites its local
    // position.
    dropDownPositions.push_back(item->transform().localPosition());
    item->transform().SetPosition(transform().position());
  }
}

void DropDownMenuButton::SetItemsActive(bool active) {
  for (const auto& h : dropDownItemList)
    if (engine::SceneObject* item = h.get()) item->SetActive(active);
}

void DropDownMenuButton::StopDropItemRoutine() {
  if (dropRoutine_ != 0) StopRoutine(dropRoutine_);
  dropRoutine_ = 0;
}

void DropDownMenuButton::DropItemOnClick() {
  StopDropItemRoutine();
  dropRoutine_ = StartRoutine(DropItemRoutine());
}

engine::Routine DropDownMenuButton::DropItemRoutine() {
  isItemsDropped = !isItemsDropped;
  if (isItemsDropped) {
    // A way back still running from a closing would switch its item off in the open menu.
    for (const auto& h : dropDownItemList)
      if (engine::SceneObject* item = h.get()) tween::Kill(&item->transform());
    SetItemsActive(true);
    // With three items and a dropTime of 0.2 the moves start at about 0.05, 0.10 and 0.15 s, and
    // the last ends near 0.35 s.
    for (std::size_t i = 0; i < dropDownItemList.size(); ++i) {
      co_await engine::WaitForSeconds{kItemGap};
      engine::SceneObject* item = dropDownItemList[i].get();
      if (!item || i >= dropDownPositions.size()) continue;
      tween::Kill(&item->transform());
      tween::DOLocalMove(item->transform(), dropDownPositions[i], dropTime);
    }
    co_return;
  }
  if (engine::SceneObject* panel = specialSettingsPanel.get()) panel->SetActive(false);
  for (const auto& h : dropDownItemList) {
    co_await engine::WaitForSeconds{kItemGap};
    engine::SceneObject* item = h.get();
    if (!item) continue;
    // Ends an opening move that may still run, so two tweens do not pull the same item.
    tween::Kill(&item->transform());
    // A handle, not the raw pointer, because the item may be destroyed before its move ends.
    engine::Handle<engine::SceneObject> keep(item);
    tween::DOLocalMove(item->transform(), transform().localPosition(), dropTime).OnComplete([keep] {
      if (engine::SceneObject* o = keep.get()) o->SetActive(false);
    });
  }
}
