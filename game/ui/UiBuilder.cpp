/*
 * Creates named interface objects under a parent, lays out their rectangles and adds the
 * components that callers go on to wire. Richer pieces are stacked from simple ones: a button is
 * an image with a text child, a frame is four plates. Apart from the canvas, every rectangle
 * passes through PlaceRect, so a Place means the same in all of them. Canvas, Image, Text and
 * Button are function names in this namespace, so the component types need engine::ui in front.
 */
#include "game/ui/UiBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"

namespace ui_build {

engine::ui::Canvas* Canvas(engine::World& world, const std::string& name, int sortingOrder,
                           engine::SceneObject* parent) {
  engine::SceneObject* obj = engine::ui::CreateUIObject(world, name, parent);
  auto* scaler = obj->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  // Halfway between following the width and following the height, so a screen that is not 9:16 is
  // not scaled by one side alone.
  scaler->matchWidthOrHeight = 0.5f;
  auto* canvas = obj->AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

engine::SceneObject* Rect(engine::World& world, const std::string& name, engine::SceneObject* parent,
                          const Place& p) {
  engine::SceneObject* obj = engine::ui::CreateUIObject(world, name, parent);
  PlaceRect(*obj, p);
  return obj;
}

// The size is added to the span between the anchors: with equal anchors it is the size itself,
// while anchors at 0 and 1 with a size of 0 fill the parent.
void PlaceRect(engine::SceneObject& obj, const Place& p) {
  auto& rt = engine::ui::RequireRectTransform(obj);
  rt.SetAnchors(p.anchorMin, p.anchorMax);
  rt.SetPivot(p.pivot);
  rt.SetSizeDelta(p.size);
  rt.SetAnchoredPosition(p.position);
}

engine::ui::Image* Image(engine::World& world, const std::string& name, engine::SceneObject* parent,
                         const Place& p, engine::Color color) {
  auto* image = Rect(world, name, parent, p)->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  return image;
}

engine::ui::Text* Text(engine::World& world, const std::string& name, engine::SceneObject* parent,
                       const Place& p, const std::string& text, float fontSize, engine::Color color) {
  auto* t = Rect(world, name, parent, p)->AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // A label lies over its button's image; as a raycast target it would take the press meant for
  // the button.
  t->SetRaycastTarget(false);
  return t;
}

engine::ui::Button* Button(engine::World& world, const std::string& name, engine::SceneObject* parent,
                           const Place& p, const std::string& label, engine::Color color) {
  engine::ui::Image* image = Image(world, name, parent, p, color);
  auto* button = image->gameObject().AddComponent<engine::ui::Button>();
  auto* text = Text(world, name + "Label", &image->gameObject(), Place::Stretch(), label, 56);
  text->SetEnableAutoSizing(true);  // long labels shrink to fit their button
  text->SetFontSizeMin(20);
  text->SetFontSizeMax(56);
  return button;
}

engine::ui::Image* Plate(engine::World& world, const std::string& name, engine::SceneObject* parent, const Place& p,
                         engine::Color color) {
  engine::ui::Image* image = Image(world, name, parent, p, color);
  image->SetRaycastTarget(false);
  return image;
}

engine::ui::Text* Label(engine::World& world, const std::string& name, engine::SceneObject* parent, const Place& p,
                        const std::string& text, float fontSize, engine::Color color, engine::ui::TextAnchor align) {
  engine::ui::Text* t = Text(world, name, parent, p, text, fontSize, color);
  t->SetAlignment(align);
  return t;
}

// Each bar has a size of 0 along its side, which stretches it from corner to corner, and its pivot
// on that side's edge, so thickness grows inward: with pivot y 1 the top bar covers the upper
// thick units of the parent.
void Frame(engine::World& world, const std::string& name, engine::SceneObject* parent, engine::Color color,
           float thick) {
  Plate(world, name + "Top", parent, {{0, 1}, {1, 1}, {0, 0}, {0, thick}, {0.5f, 1}}, color);
  Plate(world, name + "Bottom", parent, {{0, 0}, {1, 0}, {0, 0}, {0, thick}, {0.5f, 0}}, color);
  Plate(world, name + "Left", parent, {{0, 0}, {0, 1}, {0, 0}, {thick, 0}, {0, 0.5f}}, color);
  Plate(world, name + "Right", parent, {{1, 0}, {1, 1}, {0, 0}, {thick, 0}, {1, 0.5f}}, color);
}

}  // namespace ui_build
