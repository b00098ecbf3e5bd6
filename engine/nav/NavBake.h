#pragma once
// Recast bake of one surface into Detour navigation-mesh data (internal to engine/nav).
//
// The sources' primitives are turned into world triangles and voxelised; the floor spans
// are filtered (low ceilings, ledges, climbs), eroded by the agent radius, obstacle
// markers are cut out of them (footprints widened by the radius, since erosion has already
// run), and the rest becomes one tile of convex polygons with a detail mesh for heights.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MeshRenderer.h"

namespace engine::nav {

struct BakeSettings {
  float cellSize = 0.2f;
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float agentClimb = 0.4f;
  float agentSlope = 45;
};

// A cut-out: a convex footprint in XZ (counter-clockwise or not) between two heights.
struct BakeObstacle {
  std::vector<float> footprint;  // x, y, z triples; y ignored
  float minY = 0;
  float maxY = 0;
  bool cylinder = false;  // footprint unused: centre and radius instead
  Vec3 centre{0};
  float radius = 0;
};

struct BakeInput {
  std::vector<float> vertices;  // x, y, z
  std::vector<int> triangles;   // three indices each, counter-clockwise seen from outside
  std::vector<BakeObstacle> obstacles;
};

// Appends the world triangles of a primitive placed by localToWorld.
void AppendPrimitive(BakeInput& input, PrimitiveType shape, const Mat4& localToWorld);
// Appends a capsule along the local axis (0 x, 1 y, 2 z) of the given radius and height.
void AppendCapsule(BakeInput& input, const Mat4& localToWorld, Vec3 centre, float radius, float height, int axis);

// Detour tile data (owned by the caller, freed with dtFree), or null when nothing is walkable.
unsigned char* BakeNavMeshData(const BakeInput& input, const BakeSettings& settings, int* size);

}  // namespace engine::nav
