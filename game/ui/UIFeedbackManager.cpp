/*
 * Picks a counter marker and an icon template by item type and places a copy at the projected
 * screen point. The copy is then parented to the marker, and a tween sequence brings its anchored
 * position to zero, punches it and destroys it.
 */
#include "game/ui/UIFeedbackManager.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CurrencyTextPointers.h"

namespace tween = engine::tween;
using engine::Vec2;
using engine::Vec3;

namespace UIFeedbackSystem {
namespace {
constexpr float kGrowTime = 0.3f;
constexpr float kMoveTime = 0.5f;
constexpr float kPunchTime = 0.2f;
}  // namespace

// A marker left null makes SpawnItem return without an icon for its type.
void UIFeedbackManager::Inject(engine::di::Injector& in) {
  in.OptionalField(spoilsOfWarUITextPointer);
  in.OptionalField(diamondTextPointer);
  in.OptionalField(currencyTextPointer);
}

void UIFeedbackManager::SpawnItem(Vec3 spawnPosition, ItemType itemType) {
  engine::Component* marker = nullptr;
  switch (itemType) {
    case ItemType::Currency:
      marker = currencyTextPointer;
      break;
    case ItemType::Diamond:
      marker = diamondTextPointer;
      break;
    case ItemType::SpoilOfWar:
      marker = spoilsOfWarUITextPointer;
      break;
    default:
      throw std::out_of_range("itemType");
  }
  const ItemClass* item = nullptr;
  // The first entry of the type is used; later duplicates have no effect.
  for (const ItemClass& entry : itemList)
    if (entry.type == itemType) {
      item = &entry;
      break;
    }
  if (!item || !marker) return;

  engine::camera::Camera* camera = engine::camera::Camera::main(world());
  Vec3 screen = camera ? camera->WorldToScreenPoint(spawnPosition) : spawnPosition;
  engine::SceneObject* icon = engine::Templates::Instantiate(world(), item->icon, gameObject().parent());
  if (!icon) return;
  icon->transform().SetPosition(Vec3(screen.x, screen.y, 0));
  icon->transform().SetRotation(engine::Identity());
  icon->transform().SetLocalScale(Vec3(0.5f));
  // The growth runs beside the move and ends at 0.3 s, before the punch starts at 0.5 s, so the
  // two do not compete for the scale.
  tween::DOScale(icon->transform(), 1.0f, kGrowTime).SetEase(tween::Ease::InOutQuad).SetUpdate(true);

  engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(*icon);
  // The icon keeps its place in the world while its anchored position becomes an offset from the
  // marker, which the flight then reduces to zero.
  icon->SetParent(&marker->gameObject(), true);
  engine::Handle<engine::SceneObject> iconHandle(icon);
  engine::World* w = &world();
  tween::Sequence flight = tween::NewSequence();
  flight.Append(tween::To([r = &rect] { return r->anchoredPosition(); },
                          [r = &rect](Vec2 p) { r->SetAnchoredPosition(p); }, Vec2(0), kMoveTime)
                    .SetEase(tween::Ease::InOutQuad));
  flight.Append(tween::DOPunchScale(icon->transform(), Vec3(0.2f), kPunchTime, 10, 1));
  flight.AppendCallback([w, iconHandle] {
    if (iconHandle) w->Destroy(iconHandle.get());
  });
  // The link ends the flight with the icon, whose rectangle the getter and setter hold as a raw
  // pointer.
  flight.SetUpdate(true).SetLink(icon);
}

}  // namespace UIFeedbackSystem
