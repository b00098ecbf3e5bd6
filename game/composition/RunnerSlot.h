#pragma once
// The runner's part of the game scene, installed right after the interface kit's. Until the
// runner's own installer lands in game/runner/ and takes this slot, it holds what of the
// runner the scene has so far: the upgrade views of the start screen and the end panels
// (the win panel with the next-level button, the lost panel with the retry button).
#include "game/foundation/GamePart.h"

struct RunnerSlot {
  static void Install(GamePart& scene);
};
