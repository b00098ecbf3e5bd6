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

engine::ui::Canvas* Canvas(engine::World& world, const std::string& name, int sortingOrder,
                           engine::SceneObject* parent = nullptr);
engine::SceneObject* Rect(engine::World& world, const std::string& name, engine::SceneObject* parent,
                          const Place& p);
engine::ui::Image* Image(engine::World& world, const std::string& name, engine::SceneObject* parent,
                         const Place& p, engine::Color color);
engine::ui::Text* Text(engine::World& world, const std::string& name, engine::SceneObject* parent,
                       const Place& p, const std::string& text, float fontSize,
                       engine::Color color = engine::Color::White());
// A coloured button with a centred label.
engine::ui::Button* Button(engine::World& world, const std::string& name, engine::SceneObject* parent,
                           const Place& p, const std::string& label, engine::Color color);

}  // namespace ui_build
