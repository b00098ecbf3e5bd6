#pragma once
// Code-side templates ("prefabs"): named builders that make a scene-object tree.
// Data refers to a template by name (TemplateRef) and may pass designer fields as JSON;
// Instantiate builds inside a construction scope, so every component of the new tree
// gets its fields before its Awake.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class World;

struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

class Templates {
 public:
  // fields: the designer's values for this instance (an empty object when none).
  using Builder = std::function<SceneObject*(World& world, SceneObject* parent, const nlohmann::json& fields)>;

  // Registering a name again replaces its builder.
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();

  // Builds the template under parent (or in the active scene). Unknown name: an error is
  // logged and nullptr returned.
  static SceneObject* Instantiate(World& world, const std::string& name, SceneObject* parent = nullptr);
  static SceneObject* Instantiate(World& world, const std::string& name, SceneObject* parent,
                                  const nlohmann::json& fields);
  static SceneObject* Instantiate(World& world, const TemplateRef& ref, SceneObject* parent = nullptr) {
    return Instantiate(world, ref.name, parent);
  }
  // Builds and places it at a world position and rotation.
  static SceneObject* Instantiate(World& world, const std::string& name, Vec3 position, Quat rotation,
                                  SceneObject* parent = nullptr);
};

}  // namespace engine
