/*
 * Finds interface objects by name and clicks at their centre. The search follows the sorted
 * canvases, and the press goes to EventSystem as a position, not to the object found. A missing
 * object or centre comes back as null, nullopt or false.
 */
#include "engine/ui/CanvasQueries.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {
SceneObject* FindBelow(SceneObject* obj, std::string_view name) {
  // An inactive or dying object hides its whole subtree; one that merely lacks a RectTransform is
  // still searched below.
  if (!obj->activeInHierarchy() || obj->IsBeingDestroyed()) return nullptr;
  if (obj->name() == name && obj->GetComponent<RectTransform>()) return obj;
  for (std::size_t i = 0; i < obj->children().size(); ++i)
    if (auto* found = FindBelow(obj->children()[i].get(), name)) return found;
  return nullptr;
}
}  // namespace

SceneObject* FindCanvasObject(World& world, std::string_view name) {
  auto canvases = world.Service<CanvasSystem>().SortedCanvases();
  // Sorted back to front, so read from the end. Nested canvases are skipped because the search
  // from their root descends into them.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* c = *it;
    if (!c->isRootCanvas()) continue;
    if (auto* found = FindBelow(&c->gameObject(), name)) return found;
  }
  return nullptr;
}

std::optional<Vec2> ScreenCenterOf(World& world, const RectTransform& rt) {
  Canvas* canvas = Canvas::Of(rt.gameObject());
  camera::Camera* cam = world.Service<EventSystem>().CameraFor(rt.gameObject());
  if (canvas && !canvas->isOverlay() && !cam) return std::nullopt;
  auto c = rt.GetWorldCorners();
  Vec3 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  return RectTransformUtility::WorldToScreenPoint(cam, centre);
}

std::optional<Vec2> ScreenCenterOf(World& world, std::string_view name) {
  SceneObject* obj = FindCanvasObject(world, name);
  if (!obj) return std::nullopt;
  return ScreenCenterOf(world, *obj->GetComponent<RectTransform>());
}

bool ClickByName(World& world, std::string_view name, int pointerId) {
  auto centre = ScreenCenterOf(world, name);
  if (!centre) return false;
  auto& events = world.Service<EventSystem>();
  // One centre serves both calls, so the release lands where the press did even if the press moved
  // the object.
  events.PointerDown(*centre, pointerId);
  events.PointerUp(*centre, pointerId);
  return true;
}

bool CanClickByName(World& world, std::string_view name) {
  SceneObject* obj = FindCanvasObject(world, name);
  if (!obj) return false;
  auto centre = ScreenCenterOf(world, *obj->GetComponent<RectTransform>());
  if (!centre) return false;
  SceneObject* hit = world.Service<EventSystem>().Raycast(*centre).gameObject.get();
  // A hit on a descendant counts, such as a label inside the named button.
  return hit && (hit == obj || hit->IsDescendantOf(obj));
}

}  // namespace engine::ui
