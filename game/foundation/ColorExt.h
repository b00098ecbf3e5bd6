#pragma once
// Colour helpers, and the alpha setter shared by sprite renderers and interface
// graphics (anything with color() and SetColor()). Nothing is clamped: a lightened
// channel may pass 1.
#include <concepts>

#include "engine/core/Math.h"

namespace TarnwickExtensionMethods {

template <class T>
concept ColoredLike = requires(T& t, engine::Color c) {
  { t.color() } -> std::convertible_to<engine::Color>;
  t.SetColor(c);
};

namespace ColorExt {

inline engine::Color WithAlpha(engine::Color color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}
// percentage is a fraction: 0.2 lightens by 20 %.
inline engine::Color Lighten(engine::Color color, float percentage) {
  float k = 1 + percentage;
  return {color.r * k, color.g * k, color.b * k, color.a};
}
inline engine::Color Darken(engine::Color color, float percentage) { return Lighten(color, -percentage); }
inline engine::Color Invert(engine::Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, color.a}; }

}  // namespace ColorExt

namespace detail {
template <ColoredLike T>
void SetAlpha(T& target, float alpha) {
  target.SetColor(ColorExt::WithAlpha(target.color(), alpha));
}
}  // namespace detail

namespace SpriteRendererExt {
using detail::SetAlpha;
}
namespace GraphicExt {
using detail::SetAlpha;
}

}  // namespace TarnwickExtensionMethods
