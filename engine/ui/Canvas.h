#pragma once
// The root of an interface tree. A root overlay canvas covers the screen: its rectangle
// is the screen size divided by its scale factor (from a CanvasScaler on the same object,
// when there is one) and its Transform is placed so that world units under it are screen
// pixels (origin bottom left). A world-space canvas is placed and sized by its owner like
// any object (health bars, labels) and drawn in the 3D scene. A canvas lives on a
// RectTransform (one is added when it wakes without one).
//
// Draw order: canvases by sortingOrder (higher on top; ties in the order they woke), and
// within one canvas parents before children, earlier siblings before later ones. A
// nested canvas with overrideSorting is sorted on its own with its sortingOrder; any
// other nested canvas is part of its parent's. Overlay canvases draw over world-space ones.
#include "engine/core/Component.h"
#include "engine/ui/Changed.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) {
    if (AssignChanged(renderMode_, mode)) Touched();
  }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) {
    if (AssignChanged(sortingOrder_, order)) Touched();
  }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) {
    if (AssignChanged(overrideSorting_, v)) Touched();
  }
  // Canvas units to screen pixels (1 for world-space canvases).
  float scaleFactor() const;
  // Used when there is no CanvasScaler.
  void SetScaleFactor(float s) {
    if (AssignChanged(scaleFactor_, s > 0 ? s : scaleFactor_)) Touched();
  }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Sorted by itself: a root canvas, or a nested one that overrides sorting.
  bool sortsItself() const { return isRootCanvas() || overrideSorting_; }
  bool isOverlay() const { return rootCanvas()->renderMode_ == RenderMode::ScreenSpaceOverlay; }

  // The nearest canvas on this object or above it, or null.
  static Canvas* Of(const SceneObject& obj);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class RectTransform;
  friend class CanvasSystem;
  // Sorting, batching or placement changed: the canvas system looks at its canvases again.
  void Touched();
  Handle<RectTransform> host_;
  void DriveRootRect(const RectTransform& rt) const;

  void* tree_ = nullptr;  // the canvas system's cached tree while this is a root canvas
  unsigned long joined_ = 0;  // when it registered: trees keep that order
  bool pending_ = false;      // on the canvas system's list to be looked at again
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
};

}  // namespace engine::ui
