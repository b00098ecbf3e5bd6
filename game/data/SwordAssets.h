#pragma once
// The runner swordman, his main sword levels, collectable sword levels, sword
// skills and the level-end reward swords.
#include <string>
#include <vector>

#include "game/data/AssetTypes.h"
#include "game/foundation/EnumTable.h"

struct SwordmanData {
  float maxSwordmanRotateSpeed = 0;
  float minSwordmanRotateSpeed = 0;
  float collectableSwordOffset = 0;
  float maxSwordRange = 0;
  float maxDamage = 0;
  int collectableSwordCount = 0;
  engine::Vec3 swordIdleRot{0, 0, 0};
  engine::Vec3 swordIdlePos{0, 0, 0};
  engine::Vec3 swordDefaultRot{0, 0, 0};
  engine::Vec3 swordDefaultPos{0, 0, 0};
  engine::Vec3 secondSwordDefaultPos{0, 0, 0};
};

struct MainSwordData {
  std::string name;
  int swordLevel = 0;
  int initialDamage = 0;
  int auraDamage = 0;
  float initialRotateSpeed = 0;
  float lenght = 0;
};

struct CollectableSwordData {
  int minDamage = 0;
  TemplateName collectableSwordPrefab;
};

struct CollectableSwordContainerData {
  std::vector<CollectableSwordData> collectableSwordDataList;
};

enum class SwordSkillType { None = 0, Freezing = 1, Firing = 2, Electric = 3 };

template <>
struct EnumTable<SwordSkillType> {
  static constexpr std::array<std::string_view, 4> names = {"None", "Freezing", "Firing", "Electric"};
};

struct SwordSkillConfig {
  SwordSkillType swordSkillType = SwordSkillType::None;
  TemplateName swordSkillObject;
  int skillDamage = 0;
  int bonusSkillDamage = 0;
  std::string skillName;
  std::string skillDescription;
  engine::Color damageFeedbackColor = engine::Color::Clear();
  int damageOverTimeValue = 0;
  float damageEffectTime = 0;
  float damagePeriod = 0;
};

struct LevelEndSwordConfig {
  TemplateName levelEndSwordModel;
  SpriteName levelEndSwordSprite;
  Material levelEndSwordImageMat;
  // The sword's skill; each config owns its own, so its address identifies it.
  SwordSkillConfig levelEndSwordSkillConfig;
};

struct LevelEndSwordAreaData {
  std::vector<LevelEndSwordConfig> levelEndSwordConfigs;

  // Entry configIndex, or nullptr when it is outside the array (no clamping).
  const LevelEndSwordConfig* GetLevelEndSwordConfig(int configIndex) const;
};
