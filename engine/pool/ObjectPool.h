#pragma once
// Object Pool of scene objects made by one factory. Get hands out an inactive
// pooled object (or a new one) activated at the requested pose; Release
// deactivates it and keeps it for the next Get. Pooled objects are held by weak
// handles: one destroyed meanwhile (with its scene or its parent) is forgotten,
// never handed out again.
//
// Get and Release take constant time: members are found by address (never dereferenced
// before their handle says they live, so a stale pointer is safe to pass), and the free
// ones wait on a stack from which dead entries are dropped as they come up.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class World;

class ObjectPool {
 public:
  // Builds one new object (created active; the pool deactivates what it stores).
  using Factory = std::function<SceneObject*(World&)>;

  ObjectPool(World& world, Factory factory) : world_(world), factory_(std::move(factory)) {}

  // An object at the world pose, parented under parent (nullptr: a scene root), activated.
  SceneObject* Get(Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  SceneObject* Get();
  // Deactivates obj and keeps it. Objects this pool did not make, destroyed ones and
  // ones already released are ignored.
  void Release(SceneObject* obj);
  // Makes objects until count of them wait in the pool.
  void Prewarm(int count);

  int countInactive() const;
  int countAll() const;
  int countActive() const { return countAll() - countInactive(); }

 private:
  struct Member {
    Handle<SceneObject> obj;
    bool free = false;
  };
  SceneObject* Make();
  SceneObject* TakeFree();
  // Drops the members that are gone once the table has doubled since the last sweep.
  void SweepIfLarge();
  World& world_;
  Factory factory_;
  std::unordered_map<const SceneObject*, Member> members_;
  std::vector<const SceneObject*> free_;  // may hold stale entries, checked when popped
  std::size_t sweepAt_ = 64;
};

}  // namespace engine
