#pragma once
// Templates of the block tower, the horde and the hammer stand, the road builder, speed
// strips and the sword conveyor, placeable from the level layouts.
namespace course_templates {

inline constexpr const char* kBlockTower = "BlockTower";
inline constexpr const char* kTowerFloorPart = "TowerFloorPart";
inline constexpr const char* kEnemyHorde = "EnemyHorde";
inline constexpr const char* kMovingEnemy = "MovingEnemy";
inline constexpr const char* kHammerStand = "HammerStand";
inline constexpr const char* kRoadGenerator = "RoadGenerator";
inline constexpr const char* kRoadSegment = "RoadSegment";
inline constexpr const char* kConveyorSegment = "ConveyorSegment";
inline constexpr const char* kSpeedStrip = "SpeedStrip";
inline constexpr const char* kNarrowArea = "NarrowArea";
inline constexpr const char* kSwordConveyor = "SwordConveyor";
inline constexpr const char* kConveyorSword = "ConveyorSword";
inline constexpr const char* kSwordCollector = "SwordCollector";

// Called by course_templates::Register (CourseTemplates.h) with the other course objects.
void RegisterRoadObjects();

}  // namespace course_templates
