#pragma once
// Fade, fill and colour tweens for any type that offers the matching property, so the
// canvas types (images, texts, canvas groups) get them without this library knowing them:
//   alpha()      / SetAlpha(float)       -> DOFade
//   fillAmount() / SetFillAmount(float)  -> DOFillAmount (end clamped to 0..1)
//   color()      / SetColor(Color)       -> DOColor
// The tween's target is the object; an engine object (a component) also links the tween
// to its life, so destroying it kills the tween silently.
#include <algorithm>
#include <concepts>

#include "engine/core/Math.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

template <class T>
concept Fadeable = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};

template <class T>
concept Fillable = requires(T& t, float v) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(v);
};

template <class T>
concept Colorable = requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(c);
};

template <Fadeable T>
Tween DOFade(T& target, float endAlpha, float duration) {
  T* p = &target;
  return To([p] { return static_cast<float>(p->alpha()); }, [p](float a) { p->SetAlpha(a); }, endAlpha,
            duration)
      .SetTarget(p);
}

template <Fillable T>
Tween DOFillAmount(T& target, float endFill, float duration) {
  T* p = &target;
  return To([p] { return static_cast<float>(p->fillAmount()); }, [p](float v) { p->SetFillAmount(v); },
            std::clamp(endFill, 0.0f, 1.0f), duration)
      .SetTarget(p);
}

template <Colorable T>
Tween DOColor(T& target, Color endColor, float duration) {
  T* p = &target;
  return To([p] { return static_cast<Color>(p->color()); }, [p](Color c) { p->SetColor(c); }, endColor,
            duration)
      .SetTarget(p);
}

}  // namespace engine::tween
