#pragma once
// One stat row of the hero upgrade panel. Its display, first match wins: locked (unlock
// button and text only), maxed out (stats at their maxed place and size, the cover, no
// buttons), affordable (the coin button), not affordable (the rewarded button in its place).
// A click runs two listeners: this button's feedback and the manager's purchase (which runs
// the feedback once more when it succeeds).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hub/HubPanelSeams.h"

namespace CurrencySystem {
class CurrencyManager;
}

class HubCharacterUpgradeButton : public engine::Component, public engine::di::Injectable {
 public:
  CurrencySystem::CurrencyManager* currencyManager = nullptr;  // from the container

  float isMaxedOutStatScale = 1.5f;
  float isMaxedOutStatLocalPosX = 0;
  engine::Handle<engine::ui::Button> upgButton;
  engine::Handle<engine::ui::Text> priceText;
  engine::Handle<engine::ui::Text> skipItPriceText;
  engine::Handle<engine::SceneObject> upgButtonObj;
  engine::Handle<engine::SceneObject> rewardedUpgButtonObj;
  // Its rewarded button (a RewardedAdButtonBase of the offers, set by their installer).
  engine::Handle<engine::Component> skipItRewardedAdButtonBase;
  engine::Handle<engine::SceneObject> maxedOutDisableCover;
  engine::Handle<engine::SceneObject> punchScaleTransform;
  std::vector<engine::Handle<engine::SceneObject>> prevStatObjects;
  std::vector<engine::Handle<engine::SceneObject>> nextStatObjects;
  bool canAffordPrice = true;  // only a developer tool writes it
  bool isMaxedOut = false;
  bool isLockedButton = false;
  engine::Handle<engine::SceneObject> unlockButton;
  engine::Handle<engine::SceneObject> unlockInfoText;
  engine::Handle<engine::SceneObject> unlockedIncrementalStats;
  engine::SceneEvent<> onUpgradeFinished;
  engine::Vec3 initScale{1};

  void LoadButtonState();
  void IncrementalTextsToggle(bool status);
  void HandleMaxOutTextStatus();
  bool CanAffordTheUpgrade() const;
  void OnClick();
  void OnClickAnimation();
  // The rewarded button that pays for a step while the coins are short.
  engine::Component* GetRwButtonBase() const { return skipItRewardedAdButtonBase.get(); }
  bool IsAppPlaying() const { return true; }

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Id click_ = 0;
};
