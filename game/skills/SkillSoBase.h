#pragma once
// A skill's data asset: its stats at opening, its upgrade table and its texts. One asset per
// skill, each of its own class (named after the skill's component, followed by So); the extra
// fields of the active skills are the templates they spawn. Plain records, shared read-only.
//
// A skill's maximum level is the number of entries of skillUpgradePropertyConfigs: entry n
// is applied when the skill goes from level n to n + 1.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/AssetTypes.h"
#include "game/foundation/ArenaType.h"
#include "game/skills/SkillTypes.h"

namespace SkillSystem {

struct SkillDescriptionClass {
  SkillUpgradeProperty skillUpgradeProperty = SkillUpgradeProperty::Damage;
  std::string upgradeEffectDescription;
};

struct UpgradeConfig {
  SkillUpgradeProperty skillUpgradeProperty = SkillUpgradeProperty::Damage;
  UpgradeEffectType upgradeEffectType = UpgradeEffectType::RawValue;
  float upgradeEffectValue = 0;  // only its integer part counts
};

struct SkillUpgradePropertyConfig {
  std::vector<UpgradeConfig> levelConfig;  // applied together, in order
};

struct SkillSoBase {
  virtual ~SkillSoBase() = default;

  SkillType skillType = SkillType::DaggerSkill;
  std::string displayName;
  SpriteName icon;
  engine::Vec3 iconScale{1, 1, 1};
  engine::Vec3 iconPositionOffset{0, 0, 0};
  SkillCategory skillCategory = SkillCategory::Skill;
  TargetingType targetingType = TargetingType::StaticTarget;
  HitType hitType = HitType::Destroy;
  int damage = 0;
  int pierceAmount = 0;
  float cooldown = 0;
  int entityAmountMultiplier = 0;
  float speedMultiplier = 0;
  float damageRadius = 0;
  float collisionPushbackDistance = 0;
  float activateDuration = 0;
  int powerUpPercentage = 0;
  float distanceFromPlayer = 0;
  float attackRange = 0;
  TemplateName skillExplosionPrefab;
  engine::Vec3 prefabScale{1, 1, 1};
  std::string skillDescription;
  std::vector<SkillDescriptionClass> skillDescriptionList;
  std::vector<SkillUpgradePropertyConfig> skillUpgradePropertyConfigs;

  int MaxLevel() const { return static_cast<int>(skillUpgradePropertyConfigs.size()); }
};

struct DaggerSkillSo : SkillSoBase {
  TemplateName projectilePrefab;
};
struct ShortSwordSkillSo : SkillSoBase {
  TemplateName shortSwordPrefab;
};
struct DamageOrbSkillSo : SkillSoBase {
  TemplateName damageOrbPrefab;
};
struct BombSkillSo : SkillSoBase {
  TemplateName projectilePrefab;
};
struct BoomerangSkillSo : SkillSoBase {
  TemplateName projectilePrefab;
};
struct RotatingShieldSkillSo : SkillSoBase {
  TemplateName shieldPrefab;
};
// The force field's component is ForceFieldMajorSkill.
struct ForceFieldSkillSo : SkillSoBase {
  TemplateName forceFieldPrefab;
};
struct ImmunityBubbleSkillSo : SkillSoBase {
  TemplateName immunityBubblePrefab;
};
struct FallingSwordSkillSo : SkillSoBase {
  TemplateName projectilePrefab;
};
struct CompanionSkillSo : SkillSoBase {
  TemplateName companionPrefab;
  TemplateName projectilePrefab;
};
struct HpUpgradeSkillSo : SkillSoBase {};
struct MovementUpgradeSkillSo : SkillSoBase {};
struct DamageUpgradeSkillSo : SkillSoBase {};
struct SkillSpeedUpgradeSkillSo : SkillSoBase {};
struct SkillAreaUpgradeSkillSo : SkillSoBase {};
struct HpRegenUpgradeSkillSo : SkillSoBase {};
struct CriticalChanceUpgradeSkillSo : SkillSoBase {};
struct HpLifeStealUpgradeSkillSo : SkillSoBase {};

// Which skills one arena map offers, one flag per skill, in the order of SkillContainer's
// skillList.
struct MapSkillConfig {
  ArenaType arenaType = ArenaType::Forest;
  bool bomb = false;
  bool boomerang = false;
  bool dagger = false;
  bool damageOrb = false;
  bool shortSword = false;
  bool fallingSword = false;
  bool forceField = false;
  bool companion = false;
  bool rotatingShield = false;
  bool immunityBubble = false;
  bool hpUpgrade = false;
  bool hpRegenUpgrade = false;
  bool hpLifeStealUpgrade = false;
  bool skillAreaUpgrade = false;
  bool skillSpeedUpgrade = false;
  bool critChanceUpgrade = false;
  bool damageUpgrade = false;
  bool movementUpgrade = false;

  // A new list: 1 for each flag that is set, 0 otherwise, in the order above.
  std::vector<int> ReturnBoolenList() const;
};

// The skills that exist: skillList holds the 18 skill templates in the order of the flags of
// MapSkillConfig (entry i is the skill flag i switches), each carrying one skill component.
struct SkillContainer {
  std::vector<TemplateName> skillList;
  std::vector<MapSkillConfig> mapSkillConfigs;

  // The last record of that map, or null (a warning names the map).
  const MapSkillConfig* FindMapSkillConfig(ArenaType arenaType) const;
};

// The arena level's experience table.
struct PlayerXpContainer {
  std::vector<int> playerXpList;
};

struct VfxClass {
  SkillVfxType type = SkillVfxType::OrbExplosion;
  TemplateName prefab;
  float lifeTime = 0;  // seconds the effect stays out of the pool
};
struct VfxContainer {
  std::vector<VfxClass> vfxList;
};

}  // namespace SkillSystem
