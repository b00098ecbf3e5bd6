#pragma once
// Lets the hub's walkable surface be baked around the terrain's trees: every tree whose
// template carries a navigation obstacle gets a temporary capsule of the obstacle's size,
// the surface beside this component is built, and the capsules are removed again.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/Terrain.h"

class ExtractTreeCollidersFromTerrain : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> _createdObjects;
  engine::Handle<engine::nav::Terrain> _terrain;

  // The terrain component of this object, looked up once.
  engine::nav::Terrain* Terrain() { return GetTerrain(); }
  engine::nav::Terrain* GetTerrain();

  // Obstacles made, surface built, obstacles removed; logs how many there were.
  void ExtractBakeDelete();
  // Returns the number of obstacles made.
  int ExtractTreesFromTerrain();
  void DestroyCachedObjects();

 private:
  void ExtractPrototype(engine::nav::Terrain& terrain, int prototypeIndex);
};
