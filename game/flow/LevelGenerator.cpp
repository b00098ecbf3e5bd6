/*
 * Swaps the level on show: the old children of the parent are destroyed, then the new template is
 * instantiated under that same parent.
 */
#include "game/flow/LevelGenerator.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/WideRoadLevelHelper.h"

engine::SceneObject* LevelGenerator::GetLevelContainerTr() {
  // Created on first use, so callers need no set-up order.
  if (!levelParent) levelParent = world().CreateObject("LevelParent", &gameObject());
  return levelParent.get();
}

void LevelGenerator::ClearPreviousLevelObjects() {
  engine::SceneObject* parent = GetLevelContainerTr();
  for (auto& child : parent->children()) world().Destroy(child.get());
}

void LevelGenerator::GenerateLevel(const GameLevelData& level) {
  ClearPreviousLevelObjects();
  engine::SceneObject* root =
      engine::Templates::Instantiate(world(), level.levelPrefab, GetLevelContainerTr());
  if (root) {
    // Only a helper on the root itself counts; a missing root or helper ends in the yellow log
    // line.
    if (auto* helper = root->GetComponent<WideRoadLevelHelper>()) {
      currentLevelHelper = helper;
      return;
    }
  }
  LogHelper::Log("Add a WideRoadLevelHelper to loaded level root parent!", engine::Color::Yellow());
}
