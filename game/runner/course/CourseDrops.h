#pragma once
// What broken course targets leave on the road: a dropped collectable sword that jumps
// 10 units on along the road and then belongs to the level, the money pickups they hide,
// and the money burst of a patrolling breakable's hidden money group.
#include <string>

#include "engine/core/Math.h"

class CountObstacleBase;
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
// A money pickup of the road: it pays `amount` to the level's money and collects itself once
// the player has reached it along the road. Its coin model is its first child.
engine::SceneObject* MoneyPickup(engine::World& world, engine::SceneObject* parent, int amount, engine::Vec3 localPos);
// The hidden money pickup a counted obstacle throws at its death, and where it lands (3
// units on along the road); nothing for an amount of 0 or less.
void AddThrownMoney(engine::World& world, CountObstacleBase& obstacle, int amount);
void MoneyBurst(engine::SceneObject& moneyParent, engine::SceneObject* burstParent, engine::Vec3 bodyPos, float spread);

}  // namespace course_drops
