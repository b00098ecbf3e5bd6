/*
 * Counts entries per play scene and derives from the runner count where the player goes next.
 * RegisterPlaySceneChange must run on each scene entry, since the queries only read the counts it
 * keeps.
 */
#include "game/foundation/PlaySceneCycleController.h"

void PlaySceneCycleController::RegisterPlaySceneChange(PlaySceneType type) {
  int& count = subsequentPlaySceneEnterCounts[type];  // created with 0 when missing
  // Entering the runner at the limit starts a new cycle: with a limit of 5, the sixth entry in a
  // row sets the count to 1.
  if (type == PlaySceneType::Runner && count == runnerCycleLimit) count = 0;
  count += 1;
  ResetSubsequentPlaySceneEnterCount(type);
}

int PlaySceneCycleController::GetSubsequentPlaySceneEnterCount(PlaySceneType type) const {
  auto it = subsequentPlaySceneEnterCounts.find(type);
  return it == subsequentPlaySceneEnterCounts.end() ? 0 : it->second;
}

void PlaySceneCycleController::ResetSubsequentPlaySceneEnterCount(PlaySceneType type) {
  // Runner and arena clear each other's count; entering the hub clears neither, so a hub visit
  // does not break a runner streak.
  if (type == PlaySceneType::Runner) subsequentPlaySceneEnterCounts[PlaySceneType::Arena] = 0;
  if (type == PlaySceneType::Arena) subsequentPlaySceneEnterCounts[PlaySceneType::Runner] = 0;
}

bool PlaySceneCycleController::ShouldRunnerCycleStart() const {
  return GetSubsequentPlaySceneEnterCount(PlaySceneType::Runner) >= runnerCycleTriggerCount;
}

bool PlaySceneCycleController::IsRunnercycleLimitReached() const {
  return GetSubsequentPlaySceneEnterCount(PlaySceneType::Runner) == runnerCycleLimit;
}

// Raises a tracking event on the two cycle outcomes, so calling it just to peek also reports. With
// the defaults, counts 0 and 1 give the hub, 2 to 4 the runner and 5 the hub.
PlaySceneType PlaySceneCycleController::GetNextPlaySceneType() const {
  int runner = GetSubsequentPlaySceneEnterCount(PlaySceneType::Runner);
  auto track = [this](const char* name) { onTrackEvent.Invoke(name); };
  // Tested before the trigger count, because a count at the limit normally passes that test as
  // well.
  if (runner == runnerCycleLimit) {
    track("runner_cycle_limit_reached_spawn_on_hub");
    return PlaySceneType::Hub;
  }
  if (runner < runnerCycleTriggerCount) return PlaySceneType::Hub;
  track("runner_cycle_spawn_on_runner");
  return PlaySceneType::Runner;
}
