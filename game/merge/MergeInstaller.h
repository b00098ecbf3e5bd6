#pragma once
// The merge panel's part of the game scene, installed after the arena's:
// - creates the merge system (board save lists, sword generator, panel manager), the merge
//   button in the start screen's main-menu row and the merge panel on the runner canvas;
// - binds the panel manager, also as the interface-state manager's IMergePanel.
#include "game/foundation/GamePart.h"

struct MergeInstaller {
  static void Install(GamePart& scene);
};
