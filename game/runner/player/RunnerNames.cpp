#include "game/runner/player/RunnerNames.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/core/World.h"
#include "game/flow/LevelManager.h"

namespace {
// Once per world: the collision matrix belongs to each world's physics.
struct RunnerLayerSetup {
  explicit RunnerLayerSetup(engine::World&) {
    engine::LayerMask::SetLayerName(RunnerLayers::kPlayer, RunnerLayers::PLAYER);
    engine::LayerMask::SetLayerName(RunnerLayers::kCollectedSword, RunnerLayers::COLLECTED_SWORD);
    // Held swords pass through each other: only what lies on the road grows from their hits.
    engine::Physics::IgnoreLayerCollision(RunnerLayers::kCollectedSword, RunnerLayers::kCollectedSword);
  }
};
}  // namespace

void RunnerLayers::Register() {
  if (engine::World* world = engine::World::Current()) world->Service<RunnerLayerSetup>();
}

int RunnerLayers::Player() { return kPlayer; }

int RunnerLayers::CollectedSword() { return kCollectedSword; }

int RunnerLevelCounter() {
  auto* lm = Managers::LevelManager::Find();
  return lm ? lm->levelCounter : 0;
}
