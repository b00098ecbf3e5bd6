/*
 * Makes the two building blocks of the templates, a coloured primitive and a world-space canvas,
 * and composes main-sword template names. Poses are local, so a part follows its parent.
 */
#include "game/runner/contracts/TemplateKit.h"

#include <string>

#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiBuilder.h"

namespace runner_templates {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;
using engine::World;

engine::SceneObject* Prim(World& w, const char* name, engine::SceneObject* parent, PrimitiveType type, Vec3 pos,
                          Vec3 scale, Color color, Vec3 euler) {
  auto* obj = w.CreateObject(name, parent);
  obj->transform().SetLocalPosition(pos);
  obj->transform().SetLocalEulerAngles(euler);
  obj->transform().SetLocalScale(scale);
  obj->AddComponent<engine::MeshRenderer>(type, color);
  return obj;
}

// A world-space canvas of w x h canvas units, 100 units a metre.
engine::ui::Canvas* WorldCanvas(World& w, const char* name, engine::SceneObject* parent, Vec3 pos, engine::Vec2 size) {
  auto* canvas = ui_build::Canvas(w, name, 5, parent);
  canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  engine::ui::RequireRectTransform(canvas->gameObject()).SetSizeDelta(size);
  canvas->gameObject().transform().SetLocalPosition(pos);
  // Turns canvas units into metres: 200 x 120 becomes 2 x 1.2 metres under an unscaled parent. A
  // caller that needs another scale sets it afterwards.
  canvas->gameObject().transform().SetLocalScale(Vec3(0.01f));
  return canvas;
}

// Level 3 gives "MainSword3". Registering and instantiating both need this exact form.
std::string MainSwordTemplate(int level) { return "MainSword" + std::to_string(level); }

}  // namespace runner_templates
