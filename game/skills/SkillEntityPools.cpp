/*
 * Lends out template instances and takes them back through pools that Take creates on first use.
 * An object's name is its only link to its pool: Take writes it and Return looks it up, so
 * renaming a borrowed object breaks its way back.
 */
#include "game/skills/SkillEntityPools.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace SkillSystem {

engine::SceneObject* SkillEntityPools::Take(const std::string& templateName, engine::Vec3 position,
                                            engine::Quat rotation, engine::SceneObject* parent) {
  if (!engine::Templates::Has(templateName)) return nullptr;
  Entry& entry = pools_[templateName];
  if (!entry.pool)
    entry.pool = std::make_unique<engine::ObjectPool>(world_, [templateName, e = &entry](engine::World& w) {
      engine::SceneObject* made = engine::Templates::Instantiate(w, templateName);
      if (made && !e->made) {
        // Read inside the factory, before the pool can place the object, so this is the template's
        // own position and not the caller's. Only the first instance made records it.
        e->madePosition = made->transform().localPosition();
        e->made = true;
      }
      return made;
    });
  engine::SceneObject* obj = entry.pool->Get(position, rotation, parent);
  if (obj) obj->SetName(templateName);
  return obj;
}

void SkillEntityPools::Return(engine::SceneObject* obj) {
  if (!obj) return;
  auto it = pools_.find(obj->name());
  if (it != pools_.end()) it->second.pool->Release(obj);
}

engine::ObjectPool* SkillEntityPools::Pool(const std::string& templateName) const {
  auto it = pools_.find(templateName);
  return it == pools_.end() ? nullptr : it->second.pool.get();
}

engine::Vec3 SkillEntityPools::TemplatePosition(const std::string& templateName) const {
  auto it = pools_.find(templateName);
  return it == pools_.end() ? engine::Vec3(0) : it->second.madePosition;
}

}  // namespace SkillSystem
