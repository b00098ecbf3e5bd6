#pragma once
// What a level-end row is made of: the hex block (counted down by the swords, standing ones
// win the level when the body touches them), its money and diamond pickups (Pickups.h, which
// the course drops too), the endless trigger, and the enemy rows with their enemies and
// proximity trigger.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/combat/HitReport.h"
#include "game/combat/TargetContracts.h"
#include "game/runner/contracts/PickupContracts.h"
#include "game/runner/course/Pickups.h"
#include "game/runner/player/RunnerSeams.h"

class ExplosiveObj;
namespace TarnwickPackages::HighScoreLevelEnding {
struct LevelEndRoadPartConfig;
}

namespace TarnwickPackages::HighScoreLevelEnding {

class HexObstacle : public engine::Component, public IDamageable, public ILevelEndTarget, public combat::HitReporter {
 public:
  int levelEndRowIndex = 0;
  int obstacleValue = 50;
  engine::Handle<engine::SceneObject> dropItem;
  engine::Handle<engine::SceneObject> dropItemPoint;
  engine::Handle<engine::SceneObject> damageFeedbackTarget;
  engine::Handle<ExplosiveObj> explosiveObj;
  engine::Handle<engine::ui::Text> obstacleValueText;
  engine::Handle<CollectableMoney> collectableMoney;
  engine::Handle<CollectableDiamond> collectableDiamond;
  engine::Handle<engine::Collider> hexCollider;
  int cachedObstacleValue = 0;

  void TakeDamage(int bulletHitAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override;
  void DecrementObstacleValue(int decrementAmountPerBullet);
  void SetObstacleValText(int setVal);
  void SetCurrencyType(bool giveDiamond);
  void SetCollectableMoneyAmount(int moneyAmount);
  void SetCollectableDiamondAmount(int diamondAmount);
  int GetLevelEndRowIndex() const override { return levelEndRowIndex; }
  bool IsHex() const override { return true; }
  bool IsBroken() const { return broken_; }

  void Awake() override;

 private:
  void Punch();
  void Break();
  engine::Vec3 initialScale_{1};
  engine::Vec3 dropItemInitialPos_{0};
  bool broken_ = false;
};

// Raises its event when the runner player enters; the row bound to it adds an endless row.
class EndlessRoadSpawnerTrigger : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> detectedObject;
  engine::Event<EndlessRoadSpawnerTrigger&> onTriggerEnter;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace TarnwickPackages::HighScoreLevelEnding

class LevelEndEnemy : public engine::Component, public IDamageable, public ILevelEndTarget, public combat::HitReporter {
 public:
  int levelEndRowIndex = 0;
  int health = 10;
  int moneyAmount = 0;
  int diamondAmount = 0;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SceneObject> healthBar;
  engine::Handle<engine::ui::Text> healthText;
  engine::Handle<engine::Collider> enemyCollider;
  engine::Handle<engine::SceneObject> model;
  bool isDead = false;
  bool IsDead() const { return isDead; }

  void TakeDamage(int damageAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override;
  void SetLevelEndRowIndex(int rowIndex) { levelEndRowIndex = rowIndex; }
  void ShowHealthBar();
  int GetLevelEndRowIndex() const override { return levelEndRowIndex; }
  bool IsHex() const override { return false; }

  void Start() override;

 private:
  engine::Vec3 initialScale_{1};
};

class LevelEndEnemyGroup : public engine::Component {
 public:
  int levelEndRowIndex = 0;
  std::vector<engine::Handle<LevelEndEnemy>> enemies;
  void SetEnemy(const TarnwickPackages::HighScoreLevelEnding::LevelEndRoadPartConfig& config, int rowIndex);
  void SetObstacleValuesByOrder(LevelEndEnemy& enemy,
                                const TarnwickPackages::HighScoreLevelEnding::LevelEndRoadPartConfig& config);
  void EnableHealthCanvas();
};

// Shows the group's health bars when the runner player comes near.
class EnemyTrigger : public engine::Component {
 public:
  engine::Handle<LevelEndEnemyGroup> enemyGroup;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

using TarnwickPackages::HighScoreLevelEnding::EndlessRoadSpawnerTrigger;
using TarnwickPackages::HighScoreLevelEnding::HexObstacle;
