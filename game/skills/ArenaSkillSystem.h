#pragma once
// The skills as the arena's flow drives them (IArenaSkillSystem, bound in the scene's
// container): the skill manager, the arena level and the skill panel behind one contract.
// The end of a battle also hides the level display, which belongs to the battle only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/arena/ArenaContracts.h"

namespace SkillSystem {

class SkillManager;
class PlayerLevelManager;
class SkillPanelView;

class ArenaSkillSystem : public engine::Component, public IArenaSkillSystem {
 public:
  engine::Handle<SkillManager> skillManager;
  engine::Handle<PlayerLevelManager> playerLevelManager;
  engine::Handle<SkillPanelView> skillPanelView;

  void CreateSkills(const BattlefieldConfigSO& config) override;
  void ResetSkills() override;
  void SkillManagerEnabled(bool status) override;
  void ShowSkillPanel() override;
  void OpenReviveImmunity(float seconds) override;
  void ResetSkillSelectSkipIt() override;
};

}  // namespace SkillSystem
