#pragma once
// The blacksmith panel: a scrolling list of sword rows. Shown, it puts the equipped sword in
// the hub character's hand and scrolls: the first time ever from far down to its resting place,
// later to the block of the lowest claimable level-end sword (or straight to rest). Hidden, the
// sword goes back on the character's back. The close button hides it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/foundation/ViewBase.h"
#include "game/hub/HubPanelSeams.h"

class ArenaSwordProgressionManager;
class ArenaSwordSelectionButton;
class ArenaSwordUpgradeButton;

class BlackSmithPanelView : public ViewBase, public engine::di::Injectable {
 public:
  // From the container.
  IArenaSwordHighlights* areaHighlightHandler = nullptr;
  IHubCharacterPanelHooks* hubCharacterController = nullptr;
  ArenaSwordProgressionManager* arenaSwordProgressionManager = nullptr;

  engine::Color greenButtonSprite{0.22f, 0.72f, 0.35f, 1};   // the unlock button's looks, affordable
  engine::Color grayOutButtonSprite{0.45f, 0.45f, 0.48f, 1};  // and not
  engine::Handle<engine::SceneObject> scrollPage;
  float pageInitPos = -354;
  float autoScrollDuration = 0.75f;
  std::vector<engine::Handle<ArenaSwordSelectionButton>> allSelectionButtons;
  std::vector<engine::Handle<ArenaSwordUpgradeButton>> allSwordUpgradeButtons;
  engine::Handle<engine::ui::Button> closeButton;

  void SetScrollPagePosition();
  void SetBlackSmithItemsSelectedStatus();
  void SetSwordAsSelected(ArenaSwordSelectionButton* selected);
  void LoadAllArenaSwordUpgrades();
  // Of the given objects, the one with the highest sibling index (the first on a tie).
  static engine::SceneObject* FindHighestSiblingIndexTransform(const std::vector<engine::SceneObject*>& list);

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Id closeListener_ = 0;
};
