#pragma once
// Data of the runner course: bamboo stacks, gate capacity levels, tower floors and
// chest colours. Level lookups clamp past the end to the last entry; the loader
// rejects an empty list, and a negative level reads the first entry.
#include <string>
#include <vector>

#include "game/data/AssetTypes.h"
#include "game/foundation/EnumTable.h"
#include "game/foundation/ParticleType.h"
#include "game/foundation/SoundType.h"

struct BambooStruct {
  TemplateName bambooPart;      // one stack piece
  TemplateName bambooLastPart;  // the top piece
  int gateIncreaseAmount = 0;
};

struct BambooConfig {
  std::vector<BambooStruct> bambooConfigs;

  TemplateName GetBambooPart(int level) const;
  TemplateName GetBambooLastPart(int level) const;
  int GetBambooIncreaseAmount(int level) const;
};

struct GateStruct {
  int maxValue = 0;
  engine::Color gateColor = engine::Color::Clear();
  engine::Color areaColor = engine::Color::Clear();
};

struct IncrementalGateConfig {
  std::vector<GateStruct> gateStructs;

  int GetMaxValue(int level) const;
  engine::Color GetGateColor(int level) const;
  engine::Color GetAreaGateColor(int level) const;
};

class TowerFloorData {
 public:
  std::string name;
  TemplateName towerFloorPrefab;
  ParticleType particleType = ParticleType::MoneyCollect;
  SoundType soundType = SoundType::ShieldEnemyHit;
  int towerLevel = 0;

  // The record of the remote breakableBlockConfig named like particleType when there is
  // one (even a 0), else the asset's own; read at each call.
  int GetHealth() const;
  float GetExp() const;

 private:
  friend struct AssetFields;
  float expValue = 0;
  int health = 0;
};

enum class ChestColor { Original = 0, Red = 1, Green = 2, Blue = 3, Purple = 4 };

template <>
struct EnumTable<ChestColor> {
  static constexpr std::array<std::string_view, 5> names = {"Original", "Red", "Green", "Blue", "Purple"};
};

struct MaterialContainerSO {
  std::vector<Material> chestMaterials;  // indexed by ChestColor

  // Entry chestColor when it is in the list, else entry 0 (nullptr for an empty list).
  const Material* GetMaterialWithEnum(ChestColor chestColor) const;
};
