/*
 * Holds a process-wide table of builders by name and runs them inside a world's construction
 * scope. The mutex guards the table only; builders run outside it. The Instantiate overloads end
 * in the one that takes fields, which does the lookup.
 */
#include "engine/core/Templates.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, Templates::Builder> builders;
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) {
  std::lock_guard lock(R().mutex);
  R().builders[name] = std::move(builder);
}

bool Templates::Has(const std::string& name) {
  std::lock_guard lock(R().mutex);
  return R().builders.count(name) > 0;
}

std::vector<std::string> Templates::Names() {
  std::lock_guard lock(R().mutex);
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted.
  for (auto& [n, b] : R().builders) out.push_back(n);
  return out;
}

SceneObject* Templates::Instantiate(World& world, const std::string& name, SceneObject* parent) {
  // Static, so a single empty object serves each call without fields and the reference stays valid
  // throughout the build.
  static const nlohmann::json kNoFields = nlohmann::json::object();
  return Instantiate(world, name, parent, kNoFields);
}

SceneObject* Templates::Instantiate(World& world, const std::string& name, SceneObject* parent,
                                    const nlohmann::json& fields) {
  Builder builder;
  {
    std::lock_guard lock(R().mutex);
    auto it = R().builders.find(name);
    // Copied so the lock is released before the builder runs: a builder may instantiate or
    // register other templates, and this mutex cannot be locked twice by one thread.
    if (it != R().builders.end()) builder = it->second;
  }
  // A name registered with an empty function ends here too.
  if (!builder) {
    Log::Error("There is no template named '" + name + "'");
    return nullptr;
  }
  return world.Build([&] { return builder(world, parent, fields); });
}

SceneObject* Templates::Instantiate(World& world, const std::string& name, Vec3 position, Quat rotation,
                                    SceneObject* parent) {
  // Placed before the scope closes, so Awake already sees the final pose.
  return world.Build([&]() -> SceneObject* {
    // This opens a scope of its own within the outer one. An unknown name comes back as null and
    // is passed on.
    SceneObject* obj = Instantiate(world, name, parent);
    if (!obj) return nullptr;
    obj->transform().SetPosition(position);
    obj->transform().SetRotation(rotation);
    return obj;
  });
}

}  // namespace engine
