#pragma once
// Remembers the rewards claimed on the runner's start screen and grants them again on the
// level load that follows a trip to the hub through the pass-to-hub button; the first touch
// of a run forgets them.
#include <vector>
#include "engine/di/Container.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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

  // Only in the runner's start screen (play scene Runner, interface state Init); no duplicates.
  void AddRwToRestoreList(AdIntegration::RewardedAdButtonBase* button);
  // On every level load: replays the listed rewards once after a pass to the hub.
  void RestoreAllRewards();
  // On the first touch of a run.
  void ClearRwRestoreList() { rewardsToRestore.clear(); }
};
