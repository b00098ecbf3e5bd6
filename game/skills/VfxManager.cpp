/*
 * Hands out pooled effects and takes them back by timer. CreateVfx records a numbered lease and
 * starts ReturnAfter, which waits and then releases the object only if that lease is still
 * current.
 */
#include "game/skills/VfxManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace SkillSystem {

engine::SceneObject* VfxManager::CreateVfx(SkillVfxType type, engine::Vec3 position, engine::Quat rotation,
                                           engine::Transform* parent) {
  if (!vfxContainer) return nullptr;
  const VfxClass* entry = nullptr;
  for (const VfxClass& v : vfxContainer->vfxList)
    if (v.type == type) {
      entry = &v;
      break;
    }
  if (!entry || !engine::Templates::Has(entry->prefab)) return nullptr;
  auto& pool = pools_[type];
  if (!pool) {
    // Copied into the factory, which the pool keeps after this call has ended.
    std::string name = entry->prefab;
    pool = std::make_unique<engine::ObjectPool>(
        world(), [name](engine::World& w) { return engine::Templates::Instantiate(w, name); });
  }
  engine::SceneObject* obj = pool->Get(position, rotation, parent ? &parent->gameObject() : nullptr);
  if (!obj) return nullptr;
  const std::uint64_t lease = ++nextLease_;
  // Replaces any entry left under this address: a timer waiting on lease 3 that finds 4 here
  // stops.
  leases_[obj] = {lease, pool.get()};
  StartRoutine(ReturnAfter(obj, lease, entry->lifeTime));
  return obj;
}

void VfxManager::WaitForDestroy(engine::SceneObject* obj, float seconds) {
  auto it = obj ? leases_.find(obj) : leases_.end();
  if (it == leases_.end()) return;
  // The timer from CreateVfx keeps running on the same lease and the first to finish ends it, so
  // this can shorten an effect's stay but not extend it.
  StartRoutine(ReturnAfter(obj, it->second.id, seconds));
}

engine::ObjectPool* VfxManager::PoolOf(SkillVfxType type) const {
  auto it = pools_.find(type);
  return it == pools_.end() ? nullptr : it->second.get();
}

engine::Routine VfxManager::ReturnAfter(engine::Handle<engine::SceneObject> obj, std::uint64_t lease,
                                        float seconds) {
  // The key is the address the lease was taken under; it is compared, never dereferenced.
  const engine::SceneObject* key = obj.get();
  co_await engine::WaitForSeconds{seconds};
  auto it = leases_.find(key);
  if (it == leases_.end() || it->second.id != lease) co_return;
  engine::ObjectPool* pool = it->second.pool;
  // Erased even if the effect has been destroyed, so no dead entry remains; the pool is read first
  // because erasing invalidates the iterator.
  leases_.erase(it);
  if (engine::SceneObject* alive = obj.get()) pool->Release(alive);
}

}  // namespace SkillSystem
