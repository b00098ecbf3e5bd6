/*
 * Declares the skill system's enumerations and, for each, an EnumTable specialisation with its
 * names as text. The enumerators count up from 0 without gaps and each table lists its names in
 * the same order, so a value matches its position in the table.
 */
#pragma once
// The skill system's enumerations; analytics sends their names as text and the data assets
// write them by name.
#include "game/foundation/EnumTable.h"

namespace SkillSystem {

// Values 10 to 17 are the passive skills registered by RegisterPassiveSkillTemplates. This order
// is not that of MapSkillConfig's flags: BombSkill is 3 here, while bomb is the first flag, so a
// value must not be used as an index into skillList.
enum class SkillType {
  DaggerSkill = 0,
  ShortSwordSkill = 1,
  DamageOrbSkill = 2,
  BombSkill = 3,
  BoomerangSkill = 4,
  RotatingShieldSkill = 5,
  ForceFieldSkill = 6,
  ImmunityBubbleSkill = 7,
  FallingSwordSkill = 8,
  CompanionSkill = 9,
  HpPowerUp = 10,
  MovementPowerUp = 11,
  DamagePowerUp = 12,
  SkillSpeedPowerUp = 13,
  SkillAreaEffectPowerUp = 14,
  HpRegenPowerUp = 15,
  CriticalChancePowerUp = 16,
  HpLifeStealPowerUp = 17,
};
enum class SkillCategory { Skill = 0, Utility = 1, EntityWithSkill = 2 };
enum class TargetingType {
  StaticTarget = 0,
  ClosestTarget = 1,
  PlayerForward = 2,
  RandomDirection = 3,
  RandomEnemyInScreen = 4,
  RandomEnemyWithInRange = 5,
};
enum class HitType { Destroy = 0, Pierce = 1 };
// Each value selects one current stat in SkillScriptBase::ApplyUpgrade; Radius, for example,
// changes currentDamageRadius and Duration changes currentLifeTimeDuration. A new value needs a
// case there, or applying it throws SkillUpgradeError.
enum class SkillUpgradeProperty {
  Damage = 0,
  Radius = 1,
  ProjectileSpeed = 2,
  PierceAmount = 3,
  EntityAmount = 4,
  Cooldown = 5,
  PushbackDistance = 6,
  Duration = 7,
  PowerUpPercentage = 8,
};
enum class UpgradeEffectType { RawValue = 0, PercentageValue = 1 };
// VfxManager keeps a separate pool for each value it has been asked for.
enum class SkillVfxType { OrbExplosion = 0, BombExplosion = 1 };

}  // namespace SkillSystem

template <>
struct EnumTable<SkillSystem::SkillType> {
  // A new enumerator needs its name at the same position and a larger array size. A name too many
  // fails to compile, but one too few leaves an empty string at the end without an error.
  static constexpr std::array<std::string_view, 18> names = {
      "DaggerSkill",       "ShortSwordSkill",   "DamageOrbSkill",         "BombSkill",
      "BoomerangSkill",    "RotatingShieldSkill", "ForceFieldSkill",      "ImmunityBubbleSkill",
      "FallingSwordSkill", "CompanionSkill",    "HpPowerUp",              "MovementPowerUp",
      "DamagePowerUp",     "SkillSpeedPowerUp", "SkillAreaEffectPowerUp", "HpRegenPowerUp",
      "CriticalChancePowerUp", "HpLifeStealPowerUp"};
};
template <>
struct EnumTable<SkillSystem::SkillCategory> {
  static constexpr std::array<std::string_view, 3> names = {"Skill", "Utility", "EntityWithSkill"};
};
template <>
struct EnumTable<SkillSystem::TargetingType> {
  static constexpr std::array<std::string_view, 6> names = {
      "StaticTarget",    "ClosestTarget",       "PlayerForward",
      "RandomDirection", "RandomEnemyInScreen", "RandomEnemyWithInRange"};
};
template <>
struct EnumTable<SkillSystem::HitType> {
  static constexpr std::array<std::string_view, 2> names = {"Destroy", "Pierce"};
};
template <>
struct EnumTable<SkillSystem::SkillUpgradeProperty> {
  static constexpr std::array<std::string_view, 9> names = {
      "Damage",       "Radius",           "ProjectileSpeed", "PierceAmount",     "EntityAmount",
      "Cooldown",     "PushbackDistance", "Duration",        "PowerUpPercentage"};
};
template <>
struct EnumTable<SkillSystem::UpgradeEffectType> {
  static constexpr std::array<std::string_view, 2> names = {"RawValue", "PercentageValue"};
};
template <>
struct EnumTable<SkillSystem::SkillVfxType> {
  static constexpr std::array<std::string_view, 2> names = {"OrbExplosion", "BombExplosion"};
};
