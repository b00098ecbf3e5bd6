/*
 * Runs the base load step first, then loads the scene at the calculated index plus
 * nonLevelSceneCount, then raises OnLevelLoaded, so index 0 loads scene 2.
 */
#include "game/flow/LevelManagerSceneMode.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Managers {

int& LevelManagerSceneMode::SceneCountInBuild() {
  static int count = 3;
  return count;
}

void LevelManagerSceneMode::LoadLevel() {
  LevelManager::LoadLevel();
  world().LoadScene(CalculatedCurrentLevelIndex() + nonLevelSceneCount);
  OnLevelLoaded.Invoke();
  engine::Log::Info("Level Loaded Successfully from Scene Mode ! ");
}

}  // namespace Managers
