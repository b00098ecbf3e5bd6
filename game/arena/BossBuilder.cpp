#include "game/arena/BossBuilder.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

BossPlacement ReadBossPlacement(const nlohmann::json& placement) {
  BossPlacement p;
  if (!placement.is_object() || !placement.contains("bossAsset") || !placement["bossAsset"].is_string())
    throw std::runtime_error("boss placement: field 'bossAsset' is missing or not a string");
  p.bossAsset = placement["bossAsset"].get<std::string>();
  return p;
}

BossAreaPlacement ReadBossAreaPlacement(const nlohmann::json& placement) {
  if (!placement.is_object()) throw std::runtime_error("boss area placement: not an object");
  return {};
}

BossBase& BuildBoss(GamePart&, ArenaEnemyController&, const BossPlacement& placement) {
  throw std::runtime_error("boss: no builder yet for '" + placement.bossAsset + "'");
}

BossArea& BuildBossArea(GamePart&, engine::SceneObject&, const BossAreaPlacement&) {
  throw std::runtime_error("boss area: no builder yet");
}

void InstallArenaBosses(GamePart&) {}
