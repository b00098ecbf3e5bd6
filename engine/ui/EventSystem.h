#pragma once
// Routes pointer input (screen pixels, origin bottom left) to the canvases: one world
// service. Each event hits the topmost raycast target under the pointer (overlay
// canvases by sort order, then draw order; then world-space canvases, nearest first,
// seen through the main camera or eventCamera) and goes to the handler interfaces of the hit object or its
// nearest ancestor that has them.
//
//   down:  IPointerDownHandler; the press goes to that object (or, without one, to the
//          nearest click handler); the nearest drag handler gets
//          IInitializePotentialDragHandler.
//   move:  once the pointer is pixelDragThreshold away from where it went down (or at
//          once when the handler cleared useDragThreshold) IBeginDragHandler, then
//          IDragHandler on every move. A drag taken by another object than the pressed
//          one sends the pressed one IPointerUpHandler and cancels its click.
//   up:    IPointerUpHandler on the pressed object, IPointerClickHandler when the
//          release is over that same object's click handler, IEndDragHandler when dragging.
// Events are processed at once, in the order they arrive. Pointers are independent by id.
// Each event is one player action: what its handlers save (a price paid and the thing bought,
// an item leaving one cell and arriving in another) is one commit of the default store, so a
// kill at any instant keeps all of it or none.
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/ui/PointerEvents.h"

namespace engine {
class World;
namespace camera {
class Camera;
}
}  // namespace engine

namespace engine::ui {

class InputModule;
class RectTransform;

class EventSystem {
 public:
  explicit EventSystem(World& world);

  void PointerDown(Vec2 screen, int pointerId = 0);
  void PointerMove(Vec2 screen, int pointerId = 0);
  void PointerUp(Vec2 screen, int pointerId = 0);
  // The same from normalised coordinates (0..1, origin top left).
  void PointerDownNormalized(Vec2 normalized, int pointerId = 0);
  void PointerMoveNormalized(Vec2 normalized, int pointerId = 0);
  void PointerUpNormalized(Vec2 normalized, int pointerId = 0);

  // Topmost raycast target under a screen point (invalid when none).
  RaycastResult Raycast(Vec2 screen);
  // Every raycast target under the point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 screen);
  // Whether the pointer (down, or hovering after a move) is over a raycast target, so that
  // game input can ignore touches meant for the interface.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  bool IsPointerOverUI(Vec2 screen);
  bool IsPointerDown(int pointerId = 0) const;
  const PointerEventData* pointer(int pointerId) const;

  // False while the world has InputModule objects and none of them is active and enabled.
  bool isProcessing();
  void RegisterModule(InputModule* module);

  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(SceneObject* obj);
  // Typing goes to the selected input field.
  void TypeText(std::string_view utf8);
  void Backspace();
  void Submit();

  // The camera a world-space canvas is seen through: eventCamera when set, else the main
  // camera. Null for overlay canvases, or when there is no camera (world-space canvases
  // then take no pointer events).
  camera::Camera* CameraFor(const SceneObject& obj) const;
  camera::Camera* worldCamera() const;
  // A screen point in a rectangle's local space (origin at its pivot).
  bool LocalPoint(const RectTransform& rt, Vec2 screen, Vec2& local) const;

  int pixelDragThreshold = 10;
  std::function<camera::Camera*()> eventCamera;

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
  };
  void ProcessDrag(PointerEventData& e);
  void DeselectIfSelectionChanged(SceneObject* over);

  World& world_;
  std::map<int, std::shared_ptr<Pointer>> pointers_;
  Handle<SceneObject> selected_;
  std::vector<Handle<InputModule>> modules_;
};

}  // namespace engine::ui
