#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport along the
// enabled axes. Elastic movement lets the content be pulled past its edges with growing
// resistance and springs it back after release (smoothed over `elasticity` seconds);
// Clamped keeps it inside; Unrestricted leaves it free. With inertia the content keeps
// gliding after a release, slowed by decelerationRate per second. Motion runs on
// unscaled time so a paused game still scrolls.
//
// normalizedPosition is (0, 0) with the content at its bottom-left limit and (1, 1) at its
// top-right one: horizontal 0 shows the left end, vertical 1 shows the top.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* content() const;
  void SetContent(RectTransform* rt);
  // The visible area; this object's rectangle when unset.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* rt);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
  void StopMovement() { velocity_ = Vec2(0); }

  // Raised with normalizedPosition whenever the content or the bounds moved.
  Event<Vec2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min{0}, max{0};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  void SetNormalizedPositionAxis(float value, int axis);
  bool LocalCursor(const PointerEventData& e, Vec2& out) const;

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  Vec2 velocity_{0};
  bool dragging_ = false;
  Vec2 pointerStartLocal_{0};
  Vec2 contentStartPosition_{0};
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_{0};
  bool hasPrev_ = false;
};

}  // namespace engine::ui
