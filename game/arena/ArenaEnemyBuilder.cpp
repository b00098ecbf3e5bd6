#include "game/arena/ArenaEnemyBuilder.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/World.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/ArenaEnemyController.h"

ArenaEnemyPlacement ReadArenaEnemyPlacement(const nlohmann::json& placement) {
  ArenaEnemyPlacement p;
  if (!placement.is_object() || !placement.contains("enemyAsset") || !placement["enemyAsset"].is_string())
    throw std::runtime_error("enemy placement: field 'enemyAsset' is missing or not a string");
  p.enemyAsset = placement["enemyAsset"].get<std::string>();
  return p;
}

ArenaEnemyController& BuildArenaEnemyRoot(GamePart& scene, engine::SceneObject& battlefieldRoot) {
  engine::SceneObject* obj = scene.world.CreateObject("Enemies", &battlefieldRoot);
  return *obj->AddComponent<ArenaEnemyController>();
}

ArenaEnemy& BuildArenaEnemy(GamePart& scene, ArenaEnemyController& root, const ArenaEnemyPlacement& placement) {
  engine::SceneObject* obj = scene.world.CreateObject(placement.enemyAsset, &root.gameObject());
  obj->transform().SetPosition(placement.position);
  return *obj->AddComponent<ArenaEnemy>();
}

void InstallArenaEnemies(GamePart&) {}
