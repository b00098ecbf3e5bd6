#include "game/hub/HubInstaller.h"

#include "engine/core/MeshRenderer.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/hub/HubCurrencyPanelView.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubPanelsInstaller.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/player/PlayerController.h"
#include "game/ui/HubCanvasPointerView.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using ui_build::Place;

namespace {

engine::ui::Text* Counter(engine::World& world, const char* name, const char* textName,
                          engine::SceneObject* bar, float x, engine::Handle<engine::SceneObject>& counter,
                          Color color) {
  counter = ui_build::Rect(world, name, bar, Place::At({0, 0.5f}, {x, 0}, {240, 100}));
  return ui_build::Text(world, textName, counter.get(), Place::Stretch(), "0", 44, color);
}

void HubCanvas(engine::World& world, ViewManager* views, HubManager* hub) {
  auto* canvas = ui_build::Canvas(world, "HubCanvas", 20);
  engine::SceneObject* root = &canvas->gameObject();
  hub->hubCanvas = root;
  auto* pointer = ui_build::PanelView<HubCanvasPointerView>(world, views, "HubCanvasPointer", root,
                                                            Place::Stretch(), Color::Clear());
  pointer->gameObject().SetActive(false);
  auto* joystick = ui_build::PanelView<HubJoystickCanvasPointerView>(world, views, "HubJoystickArea", root,
                                                                     Place::Stretch(), Color::Clear());
  joystick->gameObject().SetActive(false);
  auto* side = ui_build::PanelView<HubSideButtonsView>(
      world, views, "HubSideButtons", root, Place::At({1, 0.5f}, {-150, 0}, {240, 600}), Color::Clear());
  side->gameObject().SetActive(false);
  auto* bar = ui_build::PanelView<HubCurrencyPanelView>(
      world, views, "HubCurrencyPanel", root, Place::At({0.5f, 1}, {0, -120}, {1000, 120}), Color::Clear());
  engine::SceneObject* barObj = &bar->gameObject();
  bar->softCurrencyCoinText =
      Counter(world, "Coins", "CoinText", barObj, 130, bar->softCurrencyCoinObject, ui_build::kGold);
  bar->softCurrencySpoilsOfWarText =
      Counter(world, "Spoils", "SpoilsText", barObj, 380, bar->softCurrencySpoilsOfWarObject, Color::White());
  bar->softCurrencyDiamondText = Counter(world, "Diamonds", "HubDiamondText", barObj, 630,
                                         bar->softCurrencyDiamondObject, {0.5f, 0.85f, 1, 1});
  bar->hardCurrencySkipItText =
      Counter(world, "Tickets", "HubSkipItText", barObj, 880, bar->hardCurrencySkipItObject, Color::White());
  bar->hubSideButtons = &side->gameObject();
  hub->hubCurrencyPanelView = bar;
  root->SetActive(false);

  // The black panel of the passes between play scenes.
  auto* fadeCanvas = ui_build::Canvas(world, "FadePanelCanvas", 100);
  auto* fade =
      ui_build::Image(world, "FadePassPanel", &fadeCanvas->gameObject(), Place::Stretch(), {0, 0, 0, 0});
  fade->SetRaycastTarget(false);
  hub->fadePassPanel = fade;
  hub->fadePanelCanvas = &fadeCanvas->gameObject();
}

}  // namespace

void HubInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  auto* hub = world.CreateObject("HubManager")->AddComponent<HubManager>();
  auto* currency = scene.Get<CurrencySystem::CurrencyManager>();
  hub->currencyManager = currency;
  currency->disableCurrencySystemInHub = hub->disableCurrencySystemInHub;
  auto* cams = scene.Get<CamTransitionHandler>();
  hub->camTransitionHandler = cams;
  cams->AddVirtualCamera(&cams->gameObject(), "HubCam", {0, 30, -520}, {45, 0, 0});

  // The hub stands beside the runner road and is switched on by the hub driver.
  auto* hubEnv = world.CreateObject("HubEnvironment");
  hubEnv->transform().SetPosition({0, 0, -500});
  hubEnv->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Color{0.42f, 0.66f, 0.4f, 1});
  hubEnv->SetActive(false);
  hub->hubEnvironmentParent = hubEnv;

  auto* views = scene.Get<ViewManager>();
  HubCanvas(world, views, hub);

  InstallHubPanels(scene, hub->hubCanvas.get());
  scene.container.Bind(hub);
  scene.container.BindAs<IHubPass>(hub);
  scene.container.BindAs<IRunnerHub>(hub);
  // The runner player was made before the hub: it gets the hub's passes now.
  if (auto* player = world.FindObjectOfType<PlayerController>(true); player && !player->hubManager)
    player->hubManager = hub;
  for (auto* bar : world.FindObjectsOfType<CollectableMultiplierBar>(true))
    if (!bar->hubManager) bar->hubManager = hub;
  scene.container.Bind(views->GetView<HubCanvasPointerView>());
}
