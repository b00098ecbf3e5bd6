/*
 * Builds the runner canvas and hands its pieces to the objects that drive them. Install looks up
 * the two managers, makes the canvas and passes its root to TopBar and CurrencyBar, then adds the
 * start screen and the sword bar itself. Panels register with the view manager as they are made,
 * while the parts to be updated later are stored in fields of the views, the settings controller
 * or the interface-state manager. Nothing here handles a press; this code only creates and
 * connects.
 */
#include "game/ui/UiInstaller.h"

#include "game/data/AssetLibrary.h"
#include "game/flow/UIManager.h"
#include "game/ui/DebugLogSwitch.h"
#include "game/ui/InGameSettingsController.h"
#include "game/ui/PanelViews.h"
#include "game/ui/RunnerCurrencyPanelView.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using ui_build::Place;

namespace {

// A round button with an icon; the icon takes no pointer events, so a press lands on the button.
engine::ui::Button* IconButton(engine::World& world, const std::string& name, engine::SceneObject* parent,
                               float size, engine::Color color, engine::ui::Image*& icon) {
  engine::ui::Image* back = ui_build::Image(world, name, parent, Place::At({0.5f, 0.5f}, {0, 0}, {size, size}), color);
  back->SetSprite("UiCircle");
  // Fills the circle's square and has no sprite yet: the caller receives it through the reference
  // parameter and sees to its picture.
  icon = ui_build::Image(world, name + "Icon", &back->gameObject(), Place::Stretch(), Color::White());
  icon->SetRaycastTarget(false);
  return back->gameObject().AddComponent<engine::ui::Button>();
}

// The gear under the currency bar; its two toggles wait behind it until it folds them out.
engine::SceneObject* SettingsMenu(engine::World& world, engine::SceneObject* parent) {
  // Centred 345 below the top edge and 150 high, the menu spans 270 to 420. The currency bar,
  // centred at 150 and 200 high, ends at 250, which leaves 20 units between them.
  engine::SceneObject* menu = ui_build::Rect(world, "SettingsMenu", parent, Place::At({1, 1}, {-110, -345}, {150, 150}));
  auto* settings = menu->AddComponent<InGameSettingsController>();
  constexpr engine::Color kToggle{0.13f, 0.36f, 0.62f, 1};
  engine::ui::Image* icon = nullptr;
  settings->hapticButton = IconButton(world, "HapticButton", menu, 124, kToggle, icon);
  settings->hapticIcon = icon;
  settings->audioButton = IconButton(world, "AudioButton", menu, 124, kToggle, icon);
  settings->audioIcon = icon;
  // Made last so that it is drawn over the two smaller toggles at the same centre. The shared icon
  // variable then holds the gear's icon, which the SetSprite call below relies on.
  settings->settingsButton = IconButton(world, "SettingsButton", menu, 150, ui_build::kBlue, icon);
  settings->settingsIcon = icon;
  icon->SetSprite("GearIcon");
  settings->hapticOnSprite = "VibrationOnIcon";
  settings->hapticOffSprite = "VibrationOffIcon";
  settings->audioOnSprite = "SoundOnIcon";
  settings->audioOffSprite = "SoundOffIcon";
  // Taken as offsets from the menu's centre, these leave 13 units between the gear and the first
  // toggle (150 - 75 - 62) and 11 between the two toggles (135 - 124).
  settings->hapticYpos = -150;
  settings->audioYpos = -285;
  settings->iconOnColor = Color::White();
  settings->iconOffColor = {0.62f, 0.66f, 0.74f, 1};
  return menu;
}

void TopBar(GamePart& scene, ViewManager* views, Managers::UIManager* ui, engine::SceneObject* root) {
  engine::World& world = scene.world;
  auto* game =
      ui_build::PanelView<GamePanelView>(world, views, "GamePanel", root, Place::Stretch(), Color::Clear());
  ui->levelNumberText = ui_build::Text(world, "LevelNumberText", &game->gameObject(),
                                       Place::At({0.5f, 1}, {0, -150}, {600, 100}), "Level 1", 64);
  // The damage and best texts on dark backings that show once they have something to say.
  auto backing = [&](const char* name, Place place) {
    auto* image = ui_build::Image(world, name, &game->gameObject(), place, {0.04f, 0.05f, 0.09f, 0.6f});
    image->SetRaycastTarget(false);
    // Only the image component is switched off; its object stays active, so the text placed inside
    // it is not hidden along with the backing.
    image->SetEnabled(false);
    return &image->gameObject();
  };
  engine::SceneObject* damageParent = backing("TotalDamage", Place::At({0.5f, 1}, {0, -250}, {520, 70}));
  ui->totalDamageText = ui_build::Text(world, "TotalDamageText", damageParent, Place::Stretch(), "", 44);
  engine::SceneObject* bestParent = backing("HighScore", Place::At({0.5f, 1}, {0, -322}, {420, 58}));
  ui->highScoreText = ui_build::Text(world, "HighScoreText", bestParent, Place::Stretch(), "", 40);
  auto* noAds = ui_build::Button(world, "NoAdsButton", &game->gameObject(),
                                 Place::At({0, 1}, {130, -360}, {200, 90}), "NO ADS", ui_build::kRed);
  game->noAdsButton = &noAds->gameObject();
  ui->noAdsButton = noAds->GetComponent<engine::ui::RectTransform>();
  // The manager gets the rectangle of the whole menu, not of the gear alone, so moving it carries
  // the toggles along.
  ui->settingsButton = SettingsMenu(world, &game->gameObject())->GetComponent<engine::ui::RectTransform>();
}

void CurrencyBar(GamePart& scene, ViewManager* views, engine::SceneObject* root) {
  engine::World& world = scene.world;
  auto* currency = ui_build::PanelView<RunnerCurrencyPanelView>(
      world, views, "RunnerCurrencyPanel", root, Place::At({1, 1}, {-200, -150}, {340, 200}), Color::Clear());
  // A moved string: assigning the literal trips a false -Wrestrict of g++ 12 at -O2.
  currency->softCurrencyDollarPrefix = std::string("$");
  // The three rows fill the panel's 200 units from the top down: dollars 0 to 70, diamonds 70 to
  // 140, SkipIt 140 to 200. Changing one height means shifting the rows below it.
  currency->softCurrencyDollarText =
      ui_build::Text(world, "DollarText", &currency->gameObject(), Place::At({0.5f, 1}, {0, -35}, {340, 70}),
                     "$0", 52, ui_build::kGreen);
  // The diamond row has an object of its own that holds both its text and its icon, so the view
  // can treat them as one.
  auto* diamond = ui_build::Rect(world, "DiamondCounter", &currency->gameObject(),
                                 Place::At({0.5f, 1}, {0, -105}, {340, 70}));
  currency->softCurrencyDiamondParent = diamond;
  currency->softCurrencyDiamondText =
      ui_build::Text(world, "DiamondText", diamond, Place::Stretch(), "0", 44, {0.5f, 0.85f, 1, 1});
  currency->hardCurrencySkipItText =
      ui_build::Text(world, "SkipItText", &currency->gameObject(), Place::At({0.5f, 1}, {0, -170}, {340, 60}),
                     "0", 40, ui_build::kGold);
  // Each amount's currency icon at its left; the view gives it the currency's picture.
  auto icon = [&](const char* name, engine::SceneObject* parent, float y, float size) {
    auto* image = ui_build::Image(world, name, parent, Place::At({0.5f, 1}, {-120, y}, {size, size}), Color::White());
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
  };
  currency->softCurrencyDollarImage = icon("DollarIcon", &currency->gameObject(), -35, 64);
  // The y is measured from the parent's top: -35 is the middle of the 70 high diamond row, whereas
  // the other two icons repeat the y of their texts within the panel.
  currency->softCurrencyDiamondImage = icon("DiamondIcon", diamond, -35, 56);
  currency->hardCurrencySkipItImage = icon("SkipItIcon", &currency->gameObject(), -170, 52);
}

}  // namespace

void UiInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  // The switch keeps the address of the library's config, not a copy, so that asset has to stay
  // loaded for as long as the switch uses it.
  world.CreateObject("DebugLogSwitch")->AddComponent<DebugLogSwitch>()->tarnwickConfig =
      &AssetLibrary::Shipped().Load<TarnwickConfig>(GameAssets::TarnwickConfig);

  // Both managers must already be in the scene: they are used below without a null check.
  auto* views = scene.Get<ViewManager>();
  auto* ui = scene.Get<Managers::UIManager>();
  auto* canvas = ui_build::Canvas(world, "RunnerCanvas", 10);
  engine::SceneObject* root = &canvas->gameObject();
  ui_build::AddView<RunnerUICanvasView>(views, root);
  root->AddComponent<RunnerUICanvasPointer>();

  TopBar(scene, views, ui, root);
  CurrencyBar(scene, views, root);

  // Covers the whole canvas and comes after the top bar, yet it is clear and takes no pointer
  // events, so the buttons beneath it can still be pressed.
  auto* start =
      ui_build::PanelView<StartPanelView>(world, views, "StartPanel", root, Place::Stretch(), Color::Clear());
  ui_build::Text(world, "StartHint", &start->gameObject(), Place::At({0.5f, 0.3f}, {0, 0}, {900, 120}),
                 "HOLD AND DRAG TO RUN", 60, Color::White());
  // A child of the start panel, so it is shown and hidden with it. It spans 170 to 350 above the
  // bottom edge, below the hint, whose centre is at 576 on the 1920 high reference.
  ui_build::PanelView<MainMenuButtonsView>(world, views, "MainMenuButtons", &start->gameObject(),
                                           Place::At({0.5f, 0}, {0, 260}, {1000, 180}), Color::Clear());
  // Sits directly on the canvas root, so hiding the start panel leaves it alone.
  ui_build::PanelView<SwordProgressView>(world, views, "SwordProgress", root,
                                         Place::At({0.5f, 1}, {0, -420}, {700, 60}), Color::Clear());
}
