#pragma once
// Opens and closes the merge panel on the runner's start screen.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

class MergePanelView;

class MergeSystemUIManager : public Singleton<MergeSystemUIManager> {
 public:
  engine::Handle<MergePanelView> mergePanel;
  engine::Handle<engine::ui::Text> dollarText;

  // Panel on, state MergePanelView, the Dollar amount, the board restored, banner hidden.
  void ShowPanel();
  // Panel off, banner shown, state Init.
  void HidePanel();
};
