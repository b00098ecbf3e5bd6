#pragma once
// What every runner template shares, below the folders that register them: the names the
// level files and the game's code build them by, the coloured primitives and world-space
// canvases they are made of, and the reader of their fields in a level file.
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

}  // namespace runner_templates
