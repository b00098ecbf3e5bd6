#pragma once
// The tour's part of the game scene, installed after the offers and the shop (it reads the
// hub, the arena and both of them):
// - the tour's manager on "OnboardingManager", wired to the hub driver, the forest gate, the
//   sell, hero and blacksmith areas' arrows, the hub panels, the endless-joystick hint, the
//   arena hero and its joystick panel, the joysticks (the hub's first) and the coin and spoils
//   of war assets;
// - its caption: a plate at the top of "OnboardingCanvas", over the hub and arena panels and
//   under the result panels, the shop and the offers; it takes no pointer events;
// - its camera views: one per hub spot it shows, looking down at it from the south, and
//   "OnboardingForestArenaBossCam", which looks at the boss of the battlefield being played.
#include "game/foundation/GamePart.h"

struct OnboardingInstaller {
  static void Install(GamePart& scene);
};
