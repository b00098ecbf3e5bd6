#pragma once
// The runner player's companion controllers: stat upgrades, outfits, auras and orbs. They
// live in game/runner/progression/; this header stays the one the rest of the game includes.
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/OrbitalOrbController.h"
#include "game/runner/progression/PlayerUpgradeController.h"
