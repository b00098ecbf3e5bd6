#pragma once
// Opens and closes the merge panel on the runner's start screen.
//   open:  panel on, state MergePanelView, the "$" label, the board restored, the offer item
//          placed or removed, the tutorial started, the buy buttons checked, banner hidden
//   close: panel off, the tutorial ended, the banner shown again unless ads are off, state Init
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"

class MergePanelView;
class MergeSystemSaveManager;
class ItemSpawnManager;
class MergeTutorialManager;
class ItemBuyController;
class CapacityBuyController;

class MergeSystemUIManager : public Singleton<MergeSystemUIManager>,
                             public engine::di::Injectable,
                             public IMergePanel {
 public:
  engine::Handle<MergeSystemSaveManager> mergeSystemSaveManager;
  engine::Handle<ItemSpawnManager> itemSpawnManager;
  engine::Handle<MergeTutorialManager> mergeTutorialManager;
  engine::Handle<ItemBuyController> itemBuyController;
  engine::Handle<CapacityBuyController> capacityBuyController;
  engine::Handle<MergePanelView> mergePanel;
  engine::Handle<engine::ui::Text> dollarText;
  // From the container: the banner's owner.
  IAdService* adService = nullptr;

  void ShowPanel();
  void HidePanel();
  // The interface state manager's way in: the panel, and the merge button hidden.
  void OpenMergePanel() override;
  void SetDollarText();

  void Inject(engine::di::Injector& in) override { in.OptionalField(adService); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection currencyListener_;
};
