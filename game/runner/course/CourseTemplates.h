#pragma once
// The course's code-side templates: upgrade gates (with bamboo), road enemies and the
// patrolling breakables, and the bamboo pieces of the bamboo asset. Their JSON fields are
// listed where LevelTemplates.cpp registers them.
namespace course_templates {

inline constexpr const char* kIncrementalGate = "IncrementalGate";
inline constexpr const char* kRoadEnemy = "RoadEnemy";
inline constexpr const char* kPatrolBarrel = "PatrolBarrel";
inline constexpr const char* kPatrolChest = "PatrolChest";
inline constexpr const char* kPatrolGoblin = "PatrolGoblin";
inline constexpr const char* kEmptyArmorStand = "EmptyArmorStand";

void Register();

}  // namespace course_templates
