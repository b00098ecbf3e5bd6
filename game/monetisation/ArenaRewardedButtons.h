#pragma once
// The arena's reward buttons.
// - ArenaReviveRewardedButton: on the revive panel's revive button; a finished ad or paid
//   tickets revive the hero. The panel's countdown stops at the press: a skipped or failed ad,
//   or a press with neither a loaded ad nor a ticket, starts it again, so the panel never waits
//   for a revive that is not coming. It takes its own clicks for that.
#include "engine/core/Handle.h"
#include "game/arena/ArenaDoubleSwordButtonView.h"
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

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press();
  engine::Connection press_;
};

// On the arena's double-sword button: the reward is the hero's second sword for the visit.
class ArenaDoubleSwordRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  engine::Handle<ArenaDoubleSwordButtonView> arenaDoubleSwordButtonView;
  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

// Puts the revive button's reward on the arena's revive panel (when the scene has one), with
// its ticket price from the "ArenaReviveTicketCount" placement, and the double sword's on its button.
void InstallArenaRewardedButtons(GamePart& scene);
