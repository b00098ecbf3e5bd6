#include "game/monetisation/RewardedRestoreHandler.h"

#include <algorithm>

#include "game/foundation/LogHelper.h"
#include "game/monetisation/RewardedAdButtonBase.h"

void RewardedRestoreHandler::AddRwToRestoreList(AdIntegration::RewardedAdButtonBase* button) {
  if (!button) return;
  if (IMonetisationHost::Or(host).CurrentPlaySceneType() != PlaySceneType::Runner ||
      !IMonetisationHost::Or(host).IsUIStateInit())
    return;
  auto listed = std::find_if(rewardsToRestore.begin(), rewardsToRestore.end(),
                             [button](const auto& h) { return h.get() == button; });
  if (listed == rewardsToRestore.end()) rewardsToRestore.emplace_back(button);
}

void RewardedRestoreHandler::RestoreAllRewards() {
  if (!isPassedToHubFromHubButton) return;
  for (const auto& handle : std::vector(rewardsToRestore))
    if (AdIntegration::RewardedAdButtonBase* button = handle.get()) button->OnRewardedFinished();
  LogHelper::Log("All lost rewards has been restored!", engine::Color::Green());
  isPassedToHubFromHubButton = false;
}
