#pragma once
// The small central managers of the hero's arena stats, one percentage each, set by the
// passive skills (0 until their skill opens, 0 again when it resets):
// - CentralHpLifeStealManager: the share of a sword hit that heals the hero, and the
//   life-steal skill whose effect shows on a steal;
// - CentralSkillAreaManager: skills' radii x (100 + p) / 100;
// - CentralSkillSpeedManager: skills' speeds x (100 + p) / 100;
// - CentralMoveSpeedManager: the movement skill's percentage, handed to the hero's movement,
//   whose speed is ArenaHeroSpeed: the paid boosts (IArenaHero::IncreaseMovementSpeedWithValue)
//   are a term of their own that the percentage never touches.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/arena/ArenaContracts.h"

namespace SkillSystem {

class HpLifeStealUpgradeSkill;

class CentralHpLifeStealManager : public engine::Component {
 public:
  engine::Handle<HpLifeStealUpgradeSkill> hpLifeStealUpgradeSkill;
  int currentPowerUpPercentage = 0;

  void SetPowerUpPercentage(int percentage, HpLifeStealUpgradeSkill* skill);
  // Shows the skill's effect (when there is a skill), then damage x p / 100, truncated.
  int CalculateStealHealthAmount(int damage);
};

class CentralSkillAreaManager : public engine::Component {
 public:
  int currentPowerUpPercentage = 0;
  void SetPowerUpPercentage(int percentage) { currentPowerUpPercentage = percentage; }
  float CalculateRadius(float radius) const {
    return (100.0f + static_cast<float>(currentPowerUpPercentage)) * radius / 100.0f;
  }
};

class CentralSkillSpeedManager : public engine::Component {
 public:
  int currentPowerUpPercentage = 0;
  void SetPowerUpPercentage(int percentage) { currentPowerUpPercentage = percentage; }
  float CalculateSpeed(float speed) const {
    return (100.0f + static_cast<float>(currentPowerUpPercentage)) / 100.0f * speed;
  }
};

class CentralMoveSpeedManager : public engine::Component, public engine::di::Injectable {
 public:
  IArenaHeroMovement* arenaCharacterMovementController = nullptr;
  int currentPowerUpPercentage = 0;

  void SetPowerUpPercentage(int percentage);

  void Inject(engine::di::Injector& in) override { in.OptionalField(arenaCharacterMovementController); }
};

}  // namespace SkillSystem
