/*
 * Searches a scene object's subtree by tag, name or layer, and raises handler lists that carry no
 * payload. Each search pairs a small predicate with one recursive walk, Collect: FindFirst ends
 * the walk at the first match, FindAll lets it run through the subtree. The results are raw
 * pointers into the tree, valid only while those objects live.
 */
#include "game/foundation/SceneObjectExt.h"

#include "engine/physics/LayerMask.h"

namespace TarnwickExtensionMethods::SceneObjectExt {
namespace {

// Depth first, the object itself first; stops after the first match when `firstOnly`.
template <class Pred>
bool Collect(engine::SceneObject& obj, const Pred& match, bool firstOnly,
             std::vector<engine::SceneObject*>& out) {
  if (match(obj)) {
    out.push_back(&obj);
    if (firstOnly) return true;
  }
  // A true from a child is passed straight up, so nothing after the match is visited. With
  // firstOnly false no call returns true.
  for (auto& child : obj.children())
    if (Collect(*child, match, firstOnly, out)) return true;
  return false;
}

template <class Pred>
engine::SceneObject* FindFirst(engine::SceneObject& obj, const Pred& match) {
  std::vector<engine::SceneObject*> out;
  Collect(obj, match, true, out);
  // The empty check must come first, since front() on an empty vector is undefined.
  return out.empty() ? nullptr : out.front();
}

template <class Pred>
std::vector<engine::SceneObject*> FindAll(engine::SceneObject& obj, const Pred& match) {
  std::vector<engine::SceneObject*> out;
  Collect(obj, match, false, out);
  return out;
}

// The predicate holds a view of the tag, not a copy, so it must not outlive the caller's text;
// each search finishes within the call that received it.
auto WithTag(std::string_view tag) {
  return [tag](const engine::SceneObject& o) { return o.CompareTag(tag); };
}
auto WithName(std::string_view name) {
  return [name](const engine::SceneObject& o) { return o.name() == name; };
}
auto OnLayer(int layer) {
  return [layer](const engine::SceneObject& o) { return o.layer() == layer; };
}
// -1 (no such layer) is a layer no object is on.
auto OnLayer(std::string_view layerName) {
  // Resolved once, when the predicate is built, so the walk compares integers only.
  int layer = engine::LayerMask::NameToLayer(layerName);
  return [layer](const engine::SceneObject& o) { return layer >= 0 && o.layer() == layer; };
}

}  // namespace

void Trigger(engine::SceneObject&, const engine::SceneEvent<>* sceneEvent) {
  if (!sceneEvent) {
    engine::Log::Warning("Tried to invoke a null SceneEvent");
    return;
  }
  sceneEvent->Invoke();
}

engine::SceneObject* FindChildWithTag(engine::SceneObject& obj, std::string_view tag) {
  return FindFirst(obj, WithTag(tag));
}
engine::SceneObject* FindChildWithName(engine::SceneObject& obj, std::string_view name) {
  return FindFirst(obj, WithName(name));
}
engine::SceneObject* FindChildWithLayer(engine::SceneObject& obj, int layer) {
  return FindFirst(obj, OnLayer(layer));
}
engine::SceneObject* FindChildWithLayer(engine::SceneObject& obj, std::string_view layerName) {
  return FindFirst(obj, OnLayer(layerName));
}

std::vector<engine::SceneObject*> FindChildrenWithTag(engine::SceneObject& obj, std::string_view tag) {
  return FindAll(obj, WithTag(tag));
}
std::vector<engine::SceneObject*> FindChildrenWithName(engine::SceneObject& obj, std::string_view name) {
  return FindAll(obj, WithName(name));
}
std::vector<engine::SceneObject*> FindChildrenWithLayer(engine::SceneObject& obj, int layer) {
  return FindAll(obj, OnLayer(layer));
}
std::vector<engine::SceneObject*> FindChildrenWithLayer(engine::SceneObject& obj,
                                                        std::string_view layerName) {
  return FindAll(obj, OnLayer(layerName));
}

}  // namespace TarnwickExtensionMethods::SceneObjectExt
