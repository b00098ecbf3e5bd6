#pragma once
// The runner's code-side templates: the swordman's swords, the road's collectable swords and
// counted obstacles, the level-end sword, floating texts and damage numbers. Registering is
// idempotent. Every template is coloured primitives and world-space text.
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/MeshRenderer.h"

namespace engine {
namespace ui {
class Canvas;
}
class SceneObject;
class World;
}  // namespace engine

namespace runner_templates {

inline constexpr const char* kCollectableSword = "CollectableSword";
inline constexpr const char* kCountObstacle = "CountObstacle";
inline constexpr const char* kLevelEndSwordPedestal = "LevelEndSwordPedestal";
inline constexpr const char* kLevelEndGoal = "LevelEndGoal";
inline constexpr const char* kRoadEnemy = "RoadEnemy";
inline constexpr const char* kTextFeedback = "TextFeedback";
inline constexpr const char* kDamageFeedback = "DamageFeedback";
inline constexpr const char* kSwordCapacityFeedback = "SwordCapacityFeedback";
// A child object drawn as one coloured primitive at a local pose.
engine::SceneObject* Prim(engine::World& w, const char* name, engine::SceneObject* parent, engine::PrimitiveType type,
                          engine::Vec3 pos, engine::Vec3 scale, engine::Color color, engine::Vec3 euler = engine::Vec3(0));

// Blade colours rise from wood through metals to gems with the level.
engine::Color BladeColor(int level);
// A sword standing on its point at the origin, blade up +Y: only primitives.
engine::SceneObject* SwordModel(engine::World& w, engine::SceneObject* parent, engine::Color blade, float length);
// The swordman's own sword at a level: its blade's length (its colour is BladeColor(level + 2)).
float MainSwordLength(int level);
// A level-end reward sword's model (blade and gem) under parent; returns the sword.
engine::SceneObject* LevelEndSwordMesh(engine::World& w, engine::SceneObject* parent, engine::Color blade);

// A world-space canvas of size canvas units, 100 units a metre.
engine::ui::Canvas* WorldCanvas(engine::World& w, const char* name, engine::SceneObject* parent, engine::Vec3 pos,
                                engine::Vec2 size);

// A template field of the level file, or the fallback when it is missing or of another type.
template <class T>
T Field(const nlohmann::json& fields, const char* key, T fallback) {
  if (!fields.is_object() || !fields.contains(key)) return fallback;
  const nlohmann::json& v = fields[key];
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
    if (!v.is_number()) return fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) return fallback;
  } else {
    if (!v.is_string()) return fallback;
  }
  return v.get<T>();
}

// Main-sword template of a sword level.
std::string MainSwordTemplate(int level);

void Register();

}  // namespace runner_templates
