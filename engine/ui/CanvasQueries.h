#pragma once
// Finding interface objects by name, for tests and for scripted headless play.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// Pointer id used by scripted clicks, apart from real fingers.
inline constexpr int kScriptedPointerId = 1000;

// The first active object of that name carrying a RectTransform under an active canvas,
// searching canvases from the topmost down, each in hierarchy order.
SceneObject* FindCanvasObject(World& world, std::string_view name);
// Screen-pixel centre of a rectangle (world-space canvases through the event camera).
std::optional<Vec2> ScreenCenterOf(World& world, const RectTransform& rt);
std::optional<Vec2> ScreenCenterOf(World& world, std::string_view name);
// Presses and releases at the centre of the named object through the event system, as a
// finger would: whatever is topmost there receives it. False when no such object exists.
bool ClickByName(World& world, std::string_view name, int pointerId = kScriptedPointerId);
// Whether a click by name would land on that object: it exists and it (or something inside it)
// is the topmost raycast target at its centre, not covered, not still scaled to nothing.
bool CanClickByName(World& world, std::string_view name);

}  // namespace engine::ui
