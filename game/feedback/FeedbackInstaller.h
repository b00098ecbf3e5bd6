#pragma once
// The feedback managers' part of the game scene: the sound, particle and haptic managers,
// each on its own object, bound in the container. The composition root installs it after
// every other part: the sound manager hears through the main camera the flow made, and the
// three stay behind the scene's parts (before the level's objects) in the frame's order.
#include "game/foundation/GamePart.h"

struct FeedbackInstaller {
  static void Install(GamePart& scene);
};
