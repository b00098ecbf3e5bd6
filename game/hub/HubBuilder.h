#pragma once
// The hub's world, built from its layout file (assets/hub/HubLayout.json): a list of objects,
// each a template name at a place (local to the hub's origin, metres), an optional yaw and
// the template's fields. Templates: HubGround (the walkable surface and its self-baker),
// HubPath, HubCharacterStart, RunwayPad, LootSellArea, DiamondSellArea, BlackSmithArea,
// HeroUpgradeArea, ArenaGate (arenaType, gateClass, alwaysActivated, prevBattlefield: the
// title of the battlefield whose boss opens it), Fountain, Tree, Rock, Fence. Everything
// that blocks walking carries a navigation obstacle marker.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"

class HubManager;
class HubUIManager;
class HubCharacterController;
class HubCurrencyTransferHandler;
class HubInteractionAreaBase;
class WaitForActionHubArea;
class ArenaGateBase;
namespace CurrencySystem {
class CurrencyManager;
}

struct HubBuild {
  engine::SceneObject* root = nullptr;  // the hub environment
  engine::SceneObject* characterStart = nullptr;
  std::vector<HubInteractionAreaBase*> areas;
  std::vector<WaitForActionHubArea*> pads;
  std::vector<ArenaGateBase*> gates;
};

struct HubBuildRefs {
  HubManager* hub = nullptr;
  HubUIManager* ui = nullptr;
  HubCharacterController* character = nullptr;
  HubCurrencyTransferHandler* transfer = nullptr;
  CurrencySystem::CurrencyManager* currencies = nullptr;
};

// The shipped layout's path.
std::string HubLayoutPath();
// Builds the layout under a new inactive root "HubEnvironment" at the layout's origin. A file
// that does not read logs its fault and gives an empty hub (ground only).
HubBuild BuildHubLayout(engine::World& world, const std::string& path, const HubBuildRefs& refs);
