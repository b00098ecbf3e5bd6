#pragma once
// Debris of broken course objects: a knocked-off part becomes a dynamic rigid body on the
// "Debris" layer, pushed by an impulse and an impulse torque, and is gone within a set time.
// Debris lands on the road and on other debris but never touches the player, his swords or
// anything the run's rules listen to, so it can never change what happens in the game.
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace course_debris {

inline constexpr int kDebrisLayer = 10;
// Names the layer and separates it from the player and held swords, once per world.
int Layer();

// Detaches part to the scene root (world pose kept) and throws it. With shrinkDuration 0
// the part is destroyed lifeSeconds after the throw; otherwise it scales to zero over
// shrinkDuration starting lifeSeconds after the throw and is destroyed at the end.
engine::Rigidbody* Throw(engine::SceneObject& part, engine::Vec3 impulse, engine::Vec3 torque, float lifeSeconds,
                         float shrinkDuration);
// A torque of random integer components from lo up to hiExclusive - 1.
engine::Vec3 RandomTorque(int lo, int hiExclusive);
// Makes part a dynamic body on the debris layer (a box collider when it has none).
engine::Rigidbody* MakeDynamic(engine::SceneObject& part);

}  // namespace course_debris
