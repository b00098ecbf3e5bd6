#pragma once
// The hub's part of the game scene, installed after the runner's:
// - creates the hub driver, the hub's panel manager, the hub canvas (pointer view on the
//   canvas itself, joystick, side buttons with the shop button, the runway button and the
//   hub currency bar), the black fade panel of the passes, and the blacksmith and hero
//   upgrade panels with their managers (InstallHubPanels);
// - builds the hub's world from assets/hub/HubLayout.json beside the runner road (switched
//   on by the driver): ground and walkable surface, areas, gates with their pads, the runway
//   pad, the character on the surface and the camera "HubCam" following it;
// - copies the driver's currency switch into the currency manager (read on its creation) and
//   binds the driver as the switch the manager asks later;
// - binds the driver (also as the next-level button's IHubPass and the runner's IRunnerHub),
//   the panel manager, the upgrade managers, the hub canvas view, the character as the
//   panels' IHubCharacterPanelHooks and the highlight handler as IArenaSwordHighlights.
#include "game/foundation/GamePart.h"

struct HubInstaller {
  static void Install(GamePart& scene);
};
