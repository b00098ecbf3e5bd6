// The arena canvas and its panels, laid out for a portrait screen.
#include "engine/core/World.h"
#include "engine/ui/Joystick.h"
#include "game/arena/ArenaPanels.h"
#include "game/foundation/ViewManager.h"
#include "game/ui/UiBuilder.h"

namespace {

// Keeps the panels' pointers with the canvas they live on.
class ArenaPanelsHolder : public engine::Component {
 public:
  ArenaPanels panels;
};

template <class V>
V* Hidden(engine::World& w, ViewManager* views, const std::string& name, engine::SceneObject* root) {
  V* view = ui_build::PanelView<V>(w, views, name, root, ui_build::Place::Stretch(), engine::Color::Clear());
  view->gameObject().SetActive(false);
  return view;
}

}  // namespace

ArenaPanels& InstallArenaPanels(GamePart& scene) {
  engine::World& w = scene.world;
  auto* views = scene.Get<ViewManager>();
  auto* canvas = ui_build::Canvas(w, "ArenaCanvas", 22);
  engine::SceneObject* root = &canvas->gameObject();
  ArenaPanels& p = root->AddComponent<ArenaPanelsHolder>()->panels;
  p.canvas = root;
  p.arenaJoystickPanelView = Hidden<ArenaJoystickPanelView>(w, views, "ArenaJoystickPanel", root);
  p.joystick = p.arenaJoystickPanelView->gameObject().AddComponent<engine::ui::Joystick>();
  p.arenaPathIndicatorView = Hidden<ArenaPathIndicatorView>(w, views, "ArenaPathIndicator", root);
  p.bossFightPanelView = Hidden<BossFightPanelView>(w, views, "BossFightPanel", root);
  p.startBattlePanelView = Hidden<StartBattlePanelView>(w, views, "StartBattlePanel", root);
  p.revivePanelView = Hidden<RevivePanelView>(w, views, "RevivePanel", root);
  p.battlePanelView = Hidden<BattlePanelView>(w, views, "BattlePanel", root);
  return p;
}
