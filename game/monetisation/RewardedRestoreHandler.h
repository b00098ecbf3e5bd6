#pragma once
// Remembers the rewards claimed on the runner's start screen that the next level load takes
// away again (auras, orbs, the double sword) and grants them again on the level load that
// follows a trip to the hub through the pass-to-hub button; the first touch of a run forgets
// them. A reward that is saved (an upgrade level) is never listed: replaying it would give
// it again for free.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/monetisation/MonetisationHost.h"

namespace AdIntegration {
class RewardedAdButtonBase;
}

class RewardedRestoreHandler : public engine::Component, public engine::di::Injectable {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  bool isPassedToHubFromHubButton = false;
  std::vector<engine::Handle<AdIntegration::RewardedAdButtonBase>> rewardsToRestore;

  // Only in the runner's start screen (play scene Runner, interface state Init), only a
  // reward the level load takes away; no duplicates.
  void AddRwToRestoreList(AdIntegration::RewardedAdButtonBase* button);
  // On every level load: replays the listed rewards once after a pass to the hub.
  void RestoreAllRewards();
  // On the first touch of a run.
  void ClearRwRestoreList() { rewardsToRestore.clear(); }

  void Awake() override;
};
