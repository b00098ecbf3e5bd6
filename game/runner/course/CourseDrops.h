#pragma once
// What broken course targets leave on the road: a dropped collectable sword that jumps
// 10 units on along the road and then belongs to the level, and the money burst of a
// patrolling breakable's hidden money group.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace course_drops {

// Instantiates swordTemplate at position with no rotation, makes it a dropped sword of
// damage and jumps it to position + 10 in z (power 6, one jump, 0.6 s, linear).
engine::SceneObject* DropCollectableSword(engine::World& world, const std::string& swordTemplate,
                                          engine::Vec3 position, int damage);
// Re-parents moneyParent under burstParent, activates it and jumps every pickup in it to
// height 0, 6.5 units on from bodyPos along the road, spread by spread x a random point
// of the unit sphere, while each turns to a random yaw.
void MoneyBurst(engine::SceneObject& moneyParent, engine::SceneObject* burstParent, engine::Vec3 bodyPos, float spread);

}  // namespace course_drops
