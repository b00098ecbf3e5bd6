// PlayerController's getters of its companion controllers: defined here, above the player,
// where the companions' types are known, so the player's folder never includes them.
#include "game/runner/progression/PlayerCompanions.h"

#include "game/runner/player/PlayerController.h"

PlayerUpgradeController* PlayerController::GetPlayerUpgradeController() const { return playerUpgradeController.get(); }
ClothesController* PlayerController::GetClothesController() const { return clothesController.get(); }
AuraController* PlayerController::GetAuraController() const { return auraController.get(); }
OrbitalOrbController* PlayerController::GetOrbitalOrbController() const { return orbitalOrbController.get(); }

IPlayerUpgrades* PlayerController::Upgrades() const { return playerUpgradeController.get(); }
IPlayerOutfits* PlayerController::Outfits() const { return clothesController.get(); }
IPlayerAuras* PlayerController::Auras() const { return auraController.get(); }
IPlayerOrbs* PlayerController::Orbs() const { return orbitalOrbController.get(); }
