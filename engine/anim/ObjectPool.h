#pragma once
// Object Pool of scene objects made by one factory. Get hands out an inactive
// pooled object (or a new one) activated at the requested pose; Release
// deactivates it and keeps it for the next Get. Pooled objects are held by weak
// handles: one destroyed meanwhile (with its scene or its parent) is forgotten,
// never handed out again.
#include <functional>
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
  SceneObject* Make();
  bool Made(const SceneObject* obj) const;
  void Forget();
  World& world_;
  Factory factory_;
  std::vector<Handle<SceneObject>> all_;
  std::vector<Handle<SceneObject>> free_;
};

}  // namespace engine
