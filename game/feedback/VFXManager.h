#pragma once
// Particle effects by ParticleType. Each effect lives for its entry's duration (scaled
// time), then goes back to its pool or is destroyed. The timers belong to the
// manager: they stop when it is disabled or destroyed.
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "game/data/FeedbackAssets.h"
#include "game/foundation/ParticleType.h"
#include "game/foundation/Singleton.h"

class VFXManager : public Singleton<VFXManager> {
 public:
  const ParticlesConfig* particlesConfig = nullptr;  // the shipped catalogue when unset

  // The spawned effect at the world pose under parent (nullptr: a scene root), or nullptr
  // when the type has no entry.
  engine::SceneObject* PlayParticle(ParticleType type, engine::Vec3 position, engine::Quat rotation,
                                    engine::Transform* parent);

  void Awake() override;

 private:
  engine::SceneObject* MakeEffect(const ParticleEffect& prefab, engine::SceneObject* parent,
                                  engine::Vec3 position, engine::Quat rotation);
  engine::ObjectPool& PoolFor(const Particle& entry);
  engine::Routine ReturnToPool(engine::Handle<engine::SceneObject> instance, engine::ObjectPool* pool,
                               float duration);
  engine::Routine DestroyAfter(engine::Handle<engine::SceneObject> instance, float duration);

  std::map<const Particle*, std::unique_ptr<engine::ObjectPool>> pools_;
};
