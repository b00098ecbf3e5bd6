/*
 * Holds bindings in a list and finds them by exact type and id, calling the stored getter at each
 * lookup, so a weakly bound object that has been destroyed resolves to null just like a missing
 * one.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"

namespace engine::di {

// The raw self pointer stays valid because the container can be neither copied nor moved.
Container::Container() { Bind<Container>(this); }

void Container::Add(std::type_index type, std::string typeName, std::string id, std::function<void*()> get,
                    std::shared_ptr<void> owned) {
  // Only the key is compared, so a binding keeps its type and id even after its weakly held object
  // is destroyed.
  for (auto& b : bindings_) {
    if (b.type == type && b.id == id) {
      Log::Error("There is already a binding for '" + typeName + "'" +
                 (id.empty() ? "" : " with id '" + id + "'") + "; the first one is kept.");
      return;
    }
  }
  bindings_.push_back({type, std::move(typeName), std::move(id), std::move(get), std::move(owned)});
}

void* Container::Find(std::type_index type, std::string_view id) const {
  for (auto& b : bindings_)
    if (b.type == type && b.id == id) return b.get();
  return nullptr;
}

int Container::Inject(Injectable& object, std::string_view target) const {
  Injector in(*this, target);
  object.Inject(in);
  return in.missing();
}

void Container::ReportMissing(const std::string& type, std::string_view id, std::string_view target) {
  std::string line = "Unable to resolve '" + type + "'";
  if (!id.empty()) line += " with id '" + std::string(id) + "'";
  if (!target.empty()) line += " while injecting " + std::string(target);
  Log::Error(line + ".");
}

}  // namespace engine::di
