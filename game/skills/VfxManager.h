#pragma once
// Pooled skill effects (explosions) by SkillVfxType. CreateVfx takes the first entry of the
// container's list with that type, takes an instance of its template from that type's pool at
// the pose under the parent, and hands it back after the entry's lifeTime (scaled seconds).
//
// The pool survives its users: an effect destroyed meanwhile (with its parent, by a skill) is
// forgotten, never handed out again nor returned. Each hand-out is a lease, and a delayed
// return only returns the lease it was started for, so an effect returned early and handed
// out again is not taken from its new user by the old timer.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "game/skills/SkillSoBase.h"

namespace SkillSystem {

class VfxManager : public engine::Component {
 public:
  const VfxContainer* vfxContainer = nullptr;

  // Null when the container has no entry of that type, or its template makes nothing.
  engine::SceneObject* CreateVfx(SkillVfxType type, engine::Vec3 position, engine::Quat rotation,
                                 engine::Transform* parent);
  // Returns obj to its pool after seconds of scaled time (when it is still out on the same lease).
  void WaitForDestroy(engine::SceneObject* obj, float seconds);

  engine::ObjectPool* PoolOf(SkillVfxType type) const;

 private:
  engine::Routine ReturnAfter(engine::Handle<engine::SceneObject> obj, std::uint64_t lease, float seconds);
  std::map<SkillVfxType, std::unique_ptr<engine::ObjectPool>> pools_;
  // The lease each effect out of a pool is on, and the pool it came from.
  struct Lease {
    std::uint64_t id = 0;
    engine::ObjectPool* pool = nullptr;
  };
  std::unordered_map<const engine::SceneObject*, Lease> leases_;
  std::uint64_t nextLease_ = 0;
};

}  // namespace SkillSystem
