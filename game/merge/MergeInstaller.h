#pragma once
// The merge panel's part of the game scene, installed after the arena's:
// - creates the merge system (board save lists, sword generator and its spawn targets, panel
//   manager), the merge button in the start screen's main-menu row and the merge panel on the
//   runner canvas: the ring around the swordman preview, the grid, the buy and auto-fill
//   buttons, the warning labels, the tutorial's hand and foregrounds, the sword offer panel;
// - binds the panel manager, also as the interface-state manager's IMergePanel, and the
//   catalogue and the built-in buy-progress block.
#include "game/foundation/GamePart.h"

struct MergeInstaller {
  static void Install(GamePart& scene);
};
