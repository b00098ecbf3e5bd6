#pragma once
// The four reward buttons laid over the runner upgrade buttons of the start panel: a finished
// ad or paid tickets buy one free level of the upgrade named by upgradeId.
#include <string>

#include "engine/core/World.h"
#include "game/monetisation/RewardedAdButtonBase.h"
#include "game/runner/player/RunnerSeams.h"

// What the four share: the upgrade id and the reward. Skipped and failed ads give nothing.
class RunnerUpgradeRewardedButton : public AdIntegration::RewardedAdButtonBase, public IUpgradeRewardedButton {
 public:
  std::string upgradeId;

  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
  void AssignSkipItPriceText() override { RewardedAdButtonBase::AssignSkipItPriceText(); }
};

class EvolveUpgradeRewardedButton : public RunnerUpgradeRewardedButton {};
class IncomeUpgradeRewardedButton : public RunnerUpgradeRewardedButton {};
class LenghtUpgradeRewardedButton : public RunnerUpgradeRewardedButton {};
class RotateSpeedUpgradeRewardedButton : public RunnerUpgradeRewardedButton {};

// Builds one reward button inside each runner upgrade button's rewarded holder.
void InstallRunnerUpgradeRewardedButtons(engine::World& world);
