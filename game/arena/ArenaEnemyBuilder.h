#pragma once
// Arena enemies as battlefield data places them. A battlefield lists its enemies as
// placements; the arena's battlefield builder makes one enemy root per battlefield and one
// enemy object under it per placement. Objects are made as any scene object: injection and
// their first frame follow the world's usual order.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/foundation/GamePart.h"

namespace engine {
class SceneObject;
}
class ArenaEnemy;
class ArenaEnemyController;

struct ArenaEnemyPlacement {
  std::string enemyAsset;  // name of an asset under assets/arena/enemies/ ("Barbarian_Lv0")
  engine::Vec3 position{0};
  float yawDegrees = 0;
  bool isPatrolable = false;
  engine::Vec3 patrolBegin{0}, patrolEnd{0};
  bool startAttackingAfterTakeDamage = false;
  int walkingAnimIndex = 0;
  int idleAnimIndex = 0;
  bool setRandomIdleAnim = true;
  float patrolSpeed = 1.5f;
  float patrolLoopStepDelay = 1.f;
};

// Throws std::runtime_error naming the field that is missing or of the wrong type.
ArenaEnemyPlacement ReadArenaEnemyPlacement(const nlohmann::json& placement);

// The battlefield's enemy registry, on a new child "Enemies" of battlefieldRoot.
ArenaEnemyController& BuildArenaEnemyRoot(GamePart& scene, engine::SceneObject& battlefieldRoot);

// One enemy under the root; an unknown asset name throws std::runtime_error naming it.
ArenaEnemy& BuildArenaEnemy(GamePart& scene, ArenaEnemyController& root, const ArenaEnemyPlacement& placement);

// Declares ArenaEnemyKilledEvent on the scene's signal bus and loads the enemy assets.
void InstallArenaEnemies(GamePart& scene);
