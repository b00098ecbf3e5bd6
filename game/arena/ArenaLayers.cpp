/*
 * Gives the arena hero and its swords named layers and turns off collisions between the two.
 */
#include "game/arena/ArenaLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

void ArenaLayers::Register() {
  engine::LayerMask::SetLayerName(kArenaHero, "ArenaHero");
  engine::LayerMask::SetLayerName(kArenaSword, "ArenaSword");
  engine::Physics::IgnoreLayerCollision(kArenaHero, kArenaSword, true);
}
