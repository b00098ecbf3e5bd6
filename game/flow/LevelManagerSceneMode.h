#pragma once
// Scene level mode: level n is the scene with build index n + 2.
#include "game/flow/LevelManager.h"

namespace Managers {

class LevelManagerSceneMode : public LevelManager {
 public:
  static constexpr int nonLevelSceneCount = 2;
  // Scenes in the build, counted by the game's boot (start, loading, game, levels...).
  static int& SceneCountInBuild();

  void SetMaxLevelCount() override { maxLevelCount = SceneCountInBuild() - nonLevelSceneCount; }
  void LoadLevel() override;
};

}  // namespace Managers
