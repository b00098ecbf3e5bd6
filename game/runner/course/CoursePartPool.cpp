/*
 * Keeps one object pool per template name, created on first use, so pieces given back under a name
 * are reused by later takes of that name.
 */
#include "game/runner/course/CoursePartPool.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

engine::ObjectPool& CoursePartPool::PoolFor(const std::string& templateName) {
  auto& pool = pools_[templateName];
  // The map entry is null the first time a name is seen. The factory copies the name because it
  // outlives this call.
  if (!pool)
    pool = std::make_unique<engine::ObjectPool>(world(), [templateName](engine::World& w) {
      engine::SceneObject* obj = engine::Templates::Instantiate(w, templateName, nullptr);
      // A null from Templates still gives the pool a bare object.
      return obj ? obj : w.CreateObject(templateName);
    });
  return *pool;
}

engine::SceneObject* CoursePartPool::Take(const std::string& templateName, engine::Vec3 position,
                                          engine::Quat rotation) {
  return PoolFor(templateName).Get(position, rotation, nullptr);
}

void CoursePartPool::GiveBack(const std::string& templateName, engine::SceneObject* obj) {
  if (!obj) return;
  obj->SetParent(nullptr, true);
  PoolFor(templateName).Release(obj);
}

int CoursePartPool::CountActive(const std::string& templateName) const {
  auto it = pools_.find(templateName);
  return it == pools_.end() ? 0 : it->second->countActive();
}
