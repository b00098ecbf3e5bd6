#pragma once
// Bamboo in front of a gate: a grid (GateObstacleArea) of stacks (GateObstacle). Each hit
// on a stack takes away from its current health; when that falls to 0 or below the bottom
// piece is cut (at most one a hit), flies off as debris, the rest slide down, and the gate
// rises by the bamboo level's gateIncreaseAmount with no cap. Current health starts at 0,
// so every stack's first hit cuts. An offer claim rebuilds every stack at full height for
// the stored bamboo level (above level 0).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/combat/HitReport.h"
#include "game/combat/TargetContracts.h"
#include "game/data/CourseAssets.h"

class IncrementalGate;
class IOfferClaimSource;
class GateObstacle;

// The pointer beside a bamboo gate: left while all bamboo stands, right when all is cut.
class GateIndicator : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> indicatorPointer;

  void IndicatorMoveAnim(int bambooCount, int currentCount);
};

class GateObstacleArea : public engine::Component {
 public:
  std::vector<engine::Handle<GateObstacle>> obstacles;
  float xOffset = 1.1f, zOffset = 1.1f;
  IncrementalGate* myGate = nullptr;
  int totalBambooCount = 0;

  int CurrentPieceCount() const;
  void Start() override;
};

class GateObstacle : public engine::Component, public IDamageable, public combat::HitReporter {
 public:
  const BambooConfig* bambooConfig = nullptr;
  GateObstacleArea* gateObstacleArea = nullptr;
  float health = 10;
  std::vector<engine::Handle<engine::SceneObject>> obstacleParts;  // bottom first
  float spawnOffset = 0.5f;
  float currentHealth = 0;
  int bambooLevel = 0;
  int myHeight = 0;
  IOfferClaimSource* offerManager = nullptr;

  void TakeDamage(int damageAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override;
  // Builds height pieces of a bamboo level as children, bottom first.
  void BuildPieces(int level, int height);
  void Rebuild();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ThrowPiece(engine::SceneObject& piece);
  engine::Connection offerSubscription_;
};
