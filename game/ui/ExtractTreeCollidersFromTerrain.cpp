#include "game/ui/ExtractTreeCollidersFromTerrain.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/foundation/LogHelper.h"

using engine::Vec3;

engine::nav::Terrain* ExtractTreeCollidersFromTerrain::GetTerrain() {
  if (!_terrain) _terrain = GetComponent<engine::nav::Terrain>();
  return _terrain.get();
}

void ExtractTreeCollidersFromTerrain::ExtractBakeDelete() {
  // The count is taken now because the clean-up empties the list it comes from.
  int count = ExtractTreesFromTerrain();
  if (auto* surface = GetComponent<engine::nav::NavMeshSurface>()) surface->BuildNavMesh();
  DestroyCachedObjects();
  LogHelper::Log(fmt::format("Walkable surface baked around {0} tree colliders", count),
                 engine::Color::Green());
}

int ExtractTreeCollidersFromTerrain::ExtractTreesFromTerrain() {
  engine::nav::Terrain* terrain = GetTerrain();
  if (terrain && terrain->terrainData) {
    int prototypes = static_cast<int>(terrain->terrainData->treePrototypes.size());
    for (int p = 0; p < prototypes; ++p) ExtractPrototype(*terrain, p);
  }
  // Counts the whole list, so capsules of an earlier extraction that were not destroyed yet are
  // included.
  return static_cast<int>(_createdObjects.size());
}

void ExtractTreeCollidersFromTerrain::ExtractPrototype(engine::nav::Terrain& terrain, int prototypeIndex) {
  const engine::nav::TerrainData& data = *terrain.terrainData;
  engine::SceneObject* prefab = data.treePrototypes[prototypeIndex].prefab.get();
  auto* obstacle = prefab ? prefab->GetComponent<engine::nav::NavMeshObstacle>() : nullptr;
  // A tree template without a prefab or without an obstacle adds no capsules, so its trees do not
  // count in the bake.
  if (!obstacle) return;
  // A box obstacle gives its three sizes as the scale; another shape gives its radius on all three
  // axes.
  Vec3 scale =
      obstacle->shape == engine::nav::NavMeshObstacleShape::Box ? obstacle->size : Vec3(obstacle->radius);
  int layer = terrain.preserveTreePrototypeLayers ? prefab->layer() : terrain.gameObject().layer();
  Vec3 origin = terrain.transform().position();

  std::vector<engine::nav::TreeInstance> trees;
  for (const engine::nav::TreeInstance& tree : data.treeInstances)
    if (tree.prototypeIndex == prototypeIndex) trees.push_back(tree);
  for (std::size_t i = 0; i < trees.size(); ++i) {
    engine::SceneObject* capsule =
        world().CreateObject(prefab->name() + std::to_string(i), &terrain.gameObject());
    capsule->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule, engine::Color::White())
        ->visible = false;
    capsule->SetLayer(layer);
    capsule->transform().SetLocalScale(scale);
    // Tree positions are fractions of the terrain's size. At 0.5 along a side of 200 with the
    // terrain's origin at 10, the capsule stands at 0.5 * 200 + 10 = 110.
    capsule->transform().SetPosition(trees[i].position * data.size + origin);
    _createdObjects.emplace_back(capsule);
  }
}

void ExtractTreeCollidersFromTerrain::DestroyCachedObjects() {
  // A handle is empty if its capsule has gone in the meantime, so each is tested before the
  // destroy.
  for (const auto& obj : _createdObjects)
    if (obj) world().Destroy(obj.get());
  _createdObjects.clear();
}
