#pragma once
// Generic value tweens: To(getter, setter, end, duration) for float, int, Vec2, Vec3,
// Vec4 and Color. The value type comes from the getter.
//
//   tween::To([this] { return anchoredY_; }, [this](float y) { SetAnchoredY(y); }, 150.0f, 1)
//       .SetRelative().SetEase(tween::Ease::Linear).SetTarget(this);
//
// The start value is read from the getter when the tween starts (after its delay). A
// tween with no target can't be killed by target; give it one (SetTarget) when the
// getter or setter touches an object that may be destroyed.
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// How a value type is interpolated: start + change * amount.
template <class T>
struct ValueOps {
  static T Change(const T& from, const T& to) { return to - from; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T At(const T& start, const T& change, float amount) { return start + change * amount; }
  static float Length(const T& v) {
    if constexpr (std::is_arithmetic_v<T>)
      return std::fabs(static_cast<float>(v));
    else
      return glm::length(v);
  }
};

template <>
struct ValueOps<int> {
  static int Change(int from, int to) { return to - from; }
  static int Add(int a, int b) { return a + b; }
  static int At(int start, int change, float amount) {
    return RoundToInt(static_cast<float>(start) + static_cast<float>(change) * amount);
  }
  static float Length(int v) { return static_cast<float>(std::abs(v)); }
};

template <>
struct ValueOps<Color> {
  static Vec4 V(const Color& c) { return {c.r, c.g, c.b, c.a}; }
  static Color C(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
  static Color Change(const Color& from, const Color& to) { return C(V(to) - V(from)); }
  static Color Add(const Color& a, const Color& b) { return C(V(a) + V(b)); }
  static Color At(const Color& start, const Color& change, float amount) {
    return C(V(start) + V(change) * amount);
  }
  static float Length(const Color& c) { return glm::length(V(c)); }
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Color>;

namespace detail {

// Start, end and change of one value tween; shared by its startup and apply functions.
template <class T>
struct ValueTrack {
  std::function<T()> get;
  std::function<void(T)> set;
  T end;
  T start{};
  T change{};
};

template <class T>
std::shared_ptr<TweenCore> MakeValueTween(std::function<T()> get, std::function<void(T)> set, T end,
                                          float duration) {
  using Ops = ValueOps<T>;
  auto track = std::make_shared<ValueTrack<T>>(ValueTrack<T>{std::move(get), std::move(set), end});
  auto startup = [track](const TweenCore& core) {
    track->start = track->get();
    if (core.relative) track->end = Ops::Add(track->start, track->end);
    track->change = Ops::Change(track->start, track->end);
    return Ops::Length(track->change);
  };
  auto apply = [track](const TweenCore&, const Progress& p) {
    // Exactly the end value on arrival, free of rounding in start + change.
    track->set(p.AtEnd() ? track->end : Ops::At(track->start, track->change, p.Amount()));
  };
  auto core = std::make_shared<FunctionTween>(std::move(startup), std::move(apply));
  core->duration = std::max(0.0f, duration);
  return core;
}

}  // namespace detail

template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
requires TweenValue<T> && std::invocable<Setter&, T> Tween To(Getter getter, Setter setter,
                                                              std::type_identity_t<T> end, float duration) {
  return detail::Register(detail::MakeValueTween<T>(
      std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), end, duration));
}

}  // namespace engine::tween
