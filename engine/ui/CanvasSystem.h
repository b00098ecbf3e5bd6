#pragma once
// The world's canvases as the renderer and the event system see them: every enabled
// graphic of every enabled canvas in draw order, with its final rectangle and colour.
// Once a frame (late hook, after LateUpdate and tweens) it brings every interface
// Transform in line with its layout, so code reading transforms sees the laid-out places.
//
// What it guarantees and how it stays cheap when nothing changes:
//   1. Each root canvas keeps a cached tree: its objects flattened in draw order, with
//      what each looked like when it was last laid out (transform, children, active state).
//   2. Every pass (the late hook, and each Collect) compares the tree with the objects.
//      A changed child list, parent or active state, a part joining or leaving, or a new
//      sorting rebuilds that tree; a moved transform, a rectangle setter, a new screen size
//      or scale factor lays that tree out again; a look change (colour, group, sprite,
//      text) only marks it to be drawn again. Parts report their changes through the
//      CanvasMark their rectangle shares with the tree; the rest is compared.
//   3. The draw list is built only when Collect asks for it (the renderer, hit tests), only
//      for trees marked since, and patched in place when their element counts stay the
//      same. Headless, with nobody collecting, a quiet canvas costs the comparison alone.
// Objects being destroyed stay in the list until the end of the frame removes them; code
// acting on the list skips them (EventSystem does, and the renderer).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

namespace engine {
class World;
class SceneObject;
struct ScreenState;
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

// How much work the canvases did, for tests and benchmarks.
struct CanvasStats {
  long rebuilt = 0;  // trees flattened again
  long laidOut = 0;  // trees laid out again
  long emitted = 0;  // trees whose draw elements were built again
  long listed = 0;   // whole draw lists put together again
};

class CanvasSystem {
 public:
  explicit CanvasSystem(World& world);
  ~CanvasSystem();
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  // Everything to draw, bottom first: world-space canvases, then overlay canvases. The
  // list is the system's own: valid until the next Collect or the next frame.
  const std::vector<CanvasElement>& Collect();
  // Canvases that sort themselves, in the same order.
  std::vector<Canvas*> SortedCanvases();
  // Lays out every active interface object that changed, now.
  void ForceUpdateCanvases();
  // Canvases join when they wake; ties in sorting order keep this order.
  void Register(Canvas* canvas);
  // A canvas woke, went, or was switched on or off: which canvases are roots is looked at again.
  void CanvasesChanged() { rootsDirty_ = true; }
  // A canvas is being destroyed: its tree goes before anything reads it again.
  void Forget(Canvas& canvas);

  const CanvasStats& stats() const { return stats_; }

 private:
  struct Tree;
  struct Batch;
  void Refresh();
  void FindRoots();
  void SortBatches();
  void List();

  World& world_;
  ScreenState& screen_;
  Event<>::Id hook_ = 0;
  std::vector<Handle<Canvas>> canvases_;
  std::vector<std::unique_ptr<Tree>> trees_;  // root canvases, in the order they joined
  std::vector<Batch*> sorted_;                // every tree's batches in draw order
  std::vector<CanvasElement> elements_;
  bool rootsDirty_ = true;
  bool orderDirty_ = true;  // batches came or went: sort them again
  bool listDirty_ = true;   // sorted again: list every element again
  CanvasStats stats_;
};

}  // namespace engine::ui
