#include "game/skills/SkillAssets.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/AssetLibrary.h"

namespace SkillSystem {
namespace {

using json = nlohmann::json;

[[noreturn]] void Fail(std::string_view file, const std::string& field, const std::string& problem) {
  throw AssetError(std::string(file), field, problem);
}

class Obj;
void Fields(Obj& o, SkillDescriptionClass& d);
void Fields(Obj& o, UpgradeConfig& c);
void Fields(Obj& o, SkillUpgradePropertyConfig& c);
void Fields(Obj& o, MapSkillConfig& m);
void Fields(Obj& o, SkillContainer& c);
void Fields(Obj& o, PlayerXpContainer& c);
void Fields(Obj& o, VfxClass& v);
void Fields(Obj& o, VfxContainer& c);

// One JSON object being read into a record; every key must be a field of it.
class Obj {
 public:
  Obj(const json& j, std::string path, std::string_view file) : j_(j), path_(std::move(path)), file_(file) {
    if (!j.is_object()) Fail(file_, path_, "expected an object");
  }
  template <class T>
  void operator()(const char* key, T& out) {
    used_.push_back(key);
    auto it = j_.find(key);
    if (it != j_.end()) Read(*it, Sub(key), out);
  }
  void Finish() const {
    for (auto& [key, value] : j_.items()) {
      bool known = false;
      for (const char* u : used_) known = known || key == u;
      if (!known) Fail(file_, Sub(key), "is not a field of this asset");
    }
  }

 private:
  std::string Sub(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }
  void Read(const json& j, const std::string& path, bool& out) const {
    if (!j.is_boolean()) Fail(file_, path, "expected true or false");
    out = j.get<bool>();
  }
  void Read(const json& j, const std::string& path, int& out) const {
    if (!j.is_number_integer()) Fail(file_, path, "expected a whole number");
    const auto v = j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      Fail(file_, path, "is out of range");
    out = static_cast<int>(v);
  }
  void Read(const json& j, const std::string& path, float& out) const {
    if (!j.is_number()) Fail(file_, path, "expected a number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail(file_, path, "is out of range");
    out = static_cast<float>(v);
  }
  void Read(const json& j, const std::string& path, std::string& out) const {
    if (!j.is_string()) Fail(file_, path, "expected a text");
    out = j.get<std::string>();
  }
  void Read(const json& j, const std::string& path, engine::Vec3& out) const {
    if (!j.is_array() || j.size() != 3) Fail(file_, path, "expected [x, y, z]");
    for (int i = 0; i < 3; ++i) Read(j[static_cast<std::size_t>(i)], path + "[" + std::to_string(i) + "]", out[i]);
  }
  template <class E>
    requires std::is_enum_v<E>
  void Read(const json& j, const std::string& path, E& out) const {
    if (!j.is_string()) Fail(file_, path, "expected a name");
    auto v = EnumFromName<E>(j.get<std::string>());
    if (!v) Fail(file_, path, "has no value named \"" + j.get<std::string>() + "\"");
    out = *v;
  }
  template <class T>
  void Read(const json& j, const std::string& path, std::vector<T>& out) const {
    if (!j.is_array()) Fail(file_, path, "expected a list");
    out.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
      T item{};
      Read(j[i], path + "[" + std::to_string(i) + "]", item);
      out.push_back(std::move(item));
    }
  }
  template <class T>
    requires std::is_class_v<T>
  void Read(const json& j, const std::string& path, T& out) const {
    Obj o(j, path, file_);
    Fields(o, out);
    o.Finish();
  }

  const json& j_;
  std::string path_;
  std::string_view file_;
  std::vector<const char*> used_;
};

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

json ParseJson(std::string_view text, std::string_view file) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    Fail(file, "", std::string("is not valid JSON: ") + e.what());
  }
}

template <class T>
T ParseRecord(std::string_view text, std::string_view file) {
  const json j = ParseJson(text, file);
  T out{};
  Obj o(j, "", file);
  Fields(o, out);
  o.Finish();
  return out;
}

// The data class of each skill type, with its extra template fields.
template <class So>
std::unique_ptr<SkillSoBase> Make(Obj& o, void (*extra)(Obj&, So&)) {
  auto so = std::make_unique<So>();
  BaseFields(o, *so);
  if (extra) extra(o, *so);
  return so;
}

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

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path, "", "cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::vector<int> MapSkillConfig::ReturnBoolenList() const {
  std::vector<int> list;
  for (bool flag : {bomb, boomerang, dagger, damageOrb, shortSword, fallingSword, forceField, companion,
                    rotatingShield, immunityBubble, hpUpgrade, hpRegenUpgrade, hpLifeStealUpgrade,
                    skillAreaUpgrade, skillSpeedUpgrade, critChanceUpgrade, damageUpgrade, movementUpgrade})
    list.push_back(flag ? 1 : 0);
  return list;
}

std::unique_ptr<SkillSoBase> ParseSkillSo(std::string_view text, std::string_view file) {
  const json j = ParseJson(text, file);
  if (!j.is_object()) Fail(file, "", "expected an object");
  auto type = j.find("skillType");
  if (type == j.end() || !type->is_string()) Fail(file, "skillType", "needs the skill's type by name");
  const auto skillType = EnumFromName<SkillType>(type->get<std::string>());
  if (!skillType) Fail(file, "skillType", "has no value named \"" + type->get<std::string>() + "\"");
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
  for (int i = 0; i < EnumCount<SkillType>(); ++i) {
    const auto type = static_cast<SkillType>(i);
    const std::string file = std::string(SkillSoClassName(type)) + ".json";
    const std::string path = directory + "/" + file;
    if (!std::ifstream(path)) continue;
    auto so = ParseSkillSo(ReadText(path), file);
    if (so->skillType != type) Fail(file, "skillType", "does not match the file's data class");
    skills_[type] = std::move(so);
  }
  skillContainer_ = ParseSkillContainer(ReadText(directory + "/SkillContainer.json"), "SkillContainer.json");
  playerXpContainer_ =
      ParsePlayerXpContainer(ReadText(directory + "/PlayerXpContainer.json"), "PlayerXpContainer.json");
  vfxContainer_ = ParseVfxContainer(ReadText(directory + "/VfxContainer.json"), "VfxContainer.json");
}

SkillDataLibrary& SkillDataLibrary::Shipped() {
  static SkillDataLibrary library(std::string(TARNWICK_ASSETS_DIR) + "/skills");
  return library;
}

const SkillSoBase* SkillDataLibrary::Find(SkillType type) const {
  auto it = skills_.find(type);
  return it == skills_.end() ? nullptr : it->second.get();
}

const MapSkillConfig* SkillContainer::FindMapSkillConfig(ArenaType arenaType) const {
  const MapSkillConfig* found = nullptr;
  for (const MapSkillConfig& m : mapSkillConfigs)
    if (m.arenaType == arenaType) found = &m;
  if (!found) engine::Log::Warning("There is no skill config for the map " + std::string(EnumName(arenaType)));
  return found;
}

}  // namespace SkillSystem
