#pragma once
// The pools of the skills' entities and shots, one per template name, one set per world
// (world.Service<SkillEntityPools>()). Instances are made by the template of that name and
// carry its name, by which Return finds their pool again. The skills destroy what they keep
// with their own objects; the pools forget such members (ObjectPool holds weak handles).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/pool/ObjectPool.h"

namespace SkillSystem {

class SkillEntityPools {
 public:
  explicit SkillEntityPools(engine::World& world) : world_(world) {}
  // An instance at the world pose under parent (nullptr: a scene root), named after its
  // template; null when no template of that name is registered.
  engine::SceneObject* Take(const std::string& templateName, engine::Vec3 position, engine::Quat rotation,
                            engine::SceneObject* parent = nullptr);
  // Back to the pool of its name; anything else is ignored.
  void Return(engine::SceneObject* obj);
  // Null before the first Take of that name.
  engine::ObjectPool* Pool(const std::string& templateName) const;
  // The local position the template gives its object (zero before the first Take).
  engine::Vec3 TemplatePosition(const std::string& templateName) const;

 private:
  struct Entry {
    std::unique_ptr<engine::ObjectPool> pool;
    engine::Vec3 madePosition{0, 0, 0};
    bool made = false;
  };
  engine::World& world_;
  std::map<std::string, Entry, std::less<>> pools_;  // nodes stay put: the factories point at them
};

}  // namespace SkillSystem
