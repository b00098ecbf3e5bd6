#pragma once
// List operations that take the element first (scene code written that way round), and
// switches over lists of scene objects (raw pointers or handles; empty entries are skipped).
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/ListExt.h"

namespace ListHelper {

template <class T, class L>
void AddToList(const T& item, L& list) {
  TarnwickExtensionMethods::ListExt::AddIfNotExists(list, item);
}

template <class T, class L>
void RemoveFromList(const T& item, L& list) {
  TarnwickExtensionMethods::ListExt::RemoveIfExists(list, item);
}

namespace detail {
inline engine::SceneObject* ObjectOf(engine::SceneObject* obj) { return obj; }
inline engine::SceneObject* ObjectOf(const engine::Handle<engine::SceneObject>& obj) { return obj.get(); }
}  // namespace detail

template <class L>
void DisableAllObjectsOnList(const L& list) {
  for (const auto& entry : list)
    if (engine::SceneObject* obj = detail::ObjectOf(entry)) obj->SetActive(false);
}

// Only the object at `index` stays active; an index outside the list leaves none active.
template <class L>
void EnableGameObjWithIndex(int index, const L& list) {
  DisableAllObjectsOnList(list);
  if (index < 0 || index >= static_cast<int>(std::size(list))) {
    engine::Log::Warning(fmt::format("There is no item on given index => '{0}'", index));
    return;
  }
  if (engine::SceneObject* obj = detail::ObjectOf(list[index])) obj->SetActive(true);
}

}  // namespace ListHelper
