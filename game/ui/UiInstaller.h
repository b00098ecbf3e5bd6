#pragma once
// The interface kit's part of the game scene, installed after the flow's:
// - creates the debug log switch and the runner canvas with the views of the interface
//   kit: the always-on top bar (level number, damage and best-score texts, the no-ads and
//   settings buttons), the runner currency bar, the start screen with its main-menu row
//   (the merge and shop parts put their buttons into it) and the sword progress bar;
// - wires the interface-state manager's texts and buttons.
// Later parts find the canvas and the start screen through the view manager.
#include "game/foundation/GamePart.h"

struct UiInstaller {
  static void Install(GamePart& scene);
};
