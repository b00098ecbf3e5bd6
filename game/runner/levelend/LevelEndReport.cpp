/*
 * Collects the level end's current state into one JSON object by looking up the player, the road,
 * the portal and the multiplier bar in the world. It only reads, and can be called at any stage of
 * a run.
 */
#include "game/runner/levelend/LevelEndReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/LevelEndPieces.h"
#include "game/runner/levelend/LevelEndRoad.h"
#include "game/runner/levelend/LevelEndSwordArea.h"
#include "game/runner/player/PlayerController.h"

// Without a player there is no world to search, so the result is an empty object.
nlohmann::json LevelEndReport() {
  nlohmann::json r = nlohmann::json::object();
  PlayerController* player = PlayerController::Peek();
  if (!player) return r;
  engine::World& world = player->world();
  int rows = 0, broken = 0;
  if (auto* road = world.FindObjectOfType<LevelEndRoadGenerator>()) {
    rows = static_cast<int>(road->generatedRoads.size());
    // Each broken block adds one, as true counts as 1; inactive blocks are included.
    for (auto* hex : road->GetComponentsInChildren<HexObstacle>(true)) broken += hex->IsBroken();
  }
  r["rows"] = rows;
  r["brokenBlocks"] = broken;
  r["portalOpen"] = world.FindObjectOfType<sword::portals::RunnerToHubPortal>() != nullptr;
  // The portal's jump target, once the swordman has jumped into one.
  const engine::Vec3 jump = player->currentJumpTarget;
  // A zero vector stands for no jump yet and is reported as null.
  r["portalJumpTarget"] = glm::length(jump) > 0 ? nlohmann::json::array({jump.x, jump.y, jump.z}) : nlohmann::json();
  if (auto* bar = world.FindObjectOfType<CollectableMultiplierBar>(true)) {
    r["barExits"] = bar->exitCount;
    r["barMultiplier"] = bar->barMultiplierValue;
  }
  return r;
}
