/*
 * Builds two short scenes that lead into the game. The first holds a single component whose Start
 * loads scene 1; the second lays out a title, a tip, a bar and the version, then hands the
 * changing parts to a LoadingController, which drives them from there.
 */
#include "game/composition/StartScenes.h"

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/World.h"
#include "game/flow/LoadingController.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

using ui_build::Place;

class StartSceneLoader : public engine::Component {
 public:
  void Start() override {
    engine::Log::Info("publisher services started");
    // The jump waits for Start, so BuildStartScene has finished by then; the index must stay that
    // of the loading screen.
    world().LoadScene(1);
  }
};

}  // namespace

void BuildStartScene(engine::World& world, engine::Scene&) {
  world.CreateObject("PublisherStart")->AddComponent<StartSceneLoader>();
}

void BuildLoadingScene(engine::World& world, engine::Scene&) {
  auto* canvas = ui_build::Canvas(world, "LoadingCanvas", 0);
  engine::SceneObject* root = &canvas->gameObject();
  auto* panel = ui_build::Image(world, "LoadingPanel", root, Place::Stretch(), {0.07f, 0.08f, 0.12f, 1});
  ui_build::Text(world, "Title", &panel->gameObject(), Place::At({0.5f, 0.65f}, {0, 0}, {900, 200}),
                 "TARNWICK", 120, ui_build::kGold);
  auto* tip = ui_build::Text(world, "LoadingText", &panel->gameObject(),
                             Place::At({0.5f, 0.3f}, {0, 0}, {900, 100}), "", 48);
  auto* barBack = ui_build::Image(world, "LoadingBarBack", &panel->gameObject(),
                                  Place::At({0.5f, 0.22f}, {0, 0}, {800, 48}), {0.2f, 0.2f, 0.25f, 1});
  // Stretched over its 800-unit back, so a fill amount of 0.25 shows 200 units of green.
  auto* bar =
      ui_build::Image(world, "LoadingBar", &barBack->gameObject(), Place::Stretch(), ui_build::kGreen);
  bar->SetType(engine::ui::ImageType::Filled);
  bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
  // Empty from the first frame drawn: the controller's start, which empties it too, comes a frame later.
  bar->SetFillAmount(0);
  auto* version =
      ui_build::Text(world, "VersionText", &panel->gameObject(), Place::At({0.5f, 0.05f}, {0, 0}, {400, 60}),
                     "v" + engine::SystemInfo::version(), 36);
  // The references are assigned right after the component is added, before its start comes a frame
  // later; a field left out here would still be unset then.
  auto* loading = world.CreateObject("LoadingController")->AddComponent<LoadingController>();
  loading->loadingBar = bar;
  loading->loadingPanel = &panel->gameObject();
  loading->loadingText = tip;
  loading->versionText = version;
}

}  // namespace game
