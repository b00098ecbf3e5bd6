#pragma once
// The game flow's part of the game scene, installed after the foundation's:
// - creates the two level managers, each on its own object (they survive scene loads, so
//   they must not take a shared object with them); the "Managers" object with the
//   currency, view, interface-state and statistics managers, the device class and the
//   store review (plain scene managers: a reload replaces them); the game manager on its
//   own object; the level generator; the main camera with its brain, the camera rig with
//   the runner's named views, and the light; last, the asset-mode level set-up, so the
//   first level load (and with it the second remote batch) comes before the first frame
//   of every part installed later;
// - binds every manager it makes, the level manager's counter for analytics, the tickets
//   the storage facade reads and the camera rig;
// - hooks the game manager onto the play statistics' launch counts and the analytics
//   facade onto the play-scene cycle's events.
#include "game/foundation/GamePart.h"

struct FlowInstaller {
  static void Install(GamePart& scene);
};
