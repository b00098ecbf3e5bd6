#pragma once
// The hub's two reward buttons, each laid over the coin button of its row while the coins are
// short: a finished ad or paid tickets give one free step of that row.
// - ArenaSwordUpgRwButton: one upgrade of its blacksmith row's sword; its placement is the
//   sword's id followed by "_arena_sword_upg_rewarded", so every row reports its own.
// - HubCharacterUpgradeRwButton: one step of the hero stat line its upgrade button drives.
// Skipped and failed ads give nothing. The blacksmith rows' bundle buttons open their offer
// through the offer manager (BlackSmithBundleOffers).
#include "engine/core/Handle.h"
#include "game/foundation/GamePart.h"
#include "game/hub/ArenaSwordUpgradeButton.h"
#include "game/monetisation/RewardedAdButtonBase.h"

class HubUpgradeManager;
class HubCharacterUpgradeButton;
class OfferManager;

class ArenaSwordUpgRwButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<ArenaSwordUpgradeButton> arenaSwordUpgradeButton;

  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
  void Start() override;
};

class HubCharacterUpgradeRwButton : public AdIntegration::RewardedAdButtonBase {
 public:
  HubUpgradeManager* hubUpgradeManager = nullptr;
  engine::Handle<HubCharacterUpgradeButton> hubCharacterUpgradeButton;

  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

// The offers as the blacksmith rows see them.
class BlackSmithBundleOffers : public engine::Component, public IBundleOfferOpener {
 public:
  engine::Handle<OfferManager> offerManager;
  void ShowBundleOfferDirectly(IAPItemType itemType) override;
};

// Builds the reward buttons in the rows' rewarded holders and binds the bundle opener.
void InstallHubRewardedButtons(GamePart& scene, OfferManager* offers);
