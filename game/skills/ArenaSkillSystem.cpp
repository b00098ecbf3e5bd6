/*
 * Passes each call of the arena's flow on to the skill manager, the arena level or the skill
 * panel, and skips a part whose handle is empty.
 */
#include "game/skills/ArenaSkillSystem.h"

#include "engine/core/SceneObject.h"
#include "game/skills/OrbitSkills.h"
#include "game/skills/PlayerLevelManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillPanelView.h"

namespace SkillSystem {

void ArenaSkillSystem::CreateSkills(const BattlefieldConfigSO& config) {
  if (SkillManager* m = skillManager.get()) m->CreateSkills(config);
}

void ArenaSkillSystem::ResetSkills() {
  // The three parts are checked one by one, so a missing one does not stop the others from
  // resetting.
  if (SkillManager* m = skillManager.get()) m->ResetSkills();
  if (PlayerLevelManager* l = playerLevelManager.get()) l->Reset();
  if (SkillPanelView* p = skillPanelView.get()) p->Hide();
}

void ArenaSkillSystem::SkillManagerEnabled(bool status) {
  if (SkillManager* m = skillManager.get()) m->gameObject().SetActive(status);
}

void ArenaSkillSystem::ShowSkillPanel() {
  if (SkillPanelView* p = skillPanelView.get()) p->Show();
}

void ArenaSkillSystem::OpenReviveImmunity(float seconds) {
  SkillManager* m = skillManager.get();
  if (!m) return;
  // The bubble skill is looked up at each call and not cached; when the manager has none below it,
  // nothing happens.
  if (auto* bubble = m->gameObject().GetComponentInChildren<ImmunityBubbleSkill>(true)) bubble->OpenTimedImmunity(seconds);
}

void ArenaSkillSystem::ResetSkillSelectSkipIt() {
  if (SkillPanelView* p = skillPanelView.get()) p->ResetSkillSelectSkipIt();
}

}  // namespace SkillSystem
