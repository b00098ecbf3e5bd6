#pragma once
// The arena reward bar's claims: one paid by an ad, one by tickets, a pair; either reward is
// the bar's Claim (the visit's spoils of war and diamonds times the zone under the cursor).
#include "engine/core/Handle.h"
#include "game/monetisation/RewardedAdButtonBase.h"

class ArenaCollectableMultiplierBar;
struct GamePart;

class ArenaCollectableMultiplierRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<ArenaCollectableMultiplierBar> collectableMultiplierBar;
  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

// Puts both claims on the bar the arena bound (nothing without one).
void InstallArenaBarRewardedButtons(GamePart& scene);
