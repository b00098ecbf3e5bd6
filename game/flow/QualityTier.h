#pragma once
// The device's quality tier, picked from its memory and processor frequency.
#include <string>

namespace Managers {

struct QualityTier {
  float fixedDeltaTime;  // physics step
  int qualityLevel;
  std::string eventName;  // sent to the publisher's analytics
  int eventLevel;         // the level field of that event: memory or frequency
};

QualityTier PickQualityTier(int memoryMB, int cpuMHz, int ramConfigValue, int cpuFrequencyConfigValue);

}  // namespace Managers
