#pragma once
// The course's shared object pools, one per template name: tower pieces and sliced enemy
// halves are taken here and given back when their flight or fall ends.
#include <map>
#include <memory>
#include <string>

#include "engine/pool/ObjectPool.h"
#include "game/foundation/Singleton.h"

class CoursePartPool : public Singleton<CoursePartPool> {
 public:
  // An instance of templateName at the world pose, active, at the scene root.
  engine::SceneObject* Take(const std::string& templateName, engine::Vec3 position, engine::Quat rotation);
  void GiveBack(const std::string& templateName, engine::SceneObject* obj);
  int CountActive(const std::string& templateName) const;

 private:
  engine::ObjectPool& PoolFor(const std::string& templateName);
  std::map<std::string, std::unique_ptr<engine::ObjectPool>> pools_;
};
