/*
 * Spawns the particle effect listed for a type, and starts a routine that ends it after the
 * entry's duration. Pooled entries take an instance from a pool created on first use and later
 * give it back; the others are built for one play and destroyed.
 */
#include "game/feedback/VFXManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/data/AssetLibrary.h"

void VFXManager::Awake() {
  if (!particlesConfig)
    particlesConfig = &AssetLibrary::Shipped().Load<ParticlesConfig>(GameAssets::Particles);
}

engine::SceneObject* VFXManager::MakeEffect(const ParticleEffect& prefab, engine::SceneObject* parent,
                                            engine::Vec3 position, engine::Quat rotation) {
  engine::World& w = world();
  // The system starts playing once the pose is set, so its first burst leaves from there.
  return w.Build([&] {
    engine::SceneObject* obj = w.CreateObject(prefab.name, parent);
    obj->transform().SetPosition(position);
    obj->transform().SetRotation(rotation);
    obj->AddComponent<engine::ParticleSystem>()->settings = prefab.settings;
    return obj;
  });
}

engine::ObjectPool& VFXManager::PoolFor(const Particle& entry) {
  // Pools are keyed by the entry's address, and the factory keeps a pointer to its prefab, so the
  // catalogue must stay in place while the pools live.
  auto& pool = pools_[&entry];
  if (!pool) {
    const ParticleEffect* prefab = &entry.prefab;
    pool = std::make_unique<engine::ObjectPool>(world(), [this, prefab](engine::World&) {
      // Built as a root at the origin; PlayParticle passes the real pose and parent to Get.
      return MakeEffect(*prefab, nullptr, engine::vec::zero, engine::Identity());
    });
  }
  return *pool;
}

engine::SceneObject* VFXManager::PlayParticle(ParticleType type, engine::Vec3 position, engine::Quat rotation,
                                              engine::Transform* parent) {
  if (!particlesConfig) return nullptr;
  const Particle* entry = nullptr;
  for (const Particle& p : particlesConfig->particles)
    if (p.particleType == type) {
      entry = &p;
      break;
    }
  if (!entry) return nullptr;

  engine::SceneObject* parentObj = parent ? &parent->gameObject() : nullptr;
  if (entry->usePooling) {
    engine::ObjectPool& pool = PoolFor(*entry);
    engine::SceneObject* instance = pool.Get(position, rotation, parentObj);
    // The routine holds a raw pool pointer, which relies on pools_ keeping the pool until the wait
    // ends.
    if (instance) StartRoutine(ReturnToPool(instance, &pool, entry->duration));
    return instance;
  }
  engine::SceneObject* instance = MakeEffect(entry->prefab, parentObj, position, rotation);
  StartRoutine(DestroyAfter(instance, entry->duration));
  return instance;
}

engine::Routine VFXManager::ReturnToPool(engine::Handle<engine::SceneObject> instance,
                                         engine::ObjectPool* pool, float duration) {
  co_await engine::WaitForSeconds{duration};
  // One deactivated by someone else meanwhile stays out of the pool.
  if (!instance || instance->IsBeingDestroyed() || !instance->activeSelf()) co_return;
  pool->Release(instance.get());
  // Makes the returned instance a scene root, so it no longer hangs under the caller's object.
  instance->SetParent(nullptr);
}

engine::Routine VFXManager::DestroyAfter(engine::Handle<engine::SceneObject> instance, float duration) {
  co_await engine::WaitForSeconds{duration};
  // The handle is checked because the instance may have been destroyed during the wait, for
  // example along with its parent.
  if (instance) world().Destroy(instance.get());
}
