/*
 * Reads and sets the current world's clock, or a shared fallback while there is no world. Times
 * are kept as double and narrowed to float only on return.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
Clock& C() {
  static Clock fallback;
  World* w = World::Current();
  return w ? w->clock() : fallback;
}
}  // namespace

float Time::time() { return static_cast<float>(C().time); }
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::timeScale() { return C().timeScale; }
// Negative scales become 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) { C().fixedDeltaTime = step; }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
std::int64_t Time::frameCount() { return C().frameCount; }
// Subtracted as doubles first: near 100000 seconds, floats lie about 0.008 apart, too coarse for
// short differences.
float Time::timeSinceLevelLoad() { return static_cast<float>(C().time - C().sceneLoadTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }

}  // namespace engine
