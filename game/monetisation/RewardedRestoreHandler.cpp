/*
 * Grants listed runner rewards again after a level load. Claims reach the list through
 * RewardedAdButtonBase::HandleResult; the level-loaded event replays it when
 * isPassedToHubFromHubButton is set, and the game-started event empties it.
 */
#include "game/monetisation/RewardedRestoreHandler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/LogHelper.h"
#include "game/monetisation/RewardedAdButtonBase.h"
#include "game/runner/player/SwerveTouchController.h"

void RewardedRestoreHandler::Awake() {
  // Listening through Listen: both listeners end with this component.
  if (auto* levels = Managers::LevelManager::Find()) Listen(levels->OnLevelLoaded, [this] { RestoreAllRewards(); });
  if (auto* swerve = SwerveTouchController::Find()) Listen(swerve->OnGameIsStarted, [this] { ClearRwRestoreList(); });
}

void RewardedRestoreHandler::AddRwToRestoreList(AdIntegration::RewardedAdButtonBase* button) {
  if (!button || !button->rewardLostOnLevelLoad) return;
  if (IMonetisationHost::Or(host).CurrentPlaySceneType() != PlaySceneType::Runner ||
      !IMonetisationHost::Or(host).IsUIStateInit())
    return;
  auto listed = std::find_if(rewardsToRestore.begin(), rewardsToRestore.end(),
                             [button](const auto& h) { return h.get() == button; });
  if (listed == rewardsToRestore.end()) rewardsToRestore.emplace_back(button);
}

void RewardedRestoreHandler::RestoreAllRewards() {
  if (!isPassedToHubFromHubButton) return;
  // Walks a copy, because a reward run here could change rewardsToRestore and break the iteration.
  // OnRewardedFinished is called directly rather than through HandleResult, so the base's counting
  // and tracking do not run a second time.
  for (const auto& handle : std::vector(rewardsToRestore)) {
    AdIntegration::RewardedAdButtonBase* button = handle.get();
    if (!button) continue;
    try {  // one reward that cannot be granted again does not keep the others back
      button->OnRewardedFinished();
    } catch (const std::exception& e) {
      engine::Log::Error("Restoring " + button->rwID + ": " + e.what());
    }
  }
  LogHelper::Log("All lost rewards has been restored!", engine::Color::Green());
  // Cleared after the loop, so one trip gives one replay; the list itself stays until
  // ClearRwRestoreList.
  isPassedToHubFromHubButton = false;
}
