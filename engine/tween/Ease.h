#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to eased progress.
// Every built-in ease gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween
// lands on its end value; in between Elastic and Back overshoot.
#include <optional>
#include <string_view>

namespace engine::tween {

// Unset stands for the library default (OutQuad for tweens, Linear for sequences).
enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

// The enumerator's name ("OutQuad"), for data files; ParseEase is its inverse.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine::tween
