#pragma once
// The battle's skills: one object per skill the battlefield's map allows, children of the
// manager's object (so they travel with the hero, SkillParentController), the owned ones in
// the order they were opened, and the offer of a level-up.
//
// CreateSkills  destroys the previous battlefield's skill objects and makes one per set flag of
//               the map's first MapSkillConfig, from the skill container's template of that
//               index, named after it; none owned.
// OpenOrUpgradeSkill  upgrades the owned skill of that type, or opens the first created one
//               ("skill_select_on_arena" with level 1 and the select sound); the haptic always.
// GetCombinedSkillList  the offer, kept as selectedSkills:
//   a dedicated pickup offers, per listed type in order, the created skill of that type at any
//   level; a type not on the map gives no offer at all.
//   Otherwise (and for every re-roll) three draws from the shared generator:
//     1. a new or upgradable skill of category Skill,
//     2. a new or upgradable one of category Utility,
//     3. one of all upgradable skills, the new Skill and the new Utility ones, less the first
//        two choices.
//   New ones of a category are offered while at most four of it are owned; a regeneration
//   skill still upgradable keeps life steal out of the new ones, and the reverse. Skills of
//   category EntityWithSkill are offered new only by dedicated pickups. An empty pool gives
//   no choice, so an offer can hold fewer than three skills.
// ResetSkills   every owned skill back to not owned; the owned list, levels and offer emptied.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/skills/SkillScriptBase.h"
#include "game/skills/SkillSoBase.h"

class ArenaController;

namespace SkillSystem {

class SkillCollectController;

// The skill type of each skillList index of the skill container (the flag order of
// MapSkillConfig).
SkillType SkillTypeOfListIndex(std::size_t index);

class SkillManager : public engine::Component, public engine::di::Injectable {
 public:
  const SkillContainer* skillContainer = nullptr;  // from the container
  ArenaController* arenaController = nullptr;      // from the container; optional
  std::vector<engine::Handle<engine::SceneObject>> allSkillList;
  std::vector<engine::Handle<SkillScriptBase>> allSkillScriptList;
  std::vector<engine::Handle<SkillScriptBase>> activeSkillList;
  // Owned skill (by its component's instance id) to its level; kept in step, never read.
  std::vector<std::pair<int, int>> skillLevels;
  std::vector<engine::Handle<SkillScriptBase>> selectedSkills;

  void CreateSkills(const BattlefieldConfigSO& battlefieldConfig);
  void OpenOrUpgradeSkill(SkillType skillType);
  // pickup: the touched pickup, or null (a re-roll).
  std::vector<SkillScriptBase*> GetCombinedSkillList(const SkillCollectController* pickup);
  // The data of every skill of the container, in list order, less the current offer's.
  std::vector<const SkillSoBase*> GetFakeSkillList() const;
  void ResetSkills();
  std::vector<SkillScriptBase*> GetActiveSkillList() const;
  // Developer operation: five random skills of each of the categories Skill and Utility opened.
  void GiveRandomFiveSkillForEach();

  void Inject(engine::di::Injector& in) override;

 private:
  std::vector<SkillScriptBase*> DedicatedOffer(const SkillCollectController& pickup) const;
  std::vector<SkillScriptBase*> GeneralOffer() const;
  SkillScriptBase* FirstCreated(SkillType type) const;
  SkillScriptBase* FirstActive(SkillType type) const;
};

}  // namespace SkillSystem
