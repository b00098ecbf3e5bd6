#pragma once
// Building the game's canvases in code: rectangles, images, texts and buttons laid out
// in canvas units of a 1080 x 1920 portrait reference.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ViewManager.h"

namespace ui_build {

struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 position{0, 0};  // anchored position
  engine::Vec2 size{100, 100};  // size delta
  engine::Vec2 pivot{0.5f, 0.5f};

  static Place Stretch() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
  static Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, position, size};
  }
};

// Gives obj a rect transform (if it has none) placed as p says.
void PlaceRect(engine::SceneObject& obj, const Place& p);

engine::ui::Canvas* Canvas(engine::World& world, const std::string& name, int sortingOrder,
                           engine::SceneObject* parent = nullptr);
engine::SceneObject* Rect(engine::World& world, const std::string& name, engine::SceneObject* parent,
                          const Place& p);
engine::ui::Image* Image(engine::World& world, const std::string& name, engine::SceneObject* parent,
                         const Place& p, engine::Color color);
engine::ui::Text* Text(engine::World& world, const std::string& name, engine::SceneObject* parent,
                       const Place& p, const std::string& text, float fontSize,
                       engine::Color color = engine::Color::White());
// An image that takes no pointer events.
engine::ui::Image* Plate(engine::World& world, const std::string& name, engine::SceneObject* parent, const Place& p,
                         engine::Color color);
// A text with its alignment.
engine::ui::Text* Label(engine::World& world, const std::string& name, engine::SceneObject* parent, const Place& p,
                        const std::string& text, float fontSize, engine::Color color = engine::Color::White(),
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A thin frame of four pointer-free bars along the inside of the parent's rectangle.
void Frame(engine::World& world, const std::string& name, engine::SceneObject* parent, engine::Color color,
           float thick);
// A coloured button with a centred label.
engine::ui::Button* Button(engine::World& world, const std::string& name, engine::SceneObject* parent,
                           const Place& p, const std::string& label, engine::Color color);

// The game's colours.
inline constexpr engine::Color kPanel{0.08f, 0.09f, 0.13f, 0.86f};
inline constexpr engine::Color kGreen{0.22f, 0.72f, 0.35f, 1};
inline constexpr engine::Color kBlue{0.2f, 0.45f, 0.85f, 1};
inline constexpr engine::Color kOrange{0.95f, 0.55f, 0.15f, 1};
inline constexpr engine::Color kRed{0.85f, 0.25f, 0.25f, 1};
inline constexpr engine::Color kGold{1, 0.84f, 0.2f, 1};

// A view of type V on the object, registered with the view manager.
template <class V>
V* AddView(ViewManager* views, engine::SceneObject* obj) {
  auto* v = obj->AddComponent<V>();
  views->views.push_back(v);
  return v;
}

// A view of type V on a new image that takes no pointer events.
template <class V>
V* PanelView(engine::World& world, ViewManager* views, const std::string& name, engine::SceneObject* parent,
             const Place& p, engine::Color color) {
  engine::ui::Image* image = Image(world, name, parent, p, color);
  image->SetRaycastTarget(false);
  return AddView<V>(views, &image->gameObject());
}

}  // namespace ui_build
