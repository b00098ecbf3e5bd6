#pragma once
// The world's canvases as the renderer and the event system see them: every enabled
// graphic of every enabled canvas in draw order, with its final rectangle and colour.
// Once a frame (late hook, after LateUpdate and tweens) it brings every interface
// Transform in line with its layout, so code reading transforms sees the laid-out places.
#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct CanvasElement {
  Graphic* graphic = nullptr;  // an Image, a Text or another graphic
  Canvas* canvas = nullptr;    // the canvas it is sorted with
  bool worldSpace = false;     // drawn in the 3D scene (corners in world units)
  int sortingOrder = 0;
  int order = 0;                  // position in the draw list: higher is drawn later, on top
  std::array<Vec3, 4> corners{};  // bottom left, top left, top right, bottom right
  Rect bounds;                    // of the corners' x and y: screen pixels for overlay canvases
  Color color;                    // Graphic::finalColor()
  bool clipped = false;           // inside a RectMask2D: draw and hit only within clipRect
  Rect clipRect;
  bool raycastTarget = false;  // can be hit by pointer events
};

class CanvasSystem {
 public:
  explicit CanvasSystem(World& world);
  ~CanvasSystem();
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  // Everything to draw, bottom first: world-space canvases, then overlay canvases.
  std::vector<CanvasElement> Collect();
  // Canvases that sort themselves, in the same order.
  std::vector<Canvas*> SortedCanvases();
  // Lays out every active interface object now.
  void ForceUpdateCanvases();
  // Canvases join when they wake; ties in sorting order keep this order.
  void Register(Canvas* canvas);

 private:
  std::vector<Canvas*> RootCanvases();

  World& world_;
  Event<>::Id hook_ = 0;
  std::vector<Handle<Canvas>> canvases_;
};

}  // namespace engine::ui
