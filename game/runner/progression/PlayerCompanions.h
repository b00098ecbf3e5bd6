#pragma once
// The runner player's companion controllers: stat upgrades, outfits, auras and orbs, as the
// folders above the player reach them through PlayerController's getters (defined in
// PlayerCompanions.cpp, where their types are known; the player's own code goes through
// their seams in RunnerSeams.h).
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/OrbitalOrbController.h"
#include "game/runner/progression/PlayerUpgradeController.h"
