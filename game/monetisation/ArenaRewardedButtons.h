#pragma once
// The arena's reward buttons.
// - ArenaReviveRewardedButton: on the revive panel's revive button; a finished ad or paid
//   tickets revive the hero. The panel's countdown stops at the press: a skipped or failed ad
//   starts it again, so the panel never waits for a revive that is not coming.
#include "engine/core/Handle.h"
#include "game/arena/ArenaPanels.h"
#include "game/foundation/GamePart.h"
#include "game/monetisation/RewardedAdButtonBase.h"

class ArenaReviveRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<RevivePanelView> revivePanelView;

  void OnRewardedFinished() override;
  void OnRewardedSkipped() override;
  void OnRewardedFailed() override;
  void OnRewardedCallback() override {}
};

// Puts the revive button's reward on the arena's revive panel (when the scene has one), with
// its ticket price from the "ArenaReviveTicketCount" placement.
void InstallArenaRewardedButtons(GamePart& scene);
