#pragma once
// The arena's part of the game scene, installed after the hub's:
// - creates the arena's named camera views and the battlefield beside the runner road,
//   switched off until the hub driver passes the player in;
// - hands the battlefield to the hub driver.
#include "game/foundation/GamePart.h"

struct ArenaInstaller {
  static void Install(GamePart& scene);
};
