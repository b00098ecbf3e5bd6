#pragma once
// The clock of the current world, read the way game code reads it.
#include <cstdint>

namespace engine {

struct Clock {
  double time = 0;          // scaled game seconds
  double unscaledTime = 0;  // real seconds of stepped frames
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float fixedAccumulator = 0;
  std::int64_t frameCount = 0;
  double sceneLoadTime = 0;  // scaled time at which the active scene was loaded
  bool inFixedStep = false;
};

class Time {
 public:
  static float time();
  static float deltaTime();  // fixedDeltaTime while fixed steps run
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float fixedTime();
  static std::int64_t frameCount();
  static float realtimeSinceStartup();
  // Scaled seconds since the active scene was loaded.
  static float timeSinceLevelLoad();
};

}  // namespace engine
