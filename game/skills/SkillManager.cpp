/*
 * Turns a map's skill flags into skill objects, then moves skills from created to owned and draws
 * the level-up offers from both lists. Owned skills stay in the created list too, so a skill's own
 * skillLevel, with -1 for not owned, tells the two states apart. CreateSkills has to come first,
 * since opening and offering look only among created skills. The lists hold weak handles, and the
 * methods read them through Live, which skips skills destroyed in the meantime.
 */
#include "game/skills/SkillManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/arena/ArenaController.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/Tracker.h"
#include "game/skills/SkillAssets.h"
#include "game/skills/SkillCollectController.h"

namespace SkillSystem {

namespace {

// The position in this table is the skill's index in the container's skillList, so a change of
// order in one needs the same change in the other. Index 0 is BombSkill and index 2 is
// DaggerSkill; an index of 18 or more falls back to DaggerSkill.
constexpr std::array<SkillType, 18> kListOrder = {
    SkillType::BombSkill,           SkillType::BoomerangSkill,     SkillType::DaggerSkill,
    SkillType::DamageOrbSkill,      SkillType::ShortSwordSkill,    SkillType::FallingSwordSkill,
    SkillType::ForceFieldSkill,     SkillType::CompanionSkill,     SkillType::RotatingShieldSkill,
    SkillType::ImmunityBubbleSkill, SkillType::HpPowerUp,          SkillType::HpRegenPowerUp,
    SkillType::HpLifeStealPowerUp,  SkillType::SkillAreaEffectPowerUp, SkillType::SkillSpeedPowerUp,
    SkillType::CriticalChancePowerUp, SkillType::DamagePowerUp,    SkillType::MovementPowerUp};

using Skills = std::vector<SkillScriptBase*>;

SkillType TypeOf(const SkillScriptBase* s) {
  const SkillSoBase* so = s->GetSkillSoBase();
  return so ? so->skillType : SkillType::DaggerSkill;
}

SkillCategory CategoryOf(const SkillScriptBase* s) {
  const SkillSoBase* so = s->GetSkillSoBase();
  return so ? so->skillCategory : SkillCategory::Skill;
}

// Without data the maximum is 0, so an owned skill at level 0 or above never counts as upgradable.
int MaxLevelOf(const SkillScriptBase* s) {
  const SkillSoBase* so = s->GetSkillSoBase();
  return so ? so->MaxLevel() : 0;
}

Skills Live(const std::vector<engine::Handle<SkillScriptBase>>& list) {
  Skills out;
  for (const auto& h : list)
    if (SkillScriptBase* s = h.get()) out.push_back(s);
  return out;
}

Skills OfCategory(const Skills& from, SkillCategory category) {
  Skills out;
  for (SkillScriptBase* s : from)
    if (CategoryOf(s) == category) out.push_back(s);
  return out;
}

bool Holds(const Skills& list, SkillType type) {
  return std::any_of(list.begin(), list.end(), [type](SkillScriptBase* s) { return TypeOf(s) == type; });
}

void RemoveType(Skills& list, SkillType type) {
  std::erase_if(list, [type](SkillScriptBase* s) { return TypeOf(s) == type; });
}

Skills Joined(const Skills& a, const Skills& b) {
  Skills out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// A uniform element of the list; null for an empty one (and then nothing is drawn).
SkillScriptBase* RandomOf(const Skills& pool) {
  if (pool.empty()) return nullptr;
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace

SkillType SkillTypeOfListIndex(std::size_t index) {
  return index < kListOrder.size() ? kListOrder[index] : SkillType::DaggerSkill;
}

void SkillManager::Inject(engine::di::Injector& in) {
  in.OptionalField(skillContainer);
  in.OptionalField(arenaController);
}

void SkillManager::CreateSkills(const BattlefieldConfigSO& battlefieldConfig) {
  allSkillList.clear();
  allSkillScriptList.clear();
  // Every child of the manager goes, not just the listed skills, so nothing else should be
  // parented here. This happens before the checks below: a missing container or map config leaves
  // the manager with no skills.
  for (const auto& child : gameObject().children()) world().Destroy(child.get());
  if (!skillContainer) {
    engine::Log::Error("SkillManager: no skill container to create skills from");
    return;
  }
  const MapSkillConfig* config = nullptr;
  for (const MapSkillConfig& c : skillContainer->mapSkillConfigs)
    if (c.arenaType == battlefieldConfig.arenaType) {
      config = &c;
      break;
    }
  if (!config) {
    engine::Log::Error("SkillManager: no map skill config for the arena type " +
                       std::string(EnumName(battlefieldConfig.arenaType)));
    return;
  }
  const std::vector<int> flags = config->ReturnBoolenList();
  // Flags and template names are matched by index, and the shorter list ends the loop, so surplus
  // names or flags create nothing.
  for (std::size_t i = 0; i < skillContainer->skillList.size() && i < flags.size(); ++i) {
    if (flags[i] != 1) continue;
    const std::string& name = skillContainer->skillList[i];
    if (!engine::Templates::Has(name)) {
      engine::Log::Warning("SkillManager: no skill template '" + name + "' to create");
      continue;
    }
    engine::SceneObject* obj = engine::Templates::Instantiate(world(), name, &gameObject());
    if (!obj) continue;
    obj->transform().SetPosition(transform().position());
    obj->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    obj->SetName(name);
    allSkillList.emplace_back(obj);
    // Added even when the template has no skill script, which keeps both lists index for index;
    // Live drops the empty handle later.
    allSkillScriptList.emplace_back(obj->GetComponent<SkillScriptBase>());
  }
}

SkillScriptBase* SkillManager::FirstCreated(SkillType type) const {
  for (SkillScriptBase* s : Live(allSkillScriptList))
    if (TypeOf(s) == type) return s;
  return nullptr;
}

SkillScriptBase* SkillManager::FirstActive(SkillType type) const {
  for (SkillScriptBase* s : Live(activeSkillList))
    if (TypeOf(s) == type) return s;
  return nullptr;
}

void SkillManager::OpenOrUpgradeSkill(SkillType skillType) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // The owned list is asked first because an owned skill is also in the created list. The other
  // way round, a second pick would initialize the skill again instead of upgrading it.
  if (SkillScriptBase* owned = FirstActive(skillType)) {
    owned->UpgradeSkill();
    auto it = std::find_if(skillLevels.begin(), skillLevels.end(),
                           [owned](const auto& p) { return p.first == owned->GetInstanceID(); });
    if (it != skillLevels.end())
      it->second = owned->skillLevel;
    else
      engine::Log::Info("There is no such skill in skillLevels dictionary");
  } else if (SkillScriptBase* skill = FirstCreated(skillType)) {
    skill->Initialize();
    activeSkillList.emplace_back(skill);
    // Levels count from 0 here while the tracked event counts from 1, so a newly opened skill is
    // stored as 0 and reported as 1.
    skillLevels.emplace_back(skill->GetInstanceID(), 0);
    if (Tracker* tracker = Tracker::Find())
      tracker->Track("skill_select_on_arena", tracker->LevelNumber(),
                     {{"skill_type", std::string(EnumName(skillType))}, {"skill_level", 1}});
    if (SFXManager* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::ArenaSkillSelect, gameObject().GetInstanceID());
  } else {
    engine::Log::Info("All skills are active.");
  }
  if (HapticManager* haptics = HapticManager::Find()) haptics->Haptic("MediumImpact");
}

// Replaces selectedSkills on each call, and GetFakeSkillList reads that list, so the offer has to
// be drawn before the fake skills are fetched.
std::vector<SkillScriptBase*> SkillManager::GetCombinedSkillList(const SkillCollectController* pickup) {
  Skills offer = pickup && pickup->isDedicatedSkills ? DedicatedOffer(*pickup) : GeneralOffer();
  selectedSkills.clear();
  for (SkillScriptBase* s : offer) selectedSkills.emplace_back(s);
  return offer;
}

std::vector<SkillScriptBase*> SkillManager::DedicatedOffer(const SkillCollectController& pickup) const {
  Skills offer;
  for (SkillType type : pickup.skillTypes) {
    SkillScriptBase* skill = FirstCreated(type);
    if (!skill) {
      engine::Log::Info(std::string(EnumName(type)) + " already active.");
      return {};
    }
    offer.push_back(skill);
  }
  return offer;
}

std::vector<SkillScriptBase*> SkillManager::GeneralOffer() const {
  const Skills all = Live(allSkillScriptList);
  const Skills active = Live(activeSkillList);
  Skills unowned;
  for (SkillScriptBase* s : all)
    if (s->skillLevel == -1) unowned.push_back(s);
  // Counts owned skills of one category. With four owned there is still room and a fifth can be
  // offered new; with five the category gives upgrades only.
  auto ownedCount = [&](SkillCategory category) {
    return std::count_if(active.begin(), active.end(),
                         [category](SkillScriptBase* s) { return s->skillLevel != -1 && CategoryOf(s) == category; });
  };
  const bool skillRoom = ownedCount(SkillCategory::Skill) <= 4;
  const bool utilityRoom = ownedCount(SkillCategory::Utility) <= 4;
  const Skills newSkills = skillRoom ? OfCategory(unowned, SkillCategory::Skill) : Skills{};
  Skills newUtilities = utilityRoom ? OfCategory(unowned, SkillCategory::Utility) : Skills{};

  Skills upgradable;
  // The comparison is strict: with a maximum level of 3, levels 0 to 2 can be upgraded and level 3
  // drops out of the offers.
  for (SkillScriptBase* s : active)
    if (s->skillLevel < MaxLevelOf(s)) upgradable.push_back(s);
  const Skills upgradableSkills = OfCategory(upgradable, SkillCategory::Skill);
  const Skills upgradableUtilities = OfCategory(upgradable, SkillCategory::Utility);

  // Must run before the draws, as both the second and the third use newUtilities. The ban holds
  // only while the owned skill can still be upgraded; at its maximum level it leaves the
  // upgradable list and the other one may appear.
  if (Holds(upgradableUtilities, SkillType::HpRegenPowerUp)) RemoveType(newUtilities, SkillType::HpLifeStealPowerUp);
  if (Holds(upgradableUtilities, SkillType::HpLifeStealPowerUp)) RemoveType(newUtilities, SkillType::HpRegenPowerUp);

  SkillScriptBase* first = RandomOf(Joined(newSkills, upgradableSkills));
  SkillScriptBase* second = RandomOf(Joined(newUtilities, upgradableUtilities));

  Skills third;
  // Starts from the upgradable skills of every category, so an owned skill that is neither Skill
  // nor Utility can get its upgrade in this third draw, though never in the first two.
  Skills candidates = upgradable;
  if (skillRoom) candidates = Joined(candidates, newSkills);
  if (utilityRoom) candidates = Joined(candidates, newUtilities);
  // Leaving out the first two choices by pointer keeps an offer free of repeats. If the pools hold
  // just those two skills, the third draw finds nothing and the offer has two entries.
  for (SkillScriptBase* s : candidates)
    if (s != first && s != second && std::find(third.begin(), third.end(), s) == third.end()) third.push_back(s);
  SkillScriptBase* last = RandomOf(third);

  Skills offer;
  for (SkillScriptBase* s : {first, second, last})
    if (s) offer.push_back(s);
  return offer;
}

std::vector<const SkillSoBase*> SkillManager::GetFakeSkillList() const {
  std::vector<const SkillSoBase*> out;
  if (!skillContainer) return out;
  const Skills offer = Live(selectedSkills);
  // The container's list only sets how many entries are walked; the type comes from kListOrder and
  // the data from the library, so skills the current map does not create are included as well.
  for (std::size_t i = 0; i < skillContainer->skillList.size() && i < kListOrder.size(); ++i) {
    const SkillSoBase* so = SkillDataLibrary::Shipped().Find(kListOrder[i]);
    if (so && !Holds(offer, so->skillType)) out.push_back(so);
  }
  return out;
}

// Each skill is reset before the owned list is emptied, because that list is the only record of
// which ones to reset. The skill objects stay alive and can be offered again.
void SkillManager::ResetSkills() {
  for (SkillScriptBase* s : Live(activeSkillList)) s->ResetSkill();
  activeSkillList.clear();
  skillLevels.clear();
  selectedSkills.clear();
}

std::vector<SkillScriptBase*> SkillManager::GetActiveSkillList() const { return Live(activeSkillList); }

void SkillManager::GiveRandomFiveSkillForEach() {
  const Skills all = Live(allSkillScriptList);
  for (SkillCategory category : {SkillCategory::Skill, SkillCategory::Utility}) {
    Skills group = OfCategory(all, category);
    for (int i = 0; i < 5 && !group.empty(); ++i) {
      const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.size())));
      SkillScriptBase* s = group[at];
      selectedSkills.emplace_back(s);
      activeSkillList.emplace_back(s);
      s->Initialize();
      // Removing the drawn skill keeps it from being drawn twice; a group of three therefore opens
      // three skills and stops early.
      group.erase(group.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
}

}  // namespace SkillSystem
