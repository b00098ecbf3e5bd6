#pragma once
// The hub's part of the game scene, installed after the runner's:
// - creates the hub driver, its named camera view, the hub environment beside the runner
//   road (switched on by the driver), the hub canvas (pointer, joystick, side buttons and
//   the hub currency bar), the black fade panel of the passes, and the blacksmith and hero
//   upgrade panels with their managers (InstallHubPanels);
// - copies the driver's currency switch into the currency manager (read on its creation);
// - binds the driver (also as the next-level button's IHubPass) and the hub canvas view.
#include "game/foundation/GamePart.h"

struct HubInstaller {
  static void Install(GamePart& scene);
};
