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
#include "game/skills/SkillPanelView.h"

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

// On the skill choice's re-roll button: a finished ad or paid tickets compose a fresh choice
// (the skill panel found among its parents at that moment). Its consecutive ticket limit is
// reloaded when the panel says (a chest touched, the hub loaded), not at every showing.
class SkillShuffleRewardedButton : public AdIntegration::RewardedAdButtonBase,
                                   public SkillSystem::ISkillReshuffleButton {
 public:
  void OnRewardedFinished() override;
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
  void ResetReshuffle() override;
  bool ReshuffleLimitReached() const override { return IsReachedConsecutiveLimit(); }
};

// Puts the revive button's reward on the arena's revive panel (when the scene has one), with
// its ticket price from the "ArenaReviveTicketCount" placement, the double sword's on its button,
// and the skill choice's re-roll (priced by "ArenaSkillReshuffleTicketCount").
void InstallArenaRewardedButtons(GamePart& scene);
