#pragma once
// Opens and closes the merge panel on the runner's start screen.
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"

class MergePanelView;

class MergeSystemUIManager : public Singleton<MergeSystemUIManager>,
                             public engine::di::Injectable,
                             public IMergePanel {
 public:
  engine::Handle<MergePanelView> mergePanel;
  engine::Handle<engine::ui::Text> dollarText;
  // From the container: the banner's owner.
  IAdService* adService = nullptr;

  // Panel on, state MergePanelView, the Dollar amount, the board restored, banner hidden.
  void ShowPanel();
  // Panel off, banner shown, state Init.
  void HidePanel();
  // The interface state manager's way in: the panel, and the merge button hidden.
  void OpenMergePanel() override;

  void Inject(engine::di::Injector& in) override { in.OptionalField(adService); }
};
