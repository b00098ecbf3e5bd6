#pragma once
// One runner upgrade on the start or win panel: its Dollar price, the current and next
// level, LENGTH's dots of the group of three, EVOLVE's MAX state at the last outfit, and the
// rewarded button laid over it while the player cannot pay.
// States, first match wins: MAX (EVOLVE at the last outfit: "MAX LVL", "MAX", cover, no
// rewarded button); affordable (Dollars >= the shown price: no cover, no rewarded button);
// otherwise cover and rewarded button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/runner/player/RunnerSeams.h"

class UpgradeButton : public engine::Component {
 public:
  engine::Vec3 initScale{1};
  engine::Handle<engine::ui::Button> upgButton;
  engine::Handle<engine::ui::Text> priceText;
  engine::Handle<engine::ui::Text> skipItPriceText;
  engine::Handle<engine::ui::Text> currentLevelCounterText;
  engine::Handle<engine::ui::Text> nextLevelCounterText;
  engine::Handle<engine::SceneObject> upgButtonObj;
  bool isRewardedImplemented = false;  // nothing reads it
  engine::Handle<engine::SceneObject> rewardedUpgButtonObj;
  engine::Handle<engine::SceneObject> disableCover;
  engine::Handle<engine::SceneObject> customDisableCover;
  engine::Handle<engine::SceneObject> punchScaleTransform;
  bool isEvolveUpgrade = false;
  engine::SceneEvent<> onUpgradeFinished;
  bool isLenghtUpgrade = false;
  std::vector<engine::Handle<engine::SceneObject>> dotImages;

  void LoadButtonState();
  bool CanAffordTheUpgrade() const;
  void SetUpgradeDotsImages(int level);
  void OnClick();
  void OnClickAnimation();
  void CustomDisableCoverToggle(bool status);
  IUpgradeRewardedButton* GetRwButtonBase() const;

  void Awake() override;

 private:
  void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active);
};
