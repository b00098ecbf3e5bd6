#pragma once
// The start screen's power-up buttons, each paid by a rewarded ad or tickets and good for
// the current run: the damage, length and rotate-speed auras and the orbital orbs, shown one
// at a time by PowerUpRewardedButtonsController in a per-level order, and the double sword.
//
// The damage aura button shows itself from its own enable level on. The walk over the other
// buttons (in the list's order of preference) stops at the first whose cadence meets this
// level: at that button's first level it is shown at once and the damage aura button stays
// hidden (as it does at the level before any button's first level); at later levels of its
// cadence it heads the queue, and each claim shows the next queued button. A button whose
// power-up is already active in the run stays hidden.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/foundation/ViewBase.h"
#include "game/runner/player/RunnerSeams.h"

namespace AdIntegration {
class RewardedAdButtonBase;
}
class PowerUpRewardedButtonsController;

class PowerUpRewardedButtonView : public ViewBase {
 public:
  engine::Handle<engine::SceneObject> buttonBase;
  int enableLevel = 0;
  int buttonLevelCycle = 0;
  engine::Handle<PowerUpRewardedButtonsController> powerUpRewardedButtonsController;
  engine::Handle<engine::ui::Text> skipItPriceText;
  // The reward button under the view, whose ticket price the price text shows.
  engine::Handle<AdIntegration::RewardedAdButtonBase> rewardedButton;

  // The enable level and cycle from the view's remote block.
  virtual void SetRemoteDatas() = 0;
  void Show() override;
  void Hide() override;
  virtual void SetButtonBase();
  // The reward: the power-up, the button gone, and past the first level the next button.
  void ClaimButton();
  void SetSkipItPriceText();
  int GetEnableLevel() const { return enableLevel; }
  int GetButtonLevelCycle() const { return buttonLevelCycle; }
  virtual bool IsPowerUpActive() const = 0;

  void OnEnable() override { SetRemoteDatas(); }

 protected:
  virtual void GivePowerUp() = 0;
  // The aura buttons hide their group before they lay it out; the orb button does not.
  virtual bool HidesBaseFirst() const { return true; }
  int LevelNumber() const;
};

class DamageAuraRewardedButtonView : public PowerUpRewardedButtonView {
 public:
  void SetRemoteDatas() override;
  void Show() override;
  bool IsPowerUpActive() const override;

 protected:
  void GivePowerUp() override;
};

class LengthAuraRewardedButtonView : public PowerUpRewardedButtonView {
 public:
  void SetRemoteDatas() override;
  bool IsPowerUpActive() const override;

 protected:
  void GivePowerUp() override;
};

class RotateSpeedAuraRewardedButtonView : public PowerUpRewardedButtonView {
 public:
  void SetRemoteDatas() override;
  void Show() override;
  void SetButtonBase() override;
  bool IsPowerUpActive() const override;

 protected:
  void GivePowerUp() override;
};

class OrbitalOrbRewardedButtonView : public PowerUpRewardedButtonView {
 public:
  void SetRemoteDatas() override;
  bool IsPowerUpActive() const override;

 protected:
  void GivePowerUp() override;
  bool HidesBaseFirst() const override { return false; }
};

class PowerUpRewardedButtonsController : public engine::Component {
 public:
  engine::Handle<DamageAuraRewardedButtonView> damageAuraPowerUpButtonView;
  // The other buttons, in order of preference (the damage aura button builds the queue).
  std::vector<engine::Handle<PowerUpRewardedButtonView>> powerUpButtonList;
  std::vector<engine::Handle<PowerUpRewardedButtonView>> powerUpButtonSortedList;
  engine::Handle<PowerUpRewardedButtonView> firstButtonForCurrentLevel;

  void SetButtonsQueue();
  void SetFirstButtonForCurrentLevel();
  void AddButtonToSortedList(PowerUpRewardedButtonView* button);
  PowerUpRewardedButtonView* GetNextPowerUpButton();
  void ShowNextPowerUpButton();

 private:
  int LevelNumber() const;
};

// The start screen's double-sword button: the second sword for this run, from its enable
// level on, unless owned for good or already active.
class DoubleSwordButtonView : public ViewBase, public IDoubleSwordButtonView {
 public:
  int enableLevel = 0;
  engine::Handle<engine::SceneObject> buttonBase;

  void Show() override;
  void Hide() override;
  void SetButtonBase();
  void DoubleHandClaimButton();
  void HideDoubleSwordButton() override { Hide(); }

  void OnEnable() override;
};
