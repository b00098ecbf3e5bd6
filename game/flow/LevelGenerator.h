/*
 * Other code reaches the built level through currentLevelHelper, which GenerateLevel sets once the
 * new root is found to carry a helper; levelParent is created on demand.
 */
#pragma once
// Builds the current level's template under the level parent.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/data/LevelAssets.h"
#include "game/foundation/Singleton.h"

class WideRoadLevelHelper;

class LevelGenerator : public Singleton<LevelGenerator> {
 public:
  engine::Handle<engine::SceneObject> levelParent;
  engine::Handle<WideRoadLevelHelper> currentLevelHelper;

  void GenerateLevel(const GameLevelData& level);
  void ClearPreviousLevelObjects();
  engine::SceneObject* GetLevelContainerTr();
};
