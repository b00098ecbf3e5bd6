#pragma once
// Queries on the world's baked surface (the one NavMeshSurface baked last).
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace engine::nav {

// The mesh point nearest p within maxDistance (straight-line); false when none or no mesh.
bool SamplePosition(World& world, Vec3 p, float maxDistance, Vec3* hit);
// The corners of the shortest path from the mesh point nearest from to the one nearest
// to, both ends included; false (corners emptied) when either end is off the mesh or the
// two are not connected.
bool CalculatePath(World& world, Vec3 from, Vec3 to, std::vector<Vec3>* corners);

}  // namespace engine::nav
