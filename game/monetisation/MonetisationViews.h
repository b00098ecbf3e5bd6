#pragma once
// The shop and power-up views that the interface state table switches on and off.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/ViewBase.h"
#include "game/monetisation/ShopViews.h"

// The start screen's double-sword rewarded button.
class DoubleSwordButtonView : public ViewBase {
 public:
  engine::Handle<engine::SceneObject> doubleSwordButton;

  // Also switches the button off, so it stays hidden when the view comes back.
  void Hide() override {
    ViewBase::Hide();
    if (engine::SceneObject* button = doubleSwordButton.get()) button->SetActive(false);
  }
};

class DamageAuraRewardedButtonView : public ViewBase {};
class LengthAuraRewardedButtonView : public ViewBase {};
class RotateSpeedAuraRewardedButtonView : public ViewBase {};
class OrbitalOrbRewardedButtonView : public ViewBase {};
