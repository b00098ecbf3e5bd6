#pragma once
// The arena's part of the game scene, installed after the hub's:
// - the battlefield root at the world's origin (battlefields are laid out from Z = 0 along +Z),
//   switched off until the hub driver passes the player in, with the hero's start marker, the
//   three start gates (one per arena type) and the marker battlefields are made under;
// - the arena hero (switched off until a visit), its named camera views, the heads-up panels,
//   the enemies' part, the result panels and the loot;
// - the ArenaController, bound as itself, as IArenaBattle and as the hub's IArenaLevelSetup;
//   the hero as itself and as IArenaHero; the movement controller as itself, as
//   IArenaHeroMovement (the movement skill) and as IBossAreaClamp (the boss area).
#include "game/foundation/GamePart.h"

struct ArenaInstaller {
  static void Install(GamePart& scene);
};
