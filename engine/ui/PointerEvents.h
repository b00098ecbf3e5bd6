#pragma once
// Pointer event data and the handler interfaces a component implements to receive
// pointer events from the EventSystem. An event goes to the components of one object
// that implement the handler and are active and enabled; the object is the hit object
// or, when it has no such handler, its nearest ancestor that has one.
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

class Graphic;

struct RaycastResult {
  Handle<SceneObject> gameObject;
  Handle<Graphic> graphic;
  Vec3 worldPosition{0};
  Vec2 screenPosition{0};
  float distance = 0;
  int sortingOrder = 0;
  int order = 0;  // draw order: higher was drawn later, on top
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0};       // screen pixels, origin bottom left
  Vec2 delta{0};          // since the previous event of this pointer
  Vec2 pressPosition{0};  // where the pointer went down
  bool dragging = false;
  bool eligibleForClick = false;
  // Drags start only after the pointer moved the event system's threshold; a handler may
  // clear this when the potential drag is set up, to receive every move.
  bool useDragThreshold = true;
  Handle<SceneObject> pointerEnter;     // object under the pointer now
  Handle<SceneObject> pointerPress;     // object that received the press
  Handle<SceneObject> rawPointerPress;  // object hit by the press, handler or not
  Handle<SceneObject> pointerDrag;      // object receiving the drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same object.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

namespace events {

// Handlers of type H on obj that are active and enabled, in component order.
template <class H>
std::vector<H*> HandlersOn(const SceneObject* obj) {
  std::vector<H*> out;
  if (!obj || !obj->activeInHierarchy()) return out;
  for (auto& c : obj->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled() && !c->IsBeingDestroyed())
      out.push_back(h);
  return out;
}

// The object from start upwards that handles H, or null.
template <class H>
SceneObject* GetEventHandler(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->parent())
    if (!HandlersOn<H>(o).empty()) return o;
  return nullptr;
}

// Calls f on every H of obj; an exception escaping a handler is logged and the others
// still run. Returns whether there was any.
template <class H, class F>
bool Execute(SceneObject* obj, F&& f) {
  auto handlers = HandlersOn<H>(obj);
  std::vector<Handle<Component>> alive;
  for (H* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
  for (std::size_t i = 0; i < handlers.size(); ++i)
    if (alive[i]) Guarded("pointer event", [&] { f(*handlers[i]); });
  return !handlers.empty();
}

// Execute on the nearest handler from start upwards; returns the object that handled it.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, F&& f) {
  SceneObject* target = GetEventHandler<H>(start);
  if (target) Execute<H>(target, f);
  return target;
}

}  // namespace events
}  // namespace engine::ui
