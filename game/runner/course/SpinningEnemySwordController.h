#pragma once
// The ring of swords a spinning road enemy carries: turned through the physics each fixed
// step by rotateSpeed x 100 degrees a second; at the enemy's death the ring falls as a
// dynamic body and comes to rest (kinematic, still) 3 s later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/SwordAssets.h"

class SpinningEnemySwordController : public engine::Component {
 public:
  const CollectableSwordContainerData* collectableSwordContainerData = nullptr;
  engine::Handle<engine::SceneObject> rotator;
  engine::Handle<engine::SceneObject> swordHolders;
  float rotateSpeed = 1;
  std::vector<int> swordLevels;
  std::vector<engine::Handle<engine::SceneObject>> swordHolderList;
  bool isRotateEnabled = false;
  engine::Handle<engine::Rigidbody> rb;

  void RotateEnabled(bool status) { isRotateEnabled = status; }
  void SetEnemySwords();
  void DropSwords();
  void DisableColliders();

  void Start() override;
  void FixedUpdate() override;
};
