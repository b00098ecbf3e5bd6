#pragma once
// A button that fans out a list of items and gathers them back, one click each way.
//
// On creation every item's local position is kept as its place in the fan and the item is
// moved onto the button. A click flips isItemsDropped and (re)starts the drop routine:
// - opening: every item switched on (a move back still running from a closing stopped, so it
//   cannot switch its item off in the open menu); then, item after item, 0.05 s (scaled) and
//   a move of dropTime to its place;
// - closing: specialSettingsPanel off; then, item after item, 0.05 s and a move of dropTime
//   back onto the button (the button's local position: the items are its siblings), the
//   item switched off when its move ends.
// A click while the routine runs stops it and starts over from the new state.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class DropDownMenuButton : public engine::Component {
 public:
  static constexpr float kItemGap = 0.05f;
  float dropTime = 0.2f;
  std::vector<engine::Handle<engine::SceneObject>> dropDownItemList;
  std::vector<engine::Vec3> dropDownPositions;
  engine::Handle<engine::SceneObject> specialSettingsPanel;
  bool isItemsDropped = false;

  void DropItemOnClick();
  void StopDropItemRoutine();
  void SetItemsActive(bool active);
  void SetPositionList();
  bool IsDropping() const { return dropRoutine_ != 0 && IsRoutineRunning(dropRoutine_); }

  void Awake() override;

 private:
  engine::Routine DropItemRoutine();
  engine::RoutineId dropRoutine_ = 0;
};
