#pragma once
// Helpers on scene objects: components by type, raising scene-bound handler lists,
// and searches of an object's subtree.
//
// The searches walk the object itself first, then each child followed by its own
// descendants, in sibling order, inactive objects included. Single forms answer the
// first match or null, plural forms every match in that order; none of them logs.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace TarnwickExtensionMethods {
namespace detail {
// Shortest round-trip text for numbers; the type's name for what has no text form.
template <class T>
std::string PayloadText(const T& payload) {
  if constexpr (fmt::is_formattable<std::remove_cvref_t<T>>::value)
    return fmt::format("{}", payload);
  else
    return engine::TypeName<std::remove_cvref_t<T>>();
}
}  // namespace detail

namespace SceneObjectExt {

template <class T>
T* GetOrAddComponent(engine::SceneObject& obj) {
  if (T* found = obj.GetComponent<T>()) return found;
  return obj.AddComponent<T>();
}

template <class T>
bool HasComponent(const engine::SceneObject& obj) {
  return obj.GetComponent<T>() != nullptr;
}

// A null handler list is reported, not raised.
void Trigger(engine::SceneObject& obj, const engine::SceneEvent<>* sceneEvent);

template <class T>
void Trigger(engine::SceneObject& obj, const engine::SceneEvent<T>* sceneEvent,
             const std::type_identity_t<T>& payload) {
  if (!sceneEvent) {
    engine::Log::Warning("Tried to invoke a null SceneEvent on " + obj.name() + " with type '" +
                         engine::TypeName<std::remove_cvref_t<T>>() +
                         "' with the follwing payload: " + detail::PayloadText(payload));
    return;
  }
  sceneEvent->Invoke(payload);
}

// A missing component is logged as an error and answered with null.
template <class T>
T* GetComponentRequired(engine::SceneObject& obj) {
  T* found = obj.GetComponent<T>();
  if (!found) engine::Log::Error("Could not find " + engine::TypeName<T>() + " on " + obj.name());
  return found;
}

// As above; `callback` runs only with a found component.
template <class T, class F>
T* GetComponentRequired(engine::SceneObject& obj, F&& callback) {
  T* found = GetComponentRequired<T>(obj);
  if (found) callback(*found);
  return found;
}

engine::SceneObject* FindChildWithTag(engine::SceneObject& obj, std::string_view tag);
engine::SceneObject* FindChildWithName(engine::SceneObject& obj, std::string_view name);
engine::SceneObject* FindChildWithLayer(engine::SceneObject& obj, int layer);
// A name that names no layer matches nothing.
engine::SceneObject* FindChildWithLayer(engine::SceneObject& obj, std::string_view layerName);

std::vector<engine::SceneObject*> FindChildrenWithTag(engine::SceneObject& obj, std::string_view tag);
std::vector<engine::SceneObject*> FindChildrenWithName(engine::SceneObject& obj, std::string_view name);
std::vector<engine::SceneObject*> FindChildrenWithLayer(engine::SceneObject& obj, int layer);
std::vector<engine::SceneObject*> FindChildrenWithLayer(engine::SceneObject& obj, std::string_view layerName);

}  // namespace SceneObjectExt

namespace ComponentExt {

template <class T>
T* GetOrAddComponent(engine::Component& component) {
  return SceneObjectExt::GetOrAddComponent<T>(component.gameObject());
}

}  // namespace ComponentExt
}  // namespace TarnwickExtensionMethods
