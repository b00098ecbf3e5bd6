#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle and set
// by pressing or dragging along it. Values are clamped to the range (and rounded to
// whole numbers when asked); onValueChanged is raised only when the value changes.
//
// The fill rectangle's anchors stretch from the start to the value (a filled Image as
// the fill is given the fill amount instead); the handle's anchors sit at the value.
// Pressing or dragging maps the pointer along the handle's parent rectangle (or the
// fill's parent when there is no handle).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  RectTransform* fillRect() const;
  RectTransform* handleRect() const;
  void SetFillRect(RectTransform* rt);
  void SetHandleRect(RectTransform* rt);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  int axis() const;
  bool reversed() const;
  bool MayDrag() const { return isActiveAndEnabled() && IsInteractable(); }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  Vec2 grabOffset_{0};
};

}  // namespace engine::ui
