#pragma once
// A walkable surface baked at run time from the primitives under its object. Baking takes
// a snapshot of the geometry that is there at that moment (what later changes, appears or
// goes away does not alter the surface until the next bake): so a caller may make
// temporary obstacle objects, bake, and remove them again.
//
// What a bake reads:
//   - every active MeshRenderer (drawn or hidden) under this object whose layer is in
//     walkableLayers, and every enabled solid collider there whose object has no renderer:
//     their triangles are voxelised as Recast sees them, so a floor is walkable and a
//     thing taller than agentClimb blocks the floor under it, eroded by agentRadius;
//   - every enabled NavMeshObstacle of the world: its footprint, widened by agentRadius,
//     is cut out of the floor, and its own geometry is not made walkable (no islands on
//     top of a marked rock).
// Baking again replaces the mesh. The world's navigation (NavMesh.h) uses the surface
// baked last; agents already on the old mesh are placed again on the new one.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/MeshRenderer.h"

namespace engine::nav {

struct NavMeshBuildSource {
  PrimitiveType shape = PrimitiveType::Box;
  Mat4 transform{1};  // local to world
  int layer = 0;
};

class NavMeshSurface : public Component {
 public:
  std::uint32_t walkableLayers = 0xFFFFFFFFu;  // one bit per layer
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;  // degrees
  float cellSize = 0.2f;     // voxel width; height cells are half of it

  void BuildNavMesh();
  bool IsBaked() const { return baked_; }
  // Forgets the baked mesh; agents fall off it until the next bake.
  void RemoveData();

  // What the last bake was made from, in tree order.
  const std::vector<NavMeshBuildSource>& sources() const { return sources_; }
  int bakeCount() const { return bakeCount_; }
  // Milliseconds the last bake took.
  double lastBakeMilliseconds() const { return bakeMs_; }

  void OnDestroy() override;

 private:
  std::vector<NavMeshBuildSource> sources_;
  int bakeCount_ = 0;
  bool baked_ = false;
  double bakeMs_ = 0;
};

}  // namespace engine::nav
