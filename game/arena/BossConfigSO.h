#pragma once
// The data assets of the bosses, one file per boss under assets/arena/bosses/: the boss's
// own numbers (BossConfigSO, on top of the enemy numbers it shares with every enemy), its
// clips (names and lengths: the boss animator lists them, and the boss times its swings,
// charges, skills and death by them), its movement patterns, its skills and its looks.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "game/arena/EnemyConfigSO.h"
#include "game/foundation/EnumTable.h"

enum class BossKind { Barbarian = 0, Viking = 1, Skeleton = 2 };

enum class BossMovementState { moveToRandomTarget = 0, followTheCharacter = 1, charge = 2, skill = 3, none = 4 };
enum class BossSkillKind { Arc = 0, Circle = 1, Bombarding = 2, Trail = 3 };

template <>
struct EnumTable<BossKind> {
  static constexpr std::array<std::string_view, 3> names = {"Barbarian", "Viking", "Skeleton"};
};
template <>
struct EnumTable<BossMovementState> {
  static constexpr std::array<std::string_view, 5> names = {"moveToRandomTarget", "followTheCharacter", "charge",
                                                            "skill", "none"};
};
template <>
struct EnumTable<BossSkillKind> {
  static constexpr std::array<std::string_view, 4> names = {"Arc", "Circle", "Bombarding", "Trail"};
};

struct BossConfigSO : EnemyBaseSO {
  float maxMeleeAttackCount = 3;
  float walkingSpeed = 2;
  float walkingAnimSpeedNormalizer = 1;
  float deathAnimSpeedMultiplier = 1;
  float minMoveDistanceForRandomTarget = 3;
  float chargeSpeed = 12;
  float chargeAnimSpeedNormalizer = 0.1f;
  float comboAttackSpeed = 1;
  int comboAttackDamage = 20;
  float hitCountForCharge = 1;
  float chargePointDistanceToPlayer = 1;
  float minChargeDistance = 4;
  int agentPriorityForCharge = 0;
  float readyForChargeSpeedMultiplier = 1;
  std::string chargeIndicator = "BossChargeIndicator";
  std::vector<float> skillAnimMultiplier;
  std::vector<float> readyForSkillAnimSpeedMultiplier;
  engine::Vec3 weaponRotForCombo{0};
  engine::Vec3 weaponRotForDefaultAttack{0};
  engine::AnimationClip meleeAttackClip, readyForChargeClip, comboAttackClip, deathAnimClip;
  std::vector<engine::AnimationClip> skillAnimClips, readyForSkillAnimClip;
};

// A pattern as the asset lists it. Its editor events are lists of boss method names
// ("ExecuteSkill0", "StopSkill0") the builder hooks up.
struct MovementPatternData {
  BossMovementState bossMovementState = BossMovementState::none;
  float delayTime = 0;
  float patternTime = 0;
  bool isWalking = false;
  int skillIndex = 0;
  float posibility = 100;
  std::vector<std::string> onMovementPatternStarted, onMovementPatternFinished;
};

// One boss skill with its warning indicator: the numbers of its kind (unused ones keep
// their defaults) and the indicator's size on the ground.
struct BossSkillData {
  BossSkillKind kind = BossSkillKind::Arc;
  float indicatorTimeDeviation = 0;
  float animationTimeDeviation = 0;
  // Indicator: a disc (arc, circle, bombarding) or a lane (trail) of this size on the ground.
  engine::Vec2 indicatorSize{8, 8};
  engine::Vec3 indicatorOffset{0};
  // Arc and circle.
  float projectileSpawnRadius = 1;
  int sequencePulseAmount = 1;
  float intervalBetweenPulses = 0.5f;
  int projectileAmountPerPulse = 5;
  int projectileDamage = 10;
  float projectileSpawnHeight = 1;
  float projectileSpeed = 10;
  float projectileLifeTime = 5;
  // The arc projectile's burst.
  float burstProjectileAmount = 4;
  float burstProjectileSpeed = 10;
  float burstProjectileLifeTime = 5;
  // Bombarding.
  engine::Vec2 projectileAttackRange{1, 1};
  float intervalBetweenProjectileLaunch = 0.1f;
  float damageAreaLifeTime = 1;
  float areaDamageTickInterval = 0.1f;
  int areaDamagePerTick = 10;
  float areaRadius = 1.5f;
  // Trail.
  float cooldownBetweenDamage = 0.5f;
  float intervalBetweenProjectileSpawn = 0.1f;
};

struct BossLook {
  float scale = 1.8f;
  engine::Color bodyColor = engine::Color::White();
  engine::Color accentColor = engine::Color::White();
  engine::Color weaponColor = engine::Color::White();
  // Barbarian: a broad body with an axe; viking: horns and a round shield; skeleton: thin
  // pale limbs and a skull.
  BossKind kind = BossKind::Barbarian;
};

struct BossAsset {
  std::string name;  // the file name
  BossKind kind = BossKind::Barbarian;
  BossConfigSO config;
  BossLook look;
  MovementPatternData movementPatternOfIdle;
  std::vector<MovementPatternData> movementPatternsOfBossFight;
  std::vector<BossSkillData> bossSkills;
  bool isPatternSystemActive = true;
};

// Reads one boss asset; errors name the file and the field (std::runtime_error). Besides the
// fields' types it checks what the boss relies on: a non-empty fight list with a pattern
// that can pass its roll, skill patterns whose index is in the skill list, and skill clip
// and speed lists at least as long as the skill list.
BossAsset ParseBossAsset(std::string_view text, std::string_view file);

// The shipped boss assets by file name (assets/arena/bosses/<name>.json), each parsed once
// and kept for the process; nullptr when there is no such file.
const BossAsset* FindBossAsset(std::string_view name);
void LoadAllBossAssets();
