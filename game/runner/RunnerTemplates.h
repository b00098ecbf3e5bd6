#pragma once
// The runner's code-side templates: the swordman's swords, the road's collectable swords and
// counted obstacles, the level-end sword, floating texts and damage numbers. Registering is
// idempotent. Every template is coloured primitives and world-space text.
#include <string>

namespace engine {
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
// Main-sword template of a sword level.
std::string MainSwordTemplate(int level);

void Register();

}  // namespace runner_templates
