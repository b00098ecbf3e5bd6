/*
 * Turns linear progress into eased progress with a formula for each ease. Evaluate settles both
 * ends and NaN itself, so Curve sees only values strictly between 0 and 1 and its formulas need
 * not hit the ends exactly. The name table at the end converts both ways by using the enumerator's
 * value as the index.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// Two half-size power curves meet at 0.5: for n = 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t =
// 0.75 gives 1 - 0.125 = 0.875.
float InOutPow(float t, int n) { return t < 0.5f ? 0.5f * Pow(2 * t, n) : 1 - 0.5f * Pow(2 - 2 * t, n); }

float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// Damped sine; `period` is a fraction of the whole tween.
float ElasticWave(float t, float period) { return std::sin((t - period / 4) * (2 * kPi) / period); }

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return InPow(t, 2);
    // Unset gets the tween default here; a caller with another default must replace it before
    // evaluating.
    case Ease::Unset:
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      // Near t = 0 this tends to 2^-10, about 0.001, so the exact 0 comes from the check in
      // Evaluate.
      return std::exp2(10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                      : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    case Ease::InElastic:
      return -std::exp2(10 * (t - 1)) * ElasticWave(t - 1, kElasticPeriod);
    case Ease::OutElastic:
      // The quarter-period shift makes ElasticWave(0) equal -1, so the sum starts at 0 and then
      // swings around 1 as the exponential dies away.
      return std::exp2(-10 * t) * ElasticWave(t, kElasticPeriod) + 1;
    case Ease::InOutElastic: {
      // s runs from -1 to 1; at s = 0 both branches give 0.5.
      float s = 2 * t - 1;
      if (s < 0) return -0.5f * std::exp2(10 * s) * ElasticWave(s, kElasticInOutPeriod);
      return 0.5f * std::exp2(-10 * s) * ElasticWave(s, kElasticInOutPeriod) + 1;
    }
    case Ease::InBack:
      // Negative while t is below kBack / (kBack + 1), about 0.63: the value backs away before it
      // moves forward.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float s = t - 1;
      return s * s * ((kBack + 1) * s + kBack) + 1;
    }
    case Ease::InOutBack: {
      float s = 2 * t;
      if (s < 1) return 0.5f * s * s * ((kBackInOut + 1) * s - kBackInOut);
      s -= 2;
      return 0.5f * (s * s * ((kBackInOut + 1) * s + kBackInOut) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value that matches no enumerator, such as a bad cast; progress then stays
  // linear.
  return t;
}

constexpr std::array<std::string_view, 32> kNames{
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};
// Checks the count only: two swapped names would still compile, so the table must follow the
// enum's order.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  return Curve(ease, t);
}

std::string_view EaseName(Ease ease) {
  // A negative value becomes a huge index here, so the single bound check covers both sides.
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine::tween
