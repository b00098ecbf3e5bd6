#pragma once
// Whether a won runner level leads to another runner level or to the hub: counts
// consecutive entries per play scene (one shared instance, bound by the installer).
#include <map>
#include <string>

#include "engine/core/Event.h"

#include "game/foundation/PlaySceneType.h"

class PlaySceneCycleController {
 public:
  std::map<PlaySceneType, int> subsequentPlaySceneEnterCounts;
  int runnerCycleTriggerCount = 2;
  int runnerCycleLimit = 5;

  // The cycle's analytics events by name (the flow's part of the scene sends them on).
  mutable engine::Event<const std::string&> onTrackEvent;

  void RegisterPlaySceneChange(PlaySceneType type);
  int GetSubsequentPlaySceneEnterCount(PlaySceneType type) const;
  void ResetSubsequentPlaySceneEnterCount(PlaySceneType type);
  bool ShouldRunnerCycleStart() const;
  bool IsRunnercycleLimitReached() const;
  PlaySceneType GetNextPlaySceneType() const;
};
