#pragma once
// The interface rectangle of a scene object, laid out in its parent's rectangle.
//
// Semantics follow the usual canvas model: the anchors are fractions of the parent
// rectangle; the pivot is a fraction of this rectangle; anchoredPosition is the pivot's
// offset from the anchor reference point (the anchors' rectangle at the pivot's fraction);
// sizeDelta is how much larger this rectangle is than the anchors' rectangle.
//
// The anchored position is the truth; the object's Transform local position (x, y) is
// derived from it and rewritten whenever the layout is read (Sync). Anything that moves
// the Transform directly (a tween, SetPosition, a re-parent) is adopted at the next Sync:
// a move within the same parent shifts the anchored position by the same amount, a
// re-parent that changed the local position keeps the world position. The Transform's
// rotation and scale apply as they are, so a punch-scaled button is hit where it is drawn.
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class RectTransform;

// What changed on a rectangle or a part of it, as the canvas that draws it needs to know:
// the look of its graphics (colours, groups, sprites, texts), its layout (anchors, size,
// pivot, scale factor), or the structure of the canvas (parts or canvases joining and leaving);
// Moved: the object's pose, children or active state changed, so the tree is compared again.
enum class CanvasChange : std::uint8_t { Look = 1, Layout = 2, Structure = 4, Moved = 8 };

class CanvasSystem;

// Shared by a canvas's cached tree and every rectangle in it; a rectangle that changes
// sets its bits, the canvas system reads and clears them. Orphaned once the tree is rebuilt.
struct CanvasMark {
  std::uint8_t changes = 0;
  bool live = true;
  CanvasSystem* system = nullptr;  // told of the first mark after a pass, while live
  void* tree = nullptr;
  void Set(std::uint8_t bits);
};

// The RectTransform of an object, added when missing.
RectTransform& RequireRectTransform(SceneObject& obj);

class RectTransform : public Component, public Transform::Listener {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const;
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);

  // Lower-left and upper-right corners relative to the anchors' corners.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Resizes along one axis around the pivot, whatever the anchors are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // This rectangle in its own local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Corners in order bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> GetLocalCorners() const;
  // World corners; for an overlay canvas these are screen pixels.
  std::array<Vec3, 4> GetWorldCorners() const;

  // The rectangle this one is laid out in: the parent object's, if it has one.
  RectTransform* parentRect() const;
  // Brings this object's and its ancestors' transforms in line with the layout.
  void SyncChain() const;
  // The same for this object only (ancestors assumed current).
  void Sync() const;
  // For passes that walk down the tree and already know the parent rectangle's size and
  // pivot: Sync without looking upwards, and this rectangle's size in such a parent.
  void SyncInParent(Vec2 parentSize, Vec2 parentPivot) const;
  Vec2 SizeInParent(Vec2 parentSize) const { return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_; }

  // The interface parts on this object (graphics, canvas, canvas groups, mask), registered
  // by each part when it wakes, so that drawing and layout passes need not search the
  // components. A part joins in its Awake and leaves in its OnDestroy.
  const std::vector<Graphic*>& graphics() const { return graphics_; }
  const std::vector<CanvasGroup*>& canvasGroups() const { return groups_; }
  Canvas* canvas() const { return canvases_.empty() ? nullptr : canvases_.front(); }
  RectMask2D* mask() const { return masks_.empty() ? nullptr : masks_.front(); }
  template <class T>
  static Handle<RectTransform> Join(T& part);
  template <class T>
  static void Leave(T& part, const Handle<RectTransform>& host);

  // Tells the canvas that draws this rectangle what changed (nothing to do outside a canvas:
  // a rectangle that enters one is picked up with it).
  void MarkChanged(CanvasChange change) const {
    if (mark_) mark_->Set(static_cast<std::uint8_t>(change));
  }
  // The same for the nearest rectangle at or above obj that a canvas draws.
  static void MarkChangedAt(const SceneObject& obj, CanvasChange change);

  ~RectTransform() override;
  void Awake() override;
  void HierarchyChanged() override;

 private:
  friend class Canvas;
  friend class CanvasSystem;
  template <class T>
  std::vector<T*>& Parts() {
    if constexpr (std::is_same_v<T, Graphic>)
      return graphics_;
    else if constexpr (std::is_same_v<T, CanvasGroup>)
      return groups_;
    else if constexpr (std::is_same_v<T, Canvas>)
      return canvases_;
    else
      return masks_;
  }
  struct ParentFrame {
    bool exists = false;
    Vec2 size{0}, pivot{0};
  };
  ParentFrame Parent() const;
  Vec2 SizeInternal() const;
  Vec2 AnchorReference(const ParentFrame& parent) const;
  void Adopt(const ParentFrame& parent) const;
  void Write(const ParentFrame& parent) const;
  void Mutated() {
    Write(Parent());
    MarkChanged(CanvasChange::Layout);
  }

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{0, 0};
  mutable Vec2 sizeDelta_{100, 100};
  mutable Vec2 lastLocal_{0, 0};
  mutable const SceneObject* syncedParent_ = nullptr;
  mutable bool synced_ = false;
  std::vector<Graphic*> graphics_;
  std::vector<CanvasGroup*> groups_;
  std::vector<Canvas*> canvases_;
  std::vector<RectMask2D*> masks_;
  std::shared_ptr<CanvasMark> mark_;  // set while a canvas's cached tree holds this rectangle
};

// A new active object carrying a RectTransform.
SceneObject* CreateUIObject(World& world, std::string name, SceneObject* parent = nullptr);

template <class T>
Handle<RectTransform> RectTransform::Join(T& part) {
  RectTransform& rt = RequireRectTransform(part.gameObject());
  rt.Parts<T>().push_back(&part);
  rt.MarkChanged(std::is_same_v<T, Canvas> ? CanvasChange::Structure : CanvasChange::Look);
  return &rt;
}

template <class T>
void RectTransform::Leave(T& part, const Handle<RectTransform>& host) {
  RectTransform* rt = host.get();
  if (!rt) return;
  std::erase(rt->Parts<T>(), &part);
  rt->MarkChanged(std::is_same_v<T, Canvas> ? CanvasChange::Structure : CanvasChange::Look);
}

}  // namespace engine::ui
