#pragma once
// Two overlapping buttons for one reward, one that only shows ads and one that only takes
// tickets: the ticket button lies in front while the player has a ticket for it, the ad
// button otherwise, and each carries a small setter tab that brings it to the front. At
// the consecutive ticket limit the ad button is forced to the front and the ticket button
// stays unpressable until the next hub entry. While the hub's currency switch is on the
// pair does not move.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class HubManager;

namespace AdIntegration {

class RewardedAdButtonBase;

class RwButtonSiblingHandler : public engine::Component {
 public:
  engine::Handle<HubManager> hubManager;
  engine::Handle<RewardedAdButtonBase> adOnlyRwButton;
  engine::Handle<RewardedAdButtonBase> skipItOnlyRwButton;
  std::vector<engine::Handle<engine::SceneObject>> skipItObjectsOnCameFront;
  std::vector<engine::Handle<engine::SceneObject>> skipItObjectsOnGoneBack;

  void CheckTheSiblingStatus();
  void BringTheButtonFront(RewardedAdButtonBase* rewardedButton);
  void ForceTheRwButtonToFront();
  void SetSkipItButtonAsNonInteractable();
  void OnHubLoaded();
  void SetSiblingObjectsEnabledOnAdCameFront();
  void SetSiblingObjectsEnabledOnSkipItCameFront();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CurrencySystemOff() const;
  engine::Connection hubLoaded_;
  engine::Connection limitReached_;
};

// The tab on the back button of a pair that brings that button to the front.
class SiblingSetterButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> siblingSetterButton;  // its own button when unset
  engine::Handle<RewardedAdButtonBase> rwButtonBase;

  void OnClick();
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Connection click_;
};

}  // namespace AdIntegration
