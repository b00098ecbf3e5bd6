/*
 * Writes the skill fields by looking up the level manager, skill manager and choice panel in the
 * world, with a default for each that is absent: level 1, an empty list, a null offer.
 */
#include "game/skills/SkillReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"
#include "game/skills/PlayerLevelManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillPanelView.h"

using namespace SkillSystem;

namespace {

nlohmann::json Entry(const SkillScriptBase& s, int level) {
  // A skill without an asset still gets an entry, with empty type and name.
  const SkillSoBase* so = s.GetSkillSoBase();
  return {{"type", so ? std::string(EnumName(so->skillType)) : std::string()},
          {"name", so ? so->displayName : std::string()},
          {"level", level}};
}

}  // namespace

void FillSkillReport(engine::World& world, nlohmann::json& arena) {
  if (!arena.is_object()) return;
  auto* level = world.FindObjectOfType<PlayerLevelManager>(true);
  auto* manager = world.FindObjectOfType<SkillManager>(true);
  auto* panel = world.FindObjectOfType<SkillPanelView>(true);
  arena["playerLevel"] = level ? level->GetCurrentLevel() + 1 : 1;
  nlohmann::json skills = nlohmann::json::array();
  if (manager)
    for (SkillScriptBase* s : manager->GetActiveSkillList()) skills.push_back(Entry(*s, s->skillLevel + 1));
  arena["skills"] = skills;
  // Set before the early return, so the key exists even when no choice is open.
  arena["skillOffer"] = nullptr;
  if (!panel || !panel->IsChoiceOpen()) return;
  nlohmann::json offer = nlohmann::json::array();
  for (const auto& h : panel->skillList)
    if (SkillScriptBase* s = h.get()) {
      const int max = s->GetSkillSoBase() ? s->GetSkillSoBase()->MaxLevel() : 0;
      // Stored levels start at -1, so the level after the pick, counted from 1, is skillLevel + 2:
      // an unowned skill shows 1. With 5 table entries the cap is 6.
      offer.push_back(Entry(*s, std::min(s->skillLevel + 2, max + 1)));
    }
  arena["skillOffer"] = offer;
}
