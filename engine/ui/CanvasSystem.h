#pragma once
// The world's canvases as the renderer and the event system see them: every enabled
// graphic of every enabled canvas in draw order, with its final rectangle and colour.
// Once a frame (late hook, after LateUpdate and tweens) it brings every interface
// Transform in line with its layout, so code reading transforms sees the laid-out places.
//
// What it guarantees and how it stays cheap when nothing changes:
//   1. Each root canvas keeps a cached tree: its objects flattened in draw order, with
//      what each looked like when it was last laid out (transform, children, active state).
//   2. Every pass (the late hook, and each Collect) compares the marked trees with their
//      objects. A changed child list, parent or active state, a part joining or leaving, or
//      a new sorting rebuilds that tree; a moved transform, a rectangle setter, a new screen
//      size or scale factor lays that tree out again; a look change (colour, group, sprite,
//      text) only marks it to be drawn again. Parts report their changes through the
//      CanvasMark their rectangle shares with the tree, and so do the transforms of the
//      tree's objects (their pose, children and active state: Transform::Listener); the first
//      mark puts the tree on the system's list for the next pass. Trees that depend on what
//      reports nothing (the screen for overlay canvases, a parent's rectangle, objects
//      without a rectangle) are compared every pass. A quiet world-space label costs nothing.
//   Root canvases are kept as canvases come and go: only a canvas that woke, went, or was
//   switched on or off, or moved into or out of another tree, is looked at again.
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
  long compared = 0;  // trees whose objects were compared with what they were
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
  // A canvas woke, went, or was switched on or off: whether it is a root is looked at again.
  void CanvasesChanged(Canvas& canvas);
  // A canvas is being destroyed: its tree goes before anything reads it again.
  void Forget(Canvas& canvas);
  // Something marked this tree (CanvasMark::Set): it is compared in the next pass.
  void Queue(void* tree);

  const CanvasStats& stats() const { return stats_; }

 private:
  struct Tree;
  struct Batch;
  void Refresh();
  void SettleRoots();
  void AddTree(Canvas& canvas);
  void DropTree(Tree& tree);
  void CloseGaps();
  void FreeDropped();
  void Watch(Tree& tree);
  void SortBatches();
  void List();

  World& world_;
  ScreenState& screen_;
  Event<>::Id hook_ = 0;
  std::vector<Handle<Canvas>> pending_;  // canvases to look at again
  std::vector<Tree*> queue_, work_;      // marked trees, and those of the pass under way
  std::vector<Tree*> watched_;           // compared every pass
  std::vector<std::unique_ptr<Tree>> trees_;  // root canvases, in the order they joined; null where one went
  std::vector<std::unique_ptr<Tree>> dropped_;  // gone while on queue_
  std::size_t gaps_ = 0;
  unsigned long joined_ = 0;
  std::vector<Batch*> sorted_;                // every tree's batches in draw order
  std::vector<CanvasElement> elements_;
  bool orderDirty_ = true;  // batches came or went: sort them again
  bool listDirty_ = true;   // sorted again: list every element again
  CanvasStats stats_;
};

}  // namespace engine::ui
