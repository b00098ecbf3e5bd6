#pragma once
// The data assets of arena enemies: EnemyBaseSO (shared with the bosses) and EnemyConfigSO,
// one file per enemy kind and level under assets/arena/enemies/. Clips are whole animation
// clips (name, length, loop, events): the attack clip carries the strike ("InflictDamage")
// and its end ("HitAnimEnabled", false) as events at their clip times.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "game/arena/ArenaLoot.h"
#include "game/foundation/EnumTable.h"

// Their value names are the keys into remote configuration.
enum class EnemyType { Barbarian = 0, viking = 1, skeleton = 2 };
enum class EnemyLevel { Lv0 = 0, Lv1 = 1, Lv2 = 2, Lv3 = 3, Lv4 = 4, Lv5 = 5 };

template <>
struct EnumTable<EnemyType> {
  static constexpr std::array<std::string_view, 3> names = {"Barbarian", "viking", "skeleton"};
};
template <>
struct EnumTable<EnemyLevel> {
  static constexpr std::array<std::string_view, 6> names = {"Lv0", "Lv1", "Lv2", "Lv3", "Lv4", "Lv5"};
};

struct IdleAnim {
  engine::AnimationClip idleAnimClip;
  float idleAnimSpeedMultiplier = 1;
};

struct WalkingAnim {
  engine::AnimationClip walkingAnimClip;
  float walkingAnimSpeedNormalizer = 1;
};

struct EnemyBaseSO {
  int health = 100;
  float initialMoveSpeed = 3;
  float angularSpeed = 5;
  float navMeshObstacleRadius = 0.5f;
  float freezeTimeForRevive = 2;
  int damage = 10;
  float attackSpeed = 1;
  float hitDistance = 1.5f;
  bool isEnemyHaveLoot = true;
  float lootDropRadius = 1;
  float lootDropTargetRandomRangeGap = 0.5f;
  std::vector<EnemyLoot> enemyLootList;  // rows name their loot "Diamond", "Exp" or "SpoilsOfWar"
  bool isEnemyHaveWeapon = false;
  std::string weapon;  // weapon look by name (empty: none)
  engine::Vec3 weaponIdleRot{0};
  engine::Vec3 weaponAttackRot{0};
  float runAnimSpeedNormalizer = 1;
  float pushBackAnimForce = 1;
  float pushBackAnimTime = 0.2f;
  float pushBackAnimForceMultiplierForRevive = 1;
  float pushBackAnimTimeMultiplierForRevive = 1;
};

struct EnemyConfigSO : EnemyBaseSO {
  std::string name;  // the asset's file name
  float attackEnabledDistance = 8;
  std::vector<IdleAnim> idleAnims;
  engine::AnimationClip runAnimClip;
  engine::AnimationClip attackAnimClip;
  std::vector<WalkingAnim> walkingAnims;
  EnemyType enemyType = EnemyType::Barbarian;
  EnemyLevel enemyLevel = EnemyLevel::Lv0;

  // 0 gives the first entry, an index below 0 or past the list a random one. An empty list
  // gives an entry with an empty clip (the slot keeps the controller's own clip).
  WalkingAnim GetWalkingAnim(int animIndex) const;
  IdleAnim GetIdleAnim(int animIndex) const;
  IdleAnim GetRandomIdleAnim() const;
};

// Reads one enemy asset; errors name the file and the field (std::runtime_error).
EnemyConfigSO ParseEnemyConfig(std::string_view text, std::string_view file);

// The shipped enemy assets by file name (assets/arena/enemies/<name>.json), each parsed once
// and kept for the process; nullptr when there is no such file.
const EnemyConfigSO* FindEnemyConfig(std::string_view name);
// Every shipped enemy asset, so a malformed one fails at start-up.
void LoadAllEnemyConfigs();
