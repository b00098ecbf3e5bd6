#pragma once
// A walkable surface baked at run time from the primitives under its object. Baking takes
// a snapshot of the geometry that is there at that moment (what later changes, appears or
// goes away does not alter the surface until the next bake).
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
  void BuildNavMesh();

  // What the last bake was made from, in tree order.
  const std::vector<NavMeshBuildSource>& sources() const { return sources_; }
  int bakeCount() const { return bakeCount_; }

 private:
  std::vector<NavMeshBuildSource> sources_;
  int bakeCount_ = 0;
};

}  // namespace engine::nav
