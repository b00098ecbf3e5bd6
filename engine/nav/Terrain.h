#pragma once
// A terrain's tree data: the tree kinds (each made from a source object used as a template)
// and the placed trees, at positions normalised to the terrain's size (0..1 on each axis,
// from the terrain object's position).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine::nav {

struct TreePrototype {
  Handle<SceneObject> prefab;  // an inactive source object the trees are drawn from
};

struct TreeInstance {
  Vec3 position{0};  // normalised to the terrain's size
  int prototypeIndex = 0;
};

struct TerrainData {
  Vec3 size{1000, 600, 1000};
  std::vector<TreePrototype> treePrototypes;
  std::vector<TreeInstance> treeInstances;
};

class Terrain : public Component {
 public:
  std::shared_ptr<TerrainData> terrainData = std::make_shared<TerrainData>();
  // Trees keep their prototypes' layers; otherwise they take the terrain object's.
  bool preserveTreePrototypeLayers = false;
};

}  // namespace engine::nav
