#pragma once
// The money and diamond pickups: paid into the currencies when the body collects them. The
// level end's rows carry them, and the course drops money from what it breaks (a course
// pickup collects itself as the player passes it).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/runner/contracts/PickupContracts.h"

namespace TarnwickPackages::HighScoreLevelEnding {

class CollectableMoney : public engine::Component, public ICollectable {
 public:
  int moneyAmount = 0;
  bool isLevelEnd = true;  // false: collects itself as the player passes it
  void OnCollected() override;
  void Update() override;
};

class CollectableDiamond : public engine::Component, public ICollectable {
 public:
  int diamondAmount = 0;
  engine::Handle<engine::SceneObject> diamondModelTr;
  void OnCollected() override;
  void Awake() override;
  void Start() override;

 private:
  engine::Vec3 initialEuler_{0};
};

}  // namespace TarnwickPackages::HighScoreLevelEnding

using TarnwickPackages::HighScoreLevelEnding::CollectableDiamond;
using TarnwickPackages::HighScoreLevelEnding::CollectableMoney;
