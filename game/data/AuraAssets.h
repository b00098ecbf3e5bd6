/*
 * Describes auras and the orbital orb, whose bonuses are stored as percentages and handed out as
 * fractions.
 */
#pragma once
#include <string>

#include "game/data/AssetTypes.h"
#include "game/foundation/EnumTable.h"

enum class AuraType { Damage = 0, RotateSpeed = 1, Length = 2 };

template <>
struct EnumTable<AuraType> {
  // Listed in the order of the enumerator values, 0 to 2.
  static constexpr std::array<std::string_view, 3> names = {"Damage", "RotateSpeed", "Length"};
};

struct AuraConfig {
  std::string name;
  AuraType auraType = AuraType::Damage;
  TemplateName auraEffect;
  float bonusValuePercent = 0;  // 10 means 10 %

  // A stored 25 comes out as about 0.25.
  float GetBonusValuePercent() const { return bonusValuePercent * 0.01f; }
};

struct OrbitalOrbConfig {
  TemplateName orbPrefab;
  float bonusDamagePercent = 0;  // 10 means 10 %

  float GetBonusDamagePercent() const { return bonusDamagePercent * 0.01f; }
};
