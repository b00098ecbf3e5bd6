#pragma once
// Happenings that cross subsystems, fired on the scene's signal bus. Every one may have
// no subscriber at all (ShowIAPPopupEvent has none in the game).
#include "game/foundation/ArenaType.h"
#include "game/foundation/IAPItemType.h"

namespace sword::events {

// The player has entered the hub.
struct EnteredHubEvent {};
// The hub has passed the player to the runner.
struct EnteredRunnerEvent {};
// The hub has passed the player into the arena of this map.
struct EnteredArenaEvent {
  ::ArenaType ArenaType = ::ArenaType::Forest;
};
struct ArenaEnemyKilledEvent {};
// The bundle pop-up trigger found a bundle due.
struct ShowIAPPopupEvent {
  IAPItemType iapItemType = IAPItemType::Bundle1;
};

}  // namespace sword::events
