/*
 * Keeps a number within a range, draws it through the anchors of a fill and a handle, and reads it
 * back from the pointer. Value changes funnel through Set, which clamps, redraws and, if asked,
 * notifies. A pointer position becomes a fraction of the track in UpdateDrag and reaches Set
 * through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

int Slider::axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float v) const {
  if (v < minValue_)
    v = minValue_;
  else if (v > maxValue_)
    v = maxValue_;
  if (wholeNumbers_) v = static_cast<float>(RoundToInt(v));
  return v;
}

void Slider::Set(float v, bool notify) {
  float next = ClampValue(v);
  // Compares after clamping, so dragging on beyond the end of the track raises no further events.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early if the value stands, yet its fraction can still change: 5 in 0 to 10 is at
  // 0.5, but at 0.75 once the minimum is -10.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
  return InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(LerpUnclamped(minValue_, maxValue_, Clamp01(t))); }

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }
RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::SetFillRect(RectTransform* rt) {
  fillRect_ = rt;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
  handleRect_ = rt;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    auto* image = fill->GetComponent<Image>();
    if (image && image->type() == ImageType::Filled) {
      // A filled image cuts itself to the amount, so its rectangle must span the whole track.
      fill->SetAnchors(Vec2(0), Vec2(1));
      image->SetFillAmount(t);
    } else {
      Vec2 lo(0), hi(1);
      // A reversed slider grows from the far end: at 0.25 the fill spans 0.75 to 1.
      if (reversed())
        lo[a] = 1 - t;
      else
        hi[a] = t;
      fill->SetAnchors(lo, hi);
    }
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vec2 lo(0), hi(1);
    // Equal anchors on the slider's axis pin the handle to a point, while 0 to 1 stretches it
    // across the other axis.
    lo[a] = hi[a] = reversed() ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The parent's rectangle is used because anchors are fractions of the parent, which makes the
  // pointer's fraction and the drawn one match.
  RectTransform* area = handleRect_ ? handleRect_->parentRect()
                        : fillRect_ ? fillRect_->parentRect()
                                    : nullptr;
  if (!area) return;
  Rect r = area->rect();
  const int a = axis();
  if (r.size()[a] <= 0) return;
  Vec2 local;
  if (!eventSystem().LocalPoint(*area, e.position, local)) return;
  local -= grabOffset_;
  // With a track starting at -100 and 200 long, a pointer at 50 gives 0.75, or 0.25 when reversed.
  float t = Clamp01((local[a] - r.min()[a]) / r.size()[a]);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag()) return;
  Selectable::OnPointerDown(e);
  grabOffset_ = Vec2(0);
  // Grabbing the handle keeps it under the finger instead of jumping its centre there.
  Vec2 inHandle;
  RectTransform* handle = handleRect_.get();
  if (handle && eventSystem().LocalPoint(*handle, e.position, inHandle) &&
      handle->rect().Contains(inHandle)) {
    // Later drags subtract this offset. Returning here leaves the value alone, so a mere press on
    // the handle does not change it.
    grabOffset_ = inHandle;
    return;
  }
  UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!MayDrag()) return;
  UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine::ui
