#pragma once
// The runner progression's part of the scene: the outfits on the swordman's joints, the aura
// and orb templates, the orbs' root object, the upgrade manager with its four buttons on the
// start panel, the evolution bar and the stats view.
#include <string>
#include <vector>

#include "engine/core/World.h"

struct GamePart;
class AuraController;
class Clothes;
class ClothesController;
class OrbitalOrbController;
class PlayerController;

namespace progression {

// Start-panel object names an --input script clicks.
inline constexpr const char* kLengthButton = "LengthUpgradeButton";
inline constexpr const char* kEvolveButton = "EvolveUpgradeButton";
inline constexpr const char* kRotateSpeedButton = "RotateSpeedUpgradeButton";
inline constexpr const char* kIncomeButton = "IncomeUpgradeButton";

// Registers the aura effects and the orb model (idempotent).
void RegisterTemplates();
// One outfit per shipped outfit config, dressed from its look, under the model's joints (the
// model's own primitives go); the auras take their configs and appear around the body.
void SetUpCompanions(engine::World& world, engine::SceneObject& body, engine::SceneObject& model,
                     ClothesController& clothes, AuraController& auras);
// The shipped outfits dressed on a swordman model (its own primitives go): one inactive
// object per outfit under the model, named prefix + the outfit's name, carrying its Clothes.
std::vector<Clothes*> DressOutfits(engine::World& world, engine::SceneObject& model, const std::string& prefix);
// The orbs' root under the body (inactive until a gate or offer enables it).
OrbitalOrbController* BuildOrbs(engine::World& world, engine::SceneObject& body);
// The upgrade manager and buttons, the bar and the stats view; wires the player's companions.
void Install(GamePart& scene, PlayerController& player);

}  // namespace progression
