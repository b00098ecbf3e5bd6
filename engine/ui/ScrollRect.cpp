/*
 * Scrolls a content rectangle under a viewport by writing its anchored position, whether from a
 * drag, from the glide and spring in LateUpdate, or from a normalized position. These paths first
 * call UpdateBounds, which measures both rectangles in the viewport's local space. Drags and
 * LateUpdate then ask CalculateOffset how far the content must shift to cover the view again.
 * While a drag lasts LateUpdate only samples the velocity; after release it spends it. LateUpdate
 * also compares the result with the last frame and raises the change event.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Critically damped spring towards target (the usual game smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // overshot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

// How far content pulled past its edge by `over` appears to move.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result grows ever more slowly and stays below viewSize. For over 100 and viewSize 200, the
  // fraction is 1 - 1 / 1.275, about 0.216, so the content appears to move about 43.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::SetContent(RectTransform* rt) { content_ = rt; }
void ScrollRect::SetViewport(RectTransform* rt) { viewport_ = rt; }

RectTransform* ScrollRect::viewport() const {
  if (auto* v = viewport_.get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& out) const {
  RectTransform* view = viewport();
  return view && world().Service<EventSystem>().LocalPoint(*view, e.position, out);
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewport();
  RectTransform* c = content_.get();
  if (!view || !c) return;
  Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  // Content corners in the viewport's local space.
  Mat4 toView = view->transform().worldToLocalMatrix();
  Vec2 lo(1e30f), hi(-1e30f);
  // All four corners are needed because a rotated content rectangle has no fixed lowest or highest
  // corner; the result is its axis-aligned box.
  for (auto& p : c->GetWorldCorners()) {
    Vec2 q(toView * Vec4(p, 1));
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  // Content smaller than the view behaves as if padded to the view's size around its pivot.
  Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  Vec2 excess = viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      // The shift keeps the pivot's side in place while the size grows. With 100 spare and a pivot
      // of 1, the centre drops by 50 and the size grows by 100, so the top edge stays where it
      // was.
      centre[a] -= excess[a] * (c->pivot()[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset(0);
  if (movementType == MovementType::Unrestricted) return offset;
  // Tests the bounds as if the content had already moved by delta, without moving it.
  Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
  if (horizontal) {
    float maxOffset = viewBounds_.max.x - max.x;
    float minOffset = viewBounds_.min.x - min.x;
    // A negative minOffset is a gap on the left: a view from 0 to 100 with content from 20 to 220
    // gives -20. UpdateBounds pads the content to at least the view's size, so an axis has a gap
    // on one side at most.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    float maxOffset = viewBounds_.max.y - max.y;
    float minOffset = viewBounds_.min.y - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Callers must have checked that content_ is set. A disabled axis keeps its present coordinate,
// and bounds are refreshed only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content_.get();
  Vec2 current = c->anchoredPosition();
  if (!horizontal) p.x = current.x;
  if (!vertical) p.y = current.y;
  if (p == current) return;
  c->SetAnchoredPosition(p);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content_ || !LocalCursor(e, pointerStartLocal_)) return;
  UpdateBounds();
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Vec2 local;
  if (!dragging_ || !content_ || !LocalCursor(e, local)) return;
  UpdateBounds();
  // Measured from where the drag began, not from the last event, so corrections applied at the
  // edge do not build up over the drag.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The position now sits exactly at the edge, so the damped part of the pull is put back. A
    // pull 100 past the edge of a 200 view ends about 43 past it.
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vec2(0);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset(Vec2(0));
  if (dt > 0) {
    if (!dragging_ && (offset != Vec2(0) || velocity_ != Vec2(0))) {
      Vec2 position = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (movementType == MovementType::Elastic && offset[a] != 0) {
          float speed = velocity_[a];
          // The glide's velocity enters the spring as its starting speed, so content that runs
          // past an edge slows and returns without a jolt.
          position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
          if (std::fabs(speed) < 1) speed = 0;
          velocity_[a] = speed;
        } else if (inertia) {
          // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
          // of 1000 is 135 after one second however many frames that took.
          velocity_[a] *= std::pow(decelerationRate, dt);
          // Exponential decay would not reach zero by itself, so speeds below 1 unit per second
          // count as stopped.
          if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
          position[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0;
        }
      }
      if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      // Relies on prevPosition_ still holding last frame's position, so this must run before it is
      // updated below. The blend evens out jerky input: a frame of 0.02 s takes over 20% of the
      // new speed.
      Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      velocity_ = glm::mix(velocity_, newVelocity, Clamp01(dt * 10));
    }
  }
  Vec2 position = c->anchoredPosition();
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      position != prevPosition_) {
    // The first pass only records a baseline. The position was read before this call, so a
    // listener that moves the content causes another event next frame.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    hasPrev_ = true;
  }
}

Vec2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  Vec2 out;
  for (int a = 0; a < 2; ++a) {
    // Content of 300 in a view of 100 hides 200; if its lower edge lies 50 below the view's, the
    // result is 0.25.
    float hidden = contentBounds_.size()[a] - viewBounds_.size()[a];
    if (hidden <= 0.001f)
      out[a] = viewBounds_.min[a] > contentBounds_.min[a] ? 1.0f : 0.0f;
    else
      out[a] = (viewBounds_.min[a] - contentBounds_.min[a]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedPositionAxis(p.x, 0);
  SetNormalizedPositionAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int a) {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  float hidden = contentBounds_.size()[a] - viewBounds_.size()[a];
  // Inverts normalizedPosition: 0.25 of 200 hidden puts the content's lower edge 50 below the
  // view's. The value is not clamped, and listeners hear of the move from the next LateUpdate.
  float wantMin = viewBounds_.min[a] - value * hidden;
  Vec2 position = c->anchoredPosition();
  float next = position[a] + wantMin - contentBounds_.min[a];
  if (std::fabs(position[a] - next) <= 0.01f) return;
  position[a] = next;
  c->SetAnchoredPosition(position);
  velocity_[a] = 0;
  UpdateBounds();
}

}  // namespace engine::ui
