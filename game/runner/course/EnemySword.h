#pragma once
// The sword model a road fighter carries: the highest collectable-sword level (up to the
// stored "collectableSwordLevel") whose remote minimum damage the dropped sword reaches.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/SwordAssets.h"

class EnemySword : public engine::Component {
 public:
  const CollectableSwordContainerData* collectableSwordContainerData = nullptr;
  int currentLevel = -1;  // the level shown, -1 for none
  engine::Handle<engine::SceneObject> collectableSwordMesh;

  void GenerateEnemySword(int swordDamage);
};
