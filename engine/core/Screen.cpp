/*
 * Forwards the static screen calls to the current world's state, or to one shared fallback while
 * there is no world; what is set on the fallback is not copied into a world.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
ScreenState& Current() {
  static ScreenState fallback;
  World* w = World::Current();
  return w ? w->Service<ScreenState>() : fallback;
}
}  // namespace

ScreenState& ScreenOf(World& world) { return world.Service<ScreenState>(); }

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
float Screen::dpi() { return Current().dpi; }
Vec2 Screen::size() { return Current().size(); }

void Screen::SetResolution(int width, int height) {
  auto& s = Current();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { Current().dpi = dpi < 0 ? 0 : dpi; }

Vec2 Screen::FromNormalizedTopLeft(Vec2 normalized) {
  Vec2 s = size();
  // Flips y: on 1080 by 1920, (0.25, 0.25) becomes (270, 1440).
  return {normalized.x * s.x, (1.0f - normalized.y) * s.y};
}

}  // namespace engine
