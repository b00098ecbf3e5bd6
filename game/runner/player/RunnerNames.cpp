#include "game/runner/player/RunnerNames.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/flow/LevelManager.h"

void RunnerLayers::Register() {
  engine::LayerMask::SetLayerName(kPlayer, PLAYER);
  engine::LayerMask::SetLayerName(kCollectedSword, COLLECTED_SWORD);
  // Held swords pass through each other: only what lies on the road grows from their hits.
  engine::Physics::IgnoreLayerCollision(kCollectedSword, kCollectedSword);
}

int RunnerLayers::Player() {
  Register();
  return engine::LayerMask::NameToLayer(PLAYER);
}

int RunnerLayers::CollectedSword() {
  Register();
  return engine::LayerMask::NameToLayer(COLLECTED_SWORD);
}

int RunnerLevelCounter() {
  auto* lm = Managers::LevelManager::I();
  return lm ? lm->levelCounter : 0;
}
