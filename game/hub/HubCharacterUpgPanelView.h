#pragma once
// The hero upgrade panel: the five stats, each as its value now and after the next step,
// refreshed at every upgrade step and whenever the panel opens. Opened by the hero upgrade
// area through the hub's panel switch; the close button hides it.
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/ViewBase.h"
#include "game/hub/HubPanelSeams.h"

class HubUpgradeManager;

class HubCharacterUpgPanelView : public ViewBase, public engine::di::Injectable {
 public:
  HubUpgradeManager* hubUpgradeManager = nullptr;  // from the container
  IHubCharacterPanelHooks* hubCharacterController = nullptr;
  engine::Handle<engine::SceneObject> scrollPage;
  float pageInitPos = -354;
  engine::Handle<engine::ui::Text> damagePrevStatText, damageNextStatText;
  engine::Handle<engine::ui::Text> maxHealthPrevStatText, maxHealthNextStatText;
  engine::Handle<engine::ui::Text> movementSpeedPrevStatText, movementSpeedNextStatText;
  engine::Handle<engine::ui::Text> criticalChancePrevStatText, criticalChanceNextStatText;
  engine::Handle<engine::ui::Text> staminaPrevStatText, staminaNextStatText;
  engine::Handle<engine::ui::Button> closeButton;

  void LoadCharacterUpgradeTextsFromUpgrades();
  void Activate3DPreviewMode(bool status);
  void SetScrollPagePosition();

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Connection upgradeListener_;
  engine::Connection closeListener_;
};
