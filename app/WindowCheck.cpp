/*
 * Builds its canvas in code, inside one World::Build call. Each visible piece starts as a UI
 * object with a size and a position, then gets an image, a text or a button added to it. The root
 * is set to outlive scene loads, and a click leaves the canvas only as a log line.
 */
#include "app/WindowCheck.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

engine::SceneObject* Rect(engine::World& world, const char* name, engine::SceneObject* parent,
                          engine::Vec2 at, engine::Vec2 size) {
  auto* obj = engine::ui::CreateUIObject(world, name, parent);
  auto* rt = obj->GetComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return obj;
}

engine::ui::Text* Label(engine::SceneObject* obj, const char* text, float size, engine::Color colour) {
  auto* t = obj->AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(colour);
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // Text takes no pointer hits: the button's label covers the same 600 x 240 as the button, so a
  // press must fall through to the image below.
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

void ShowWindowCheck(engine::World& world) {
  world.Build([&] {
    auto* root = engine::ui::CreateUIObject(world, "WindowCheckCanvas");
    world.DontDestroyOnLoad(root);
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    // Sizes below are in units of this resolution: on a 540 x 960 screen the 600 x 240 button is
    // drawn at 300 x 120 pixels.
    scaler->referenceResolution = {1080, 1920};
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(1000);
    Rect(world, "Backdrop", root, {0, 0}, {900, 1300})
        ->AddComponent<engine::ui::Image>()
        ->SetColor({0.1f, 0.12f, 0.3f, 1});
    Label(Rect(world, "Title", root, {0, 450}, {860, 200}), "Window check", 90, engine::Color::White());
    auto* button = Rect(world, "WindowCheckButton", root, {0, 0}, {600, 240});
    button->AddComponent<engine::ui::Image>()->SetColor({0.15f, 0.75f, 0.3f, 1});
    button->AddComponent<engine::ui::Button>()->onClick.Add([] { engine::Log::Info(kWindowCheckClicked); });
    Label(Rect(world, "Label", button, {0, 0}, {600, 240}), "CLICK", 100, engine::Color::Black());
  });
}

}  // namespace app
