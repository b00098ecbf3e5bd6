#pragma once
// The runner win panel's reward buttons: the multiplier bar's ad and ticket claims, and the
// skin fill offer's claim. Each pays through the rewarded-ad button base and, on its reward,
// calls the panel piece it sits in.
#include "engine/core/Handle.h"
#include "game/monetisation/RewardedAdButtonBase.h"

class CollectableMultiplierBar;
class SwordFillBarClaimOffer;
class HubManager;
class ViewManager;

namespace engine {
class World;
}

class CollectableMultiplierRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<CollectableMultiplierBar> multiplierBar;
  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

class MainSwordUpgradeOfferRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<SwordFillBarClaimOffer> swordFillBarClaimOffer;
  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

// Puts the three buttons on the win panel the runner built, and hands the panel what it reads
// from the offers (the ticket price, the last shown offer, the restore of start-screen rewards).
// The multiplier's pair listens to the hub's entries (hub may be null).
void InstallWinPanelRewardedButtons(engine::World& world, ViewManager* views, HubManager* hub);
