/*
 * Get reuses a waiting object through TakeFree or has Make build one, and Release puts it back.
 * The member table holds the truth about each object, while the free stack is a list of hints
 * checked against it. Entries for destroyed objects are cleaned up lazily, when popped, released
 * or swept.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool Gone(const Handle<SceneObject>& h) { return !h || h->IsBeingDestroyed(); }
}  // namespace

SceneObject* ObjectPool::Make() {
  SweepIfLarge();
  SceneObject* obj = factory_ ? factory_(world_) : nullptr;
  // Overwrites any entry left by a dead object that had the same address.
  if (obj) members_[obj] = {obj, false};
  return obj;
}

void ObjectPool::SweepIfLarge() {
  if (members_.size() < sweepAt_) return;
  std::erase_if(members_, [](const auto& m) { return Gone(m.second.obj); });
  // Doubling spreads the cost of a sweep over many Makes: 100 survivors put the next one at 200
  // members, and 10 put it at 64.
  sweepAt_ = std::max<std::size_t>(64, members_.size() * 2);
}

SceneObject* ObjectPool::TakeFree() {
  while (!free_.empty()) {
    const SceneObject* key = free_.back();
    free_.pop_back();
    auto it = members_.find(key);
    // An address can be on the stack twice after reuse; the first pop clears the flag, so the
    // second is skipped here.
    if (it == members_.end() || !it->second.free) continue;
    if (Gone(it->second.obj)) {
      members_.erase(it);
      continue;
    }
    it->second.free = false;
    return it->second.obj.get();
  }
  return nullptr;
}

SceneObject* ObjectPool::Get(Vec3 position, Quat rotation, SceneObject* parent) {
  SceneObject* obj = TakeFree();
  if (!obj) {
    obj = Make();
    if (!obj) return nullptr;
    // A new object is made inactive like a pooled one, so both are parented and posed before being
    // activated.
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
  // Only pointers to live objects of this pool are followed.
  auto it = members_.find(obj);
  if (it == members_.end() || it->second.free) return;
  if (it->second.obj.get() != obj) {  // gone; the address may since belong to a stranger
    members_.erase(it);
    return;
  }
  // Left marked as in use, so it is not handed out; a later sweep drops it.
  if (obj->IsBeingDestroyed()) return;
  obj->SetActive(false);
  it->second.free = true;
  free_.push_back(obj);
}

void ObjectPool::Prewarm(int count) {
  // The count scans the whole table, so it is taken once: with 2 waiting, Prewarm(5) makes 3.
  for (int have = countInactive(); have < count; ++have) {
    SceneObject* obj = Make();
    if (!obj) return;
    obj->SetActive(false);
    members_[obj].free = true;
    free_.push_back(obj);
  }
}

int ObjectPool::countInactive() const {
  return static_cast<int>(
      std::count_if(members_.begin(), members_.end(), [](auto& m) { return m.second.free && !Gone(m.second.obj); }));
}

int ObjectPool::countAll() const {
  return static_cast<int>(std::count_if(members_.begin(), members_.end(), [](auto& m) { return !Gone(m.second.obj); }));
}

}  // namespace engine
