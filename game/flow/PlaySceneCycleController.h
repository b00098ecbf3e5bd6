#pragma once
// Whether a won runner level leads to another runner level or to the hub: counts
// consecutive entries per play scene (one shared instance, bound by the installer).
#include <functional>
#include <map>
#include <string>

#include "game/flow/PlaySceneType.h"

class PlaySceneCycleController {
 public:
  std::map<PlaySceneType, int> subsequentPlaySceneEnterCounts;
  int runnerCycleTriggerCount = 2;
  int runnerCycleLimit = 5;

  // Where the cycle events go (the analytics facade once the game is up).
  static std::function<void(const std::string& eventName)>& TrackEvent();

  void RegisterPlaySceneChange(PlaySceneType type);
  int GetSubsequentPlaySceneEnterCount(PlaySceneType type) const;
  void ResetSubsequentPlaySceneEnterCount(PlaySceneType type);
  bool ShouldRunnerCycleStart() const;
  bool IsRunnercycleLimitReached() const;
  PlaySceneType GetNextPlaySceneType() const;
};
