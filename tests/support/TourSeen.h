#pragma once
// A player who has already been through the first-time tour: every step saved as completed, as
// the tour saves them. Tests that play the arena or the hub as such a player seed it, so the
// tour's camera moves and stick locks stay out of what they measure.
#include <string>

#include "engine/store/KeyedStore.h"

namespace testing_support {

inline void SaveTourSeen(engine::KeyedStore& store) {
  for (const char* step : {"EnteredArenaFirstTime", "FirstEnemiesKilledState", "ShowHubSellArea", "ShowHeroUpgradeArea",
                           "ShowRestOfTheHubState", "ShowSecondArenaState"})
    store.SaveInt(std::string("OnboardingManager_") + step, 1);
}

}  // namespace testing_support
