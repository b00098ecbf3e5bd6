#pragma once
// The offers', shop's and ads' part of the game scene, installed last of the folders:
// - creates the ad manager on its own object (it survives scene loads, so it must not
//   take the others with it), the shop, the bundle pop-up trigger and the offer queue, the
//   next-level hook of the shop and the pop-up trigger, the shop button in the start
//   screen's main-menu row, the rewarded power-up button views and the shop panel;
// - binds the game's host of what these read from the rest of the game, the ad manager in
//   charge as IAdService and the shop as IShopService.
#include "game/foundation/GamePart.h"

struct MonetisationInstaller {
  static void Install(GamePart& scene);
};
