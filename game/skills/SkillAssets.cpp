/*
 * Turns the JSON text of the skill assets into typed records and keeps them in one library. The
 * Fields overloads pair JSON keys with members, and Obj reads along those pairs. Containers go
 * through ParseRecord; a skill goes through ParseSkillSo, which looks at skillType first because
 * that picks the class to build. The SkillDataLibrary constructor drives it all, reading the skill
 * files and then the three containers, and an error in one of them ends the load. The SkillType
 * enumeration, the switch in MakeOfType and the name table in SkillSoClassName must change
 * together.
 */
#include "game/skills/SkillAssets.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/AssetLibrary.h"
#include "game/data/JsonFields.h"

namespace SkillSystem {
namespace {

using json = nlohmann::json;
using json_fields::Fail;

// How the skill assets word their errors.
struct SkillWords {
  static constexpr const char* kNotText = "expected a text";
  static constexpr const char* kNotName = "expected a name";
  static constexpr const char* kNotVector3 = "expected [x, y, z]";
  static std::string UnknownName(const std::string& name) { return "has no value named \"" + name + "\""; }
  // Own is false for every T and ReadOwn is empty, so the skill records bring no reading code of
  // their own for special field types.
  template <class T>
  static constexpr bool Own = false;
  template <class T>
  static void ReadOwn(const json&, const std::string&, std::string_view, T&) {}
};

using Obj = json_fields::Record<SkillWords>;

// ParseRecord calls Fields just for the outermost record. Overloads for nested records like this
// one are reached through Obj when it reads a member of that type, so a new nested record needs
// its own overload here.
void Fields(Obj& o, SkillDescriptionClass& d) {
  o("skillUpgradeProperty", d.skillUpgradeProperty);
  o("upgradeEffectDescription", d.upgradeEffectDescription);
}
void Fields(Obj& o, UpgradeConfig& c) {
  o("skillUpgradeProperty", c.skillUpgradeProperty);
  o("upgradeEffectType", c.upgradeEffectType);
  o("upgradeEffectValue", c.upgradeEffectValue);
}
void Fields(Obj& o, SkillUpgradePropertyConfig& c) { o("levelConfig", c.levelConfig); }

// Make calls this directly on the concrete skill object, before that class's own keys are read. A
// key added here is accepted in the file of every skill type.
void BaseFields(Obj& o, SkillSoBase& s) {
  o("skillType", s.skillType);
  o("displayName", s.displayName);
  o("icon", s.icon);
  o("iconScale", s.iconScale);
  o("iconPositionOffset", s.iconPositionOffset);
  o("skillCategory", s.skillCategory);
  o("targetingType", s.targetingType);
  o("hitType", s.hitType);
  o("damage", s.damage);
  o("pierceAmount", s.pierceAmount);
  o("cooldown", s.cooldown);
  o("entityAmountMultiplier", s.entityAmountMultiplier);
  o("speedMultiplier", s.speedMultiplier);
  o("damageRadius", s.damageRadius);
  o("collisionPushbackDistance", s.collisionPushbackDistance);
  o("activateDuration", s.activateDuration);
  o("powerUpPercentage", s.powerUpPercentage);
  o("distanceFromPlayer", s.distanceFromPlayer);
  o("attackRange", s.attackRange);
  o("skillExplosionPrefab", s.skillExplosionPrefab);
  o("prefabScale", s.prefabScale);
  o("skillDescription", s.skillDescription);
  o("skillDescriptionList", s.skillDescriptionList);
  o("skillUpgradePropertyConfigs", s.skillUpgradePropertyConfigs);
}

// ReturnBoolenList lists the same flags by hand, so a flag added here needs a place there too.
// Only arenaType is left out of that list.
void Fields(Obj& o, MapSkillConfig& m) {
  o("arenaType", m.arenaType);
  o("bomb", m.bomb);
  o("boomerang", m.boomerang);
  o("dagger", m.dagger);
  o("damageOrb", m.damageOrb);
  o("shortSword", m.shortSword);
  o("fallingSword", m.fallingSword);
  o("forceField", m.forceField);
  o("companion", m.companion);
  o("rotatingShield", m.rotatingShield);
  o("immunityBubble", m.immunityBubble);
  o("hpUpgrade", m.hpUpgrade);
  o("hpRegenUpgrade", m.hpRegenUpgrade);
  o("hpLifeStealUpgrade", m.hpLifeStealUpgrade);
  o("skillAreaUpgrade", m.skillAreaUpgrade);
  o("skillSpeedUpgrade", m.skillSpeedUpgrade);
  o("critChanceUpgrade", m.critChanceUpgrade);
  o("damageUpgrade", m.damageUpgrade);
  o("movementUpgrade", m.movementUpgrade);
}
void Fields(Obj& o, SkillContainer& c) {
  o("skillList", c.skillList);
  o("mapSkillConfigs", c.mapSkillConfigs);
}
void Fields(Obj& o, PlayerXpContainer& c) { o("playerXpList", c.playerXpList); }
void Fields(Obj& o, VfxClass& v) {
  o("type", v.type);
  o("prefab", v.prefab);
  o("lifeTime", v.lifeTime);
}
void Fields(Obj& o, VfxContainer& c) { o("vfxList", c.vfxList); }

// The record starts value-initialised, so members whose keys are absent keep their defaults.
// Finish has to stay last: an unknown key can be told from a valid one only after Fields has asked
// for all of its keys.
template <class T>
T ParseRecord(std::string_view text, std::string_view file) {
  const json j = json_fields::ParseJson(text, file);
  T out{};
  Obj o(j, "", file);
  Fields(o, out);
  o.Finish();
  return out;
}

// The data class of each skill type, with its extra template fields.
template <class So>
std::unique_ptr<SkillSoBase> Make(Obj& o, void (*extra)(Obj&, So&)) {
  // Callers name So explicitly, which lets a captureless lambda or nullptr convert to the function
  // pointer; So could not be deduced from either. A null extra means the class has no keys beyond
  // BaseFields.
  auto so = std::make_unique<So>();
  BaseFields(o, *so);
  if (extra) extra(o, *so);
  return so;
}

// Without a default case, a type that has no case here comes out as null. The library constructor
// dereferences the parsed skill, so a new SkillType needs its case before an asset of that type is
// loaded.
std::unique_ptr<SkillSoBase> MakeOfType(SkillType type, Obj& o) {
  switch (type) {
    case SkillType::DaggerSkill:
      return Make<DaggerSkillSo>(o, [](Obj& x, DaggerSkillSo& s) { x("projectilePrefab", s.projectilePrefab); });
    case SkillType::ShortSwordSkill:
      return Make<ShortSwordSkillSo>(o, [](Obj& x, ShortSwordSkillSo& s) { x("shortSwordPrefab", s.shortSwordPrefab); });
    case SkillType::DamageOrbSkill:
      return Make<DamageOrbSkillSo>(o, [](Obj& x, DamageOrbSkillSo& s) { x("damageOrbPrefab", s.damageOrbPrefab); });
    case SkillType::BombSkill:
      return Make<BombSkillSo>(o, [](Obj& x, BombSkillSo& s) { x("projectilePrefab", s.projectilePrefab); });
    case SkillType::BoomerangSkill:
      return Make<BoomerangSkillSo>(o, [](Obj& x, BoomerangSkillSo& s) { x("projectilePrefab", s.projectilePrefab); });
    case SkillType::RotatingShieldSkill:
      return Make<RotatingShieldSkillSo>(o, [](Obj& x, RotatingShieldSkillSo& s) { x("shieldPrefab", s.shieldPrefab); });
    case SkillType::ForceFieldSkill:
      return Make<ForceFieldSkillSo>(o, [](Obj& x, ForceFieldSkillSo& s) { x("forceFieldPrefab", s.forceFieldPrefab); });
    case SkillType::ImmunityBubbleSkill:
      return Make<ImmunityBubbleSkillSo>(
          o, [](Obj& x, ImmunityBubbleSkillSo& s) { x("immunityBubblePrefab", s.immunityBubblePrefab); });
    case SkillType::FallingSwordSkill:
      return Make<FallingSwordSkillSo>(o,
                                       [](Obj& x, FallingSwordSkillSo& s) { x("projectilePrefab", s.projectilePrefab); });
    case SkillType::CompanionSkill:
      return Make<CompanionSkillSo>(o, [](Obj& x, CompanionSkillSo& s) {
        x("companionPrefab", s.companionPrefab);
        x("projectilePrefab", s.projectilePrefab);
      });
    // The power-ups from here down pass no extra reader, so a prefab key of the kind the skills
    // above accept is not read for them.
    case SkillType::HpPowerUp:
      return Make<HpUpgradeSkillSo>(o, nullptr);
    case SkillType::MovementPowerUp:
      return Make<MovementUpgradeSkillSo>(o, nullptr);
    case SkillType::DamagePowerUp:
      return Make<DamageUpgradeSkillSo>(o, nullptr);
    case SkillType::SkillSpeedPowerUp:
      return Make<SkillSpeedUpgradeSkillSo>(o, nullptr);
    case SkillType::SkillAreaEffectPowerUp:
      return Make<SkillAreaUpgradeSkillSo>(o, nullptr);
    case SkillType::HpRegenPowerUp:
      return Make<HpRegenUpgradeSkillSo>(o, nullptr);
    case SkillType::CriticalChancePowerUp:
      return Make<CriticalChanceUpgradeSkillSo>(o, nullptr);
    case SkillType::HpLifeStealPowerUp:
      return Make<HpLifeStealUpgradeSkillSo>(o, nullptr);
  }
  return nullptr;
}

// Returns the whole file byte for byte; binary mode keeps line endings as they are. This error
// carries the full path, while the parse errors carry the file name passed as file.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path, "", "cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// Gives 18 entries of 0 or 1 in the fixed order below. That order is not the one in
// SkillSoClassName: dagger is index 2 here but its class name is index 0 there, so a SkillType
// value must not be used as an index into this list.
std::vector<int> MapSkillConfig::ReturnBoolenList() const {
  std::vector<int> list;
  for (bool flag : {bomb, boomerang, dagger, damageOrb, shortSword, fallingSword, forceField, companion,
                    rotatingShield, immunityBubble, hpUpgrade, hpRegenUpgrade, hpLifeStealUpgrade,
                    skillAreaUpgrade, skillSpeedUpgrade, critChanceUpgrade, damageUpgrade, movementUpgrade})
    list.push_back(flag ? 1 : 0);
  return list;
}

std::unique_ptr<SkillSoBase> ParseSkillSo(std::string_view text, std::string_view file) {
  const json j = json_fields::ParseJson(text, file);
  // For an array, find would simply return end, and the error would then blame skillType instead
  // of the shape of the file.
  if (!j.is_object()) Fail(file, "", "expected an object");
  // Unlike the other keys, skillType cannot fall back to a default. The iterator and the looked-up
  // value are dereferenced right after their checks, so this relies on Fail throwing and not
  // returning.
  auto type = j.find("skillType");
  if (type == j.end() || !type->is_string()) Fail(file, "skillType", "needs the skill's type by name");
  const auto skillType = EnumFromName<SkillType>(type->get<std::string>());
  if (!skillType) Fail(file, "skillType", "has no value named \"" + type->get<std::string>() + "\"");
  // BaseFields reads skillType a second time through Obj, which is what stores it in the finished
  // object.
  Obj o(j, "", file);
  auto so = MakeOfType(*skillType, o);
  o.Finish();
  return so;
}

SkillContainer ParseSkillContainer(std::string_view text, std::string_view file) {
  return ParseRecord<SkillContainer>(text, file);
}
PlayerXpContainer ParsePlayerXpContainer(std::string_view text, std::string_view file) {
  return ParseRecord<PlayerXpContainer>(text, file);
}
VfxContainer ParseVfxContainer(std::string_view text, std::string_view file) {
  return ParseRecord<VfxContainer>(text, file);
}

// The enumeration value is the index, so the names must stand in enumerator order: 0 gives
// DaggerSkillSo, 10 gives HpUpgradeSkillSo. A value of 18 or more gives an empty view, and so does
// a negative one, which the cast turns into a huge index. The views refer to string literals and
// never dangle.
std::string_view SkillSoClassName(SkillType type) {
  static constexpr std::array<std::string_view, 18> names = {
      "DaggerSkillSo",          "ShortSwordSkillSo",        "DamageOrbSkillSo",
      "BombSkillSo",            "BoomerangSkillSo",         "RotatingShieldSkillSo",
      "ForceFieldSkillSo",      "ImmunityBubbleSkillSo",    "FallingSwordSkillSo",
      "CompanionSkillSo",       "HpUpgradeSkillSo",         "MovementUpgradeSkillSo",
      "DamageUpgradeSkillSo",   "SkillSpeedUpgradeSkillSo", "SkillAreaUpgradeSkillSo",
      "HpRegenUpgradeSkillSo",  "CriticalChanceUpgradeSkillSo", "HpLifeStealUpgradeSkillSo"};
  const auto i = static_cast<std::size_t>(type);
  return i < names.size() ? names[i] : std::string_view{};
}

SkillDataLibrary::SkillDataLibrary(std::string directory) {
  // Walks the values 0 to EnumCount - 1, so SkillType has to be numbered from 0 without gaps.
  for (int i = 0; i < EnumCount<SkillType>(); ++i) {
    const auto type = static_cast<SkillType>(i);
    const std::string file = std::string(SkillSoClassName(type)) + ".json";
    const std::string path = directory + "/" + file;
    // A missing skill file is allowed and just leaves the type out of the map. A file that opens
    // but fails to parse is not skipped: its error leaves the constructor.
    if (!std::ifstream(path)) continue;
    auto so = ParseSkillSo(ReadText(path), file);
    // The class follows the content, not the file name. Dagger data saved as BombSkillSo.json
    // would parse as a valid dagger, and without this check it would be stored under the bomb
    // type.
    if (so->skillType != type) Fail(file, "skillType", "does not match the file's data class");
    skills_[type] = std::move(so);
  }
  // The containers are not optional: ReadText throws when one of them cannot be opened.
  skillContainer_ = ParseSkillContainer(ReadText(directory + "/SkillContainer.json"), "SkillContainer.json");
  playerXpContainer_ =
      ParsePlayerXpContainer(ReadText(directory + "/PlayerXpContainer.json"), "PlayerXpContainer.json");
  vfxContainer_ = ParseVfxContainer(ReadText(directory + "/VfxContainer.json"), "VfxContainer.json");
}

// The static local is built on the first call, and later calls return the same object. If the
// constructor throws, the next call tries the load again.
SkillDataLibrary& SkillDataLibrary::Shipped() {
  static SkillDataLibrary library(std::string(TARNWICK_ASSETS_DIR) + "/skills");
  return library;
}

// The library keeps ownership, so the pointer must not be deleted or used after the library is
// gone.
const SkillSoBase* SkillDataLibrary::Find(SkillType type) const {
  auto it = skills_.find(type);
  return it == skills_.end() ? nullptr : it->second.get();
}

// The loop does not stop at a match, so with two entries for one arena the later one wins. The
// result points into mapSkillConfigs and is valid only while that list is left unchanged. With no
// match it logs a warning and returns null, which callers must handle.
const MapSkillConfig* SkillContainer::FindMapSkillConfig(ArenaType arenaType) const {
  const MapSkillConfig* found = nullptr;
  for (const MapSkillConfig& m : mapSkillConfigs)
    if (m.arenaType == arenaType) found = &m;
  if (!found) engine::Log::Warning("There is no skill config for the map " + std::string(EnumName(arenaType)));
  return found;
}

}  // namespace SkillSystem
