/*
 * Reuses scene objects: Release switches one off and puts it on a free list, and Get takes from
 * the end of that list before it asks the factory for another. An object made stays in all_ until
 * it is destroyed, which is how Release tells its own objects from others. Get, Release and
 * Prewarm first drop handles to destroyed objects.
 */
#include "engine/anim/ObjectPool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool Gone(const Handle<SceneObject>& h) { return !h || h->IsBeingDestroyed(); }
}  // namespace

void ObjectPool::Forget() {
  std::erase_if(all_, Gone);
  std::erase_if(free_, Gone);
}

SceneObject* ObjectPool::Make() {
  SceneObject* obj = factory_ ? factory_(world_) : nullptr;
  if (obj) all_.push_back(obj);
  return obj;
}

bool ObjectPool::Made(const SceneObject* obj) const {
  return std::any_of(all_.begin(), all_.end(), [&](const Handle<SceneObject>& h) { return h.get() == obj; });
}

SceneObject* ObjectPool::Get(Vec3 position, Quat rotation, SceneObject* parent) {
  Forget();
  SceneObject* obj = nullptr;
  if (!free_.empty()) {
    obj = free_.back().get();
    free_.pop_back();
  } else {
    obj = Make();
    if (!obj) return nullptr;
    // A new object is switched off so that, like a pooled one, it is activated only once its
    // parent and pose are set.
    obj->SetActive(false);
  }
  obj->SetParent(parent, false);
  obj->transform().SetPosition(position);
  obj->transform().SetRotation(rotation);
  obj->SetActive(true);
  return obj;
}

SceneObject* ObjectPool::Get() { return Get(vec::zero, Identity(), nullptr); }

void ObjectPool::Release(SceneObject* obj) {
  Forget();
  // Only pointers to live objects of this pool are followed.
  if (!obj || !Made(obj) || obj->IsBeingDestroyed()) return;
  // A second entry for the same object would let two Get calls hand it out at once.
  if (std::any_of(free_.begin(), free_.end(), [&](const Handle<SceneObject>& h) { return h.get() == obj; }))
    return;
  obj->SetActive(false);
  free_.push_back(obj);
}

void ObjectPool::Prewarm(int count) {
  Forget();
  // The count is a total: with 3 waiting, Prewarm(5) makes 2. A null from the factory ends the
  // loop, which could otherwise run forever.
  while (static_cast<int>(free_.size()) < count) {
    SceneObject* obj = Make();
    if (!obj) return;
    obj->SetActive(false);
    free_.push_back(obj);
  }
}

int ObjectPool::countInactive() const {
  return static_cast<int>(std::count_if(free_.begin(), free_.end(), [](auto& h) { return !Gone(h); }));
}

int ObjectPool::countAll() const {
  return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](auto& h) { return !Gone(h); }));
}

}  // namespace engine
