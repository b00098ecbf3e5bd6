/*
 * Describes the start, loading and game scenes in code and registers them with the world. The
 * start scene moves on to the loading scene by itself; the game scene is put together by
 * BuildGameScene, which connects the static hooks, creates managers, cameras and surroundings,
 * builds the runner and hub canvases and binds the results for injection. The canvas builders hand
 * their widgets to the managers by setting fields, so the managers must exist first, and lookups
 * of views must come after the canvases. The hub, the arena and the end panels are built at once
 * but left switched off.
 */
#include "game/flow/GameScenes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/InputModule.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/DeviceTypeChecker.h"
#include "game/flow/RateUsManager.h"
#include "game/flow/CurrencySaveManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelButtons.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/flow/LevelManagerSceneMode.h"
#include "game/flow/LoadingController.h"
#include "game/flow/UIManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/EventInstaller.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/HubCanvasPointerView.h"
#include "game/hub/HubManager.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeSystemUIManager.h"
#include "game/merge/MergeViews.h"
#include "game/merge/MergedSwordGenerator.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/MonetisationSeams.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "game/runner/course/EndPanelViews.h"
#include "game/runner/RunnerInstaller.h"
#include "game/runner/course/LevelTemplates.h"
#include "game/runner/player/UpgradeViews.h"
#include "game/hub/HubUpgrades.h"
#include "game/ui/CurrencyTextPointers.h"
#include "game/ui/DebugLogSwitch.h"
#include "game/ui/HubCurrencyPanelView.h"
#include "game/ui/UICurrencyCollectionAnimation.h"
#include "game/ui/UIFeedbackManager.h"
#include "game/ui/PanelViews.h"
#include "game/ui/RunnerCurrencyPanelView.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using ui_build::Place;

// An alpha of 0.86 lets the scene show faintly through the full-screen panels that use this
// colour.
constexpr Color kPanel{0.08f, 0.09f, 0.13f, 0.86f};
constexpr Color kGreen{0.22f, 0.72f, 0.35f, 1};
constexpr Color kBlue{0.2f, 0.45f, 0.85f, 1};
constexpr Color kOrange{0.95f, 0.55f, 0.15f, 1};
constexpr Color kRed{0.85f, 0.25f, 0.25f, 1};
constexpr Color kGold{1, 0.84f, 0.2f, 1};

// Scene 0: the publisher's start scene brings up its services, then the loading screen.
class StartSceneLoader : public engine::Component {
 public:
  // Scene 1 is the loading scene; the number has to match the one given in RegisterScenes.
  void Start() override {
    engine::Log::Info("publisher services started");
    world().LoadScene(1);
  }
};

void BuildStartScene(engine::World& world, engine::Scene&) {
  world.CreateObject("PublisherStart")->AddComponent<StartSceneLoader>();
}

// Builds one full-screen panel with title, tip, progress bar and version text, then hands the
// parts that change to LoadingController. The tip and the version start empty because their
// content is not known here.
void BuildLoadingScene(engine::World& world, engine::Scene&) {
  auto* canvas = ui_build::Canvas(world, "LoadingCanvas", 0);
  engine::SceneObject* root = &canvas->gameObject();
  auto* panel = ui_build::Image(world, "LoadingPanel", root, Place::Stretch(), {0.07f, 0.08f, 0.12f, 1});
  ui_build::Text(world, "Title", &panel->gameObject(), Place::At({0.5f, 0.65f}, {0, 0}, {900, 200}),
                 "TARNWICK", 120, kGold);
  auto* tip = ui_build::Text(world, "LoadingText", &panel->gameObject(),
                             Place::At({0.5f, 0.3f}, {0, 0}, {900, 100}), "", 48);
  auto* barBack = ui_build::Image(world, "LoadingBarBack", &panel->gameObject(),
                                  Place::At({0.5f, 0.22f}, {0, 0}, {800, 48}), {0.2f, 0.2f, 0.25f, 1});
  // The bar is a child of its dark back and stretched over it, so resizing the back resizes the
  // bar as well.
  auto* bar = ui_build::Image(world, "LoadingBar", &barBack->gameObject(), Place::Stretch(), kGreen);
  // With a horizontal fill, progress is shown by the filled share of the image while its rectangle
  // keeps its size.
  bar->SetType(engine::ui::ImageType::Filled);
  bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
  auto* version = ui_build::Text(world, "VersionText", &panel->gameObject(),
                                 Place::At({0.5f, 0.05f}, {0, 0}, {400, 60}), "", 36);
  auto* loading = world.CreateObject("LoadingController")->AddComponent<LoadingController>();
  loading->loadingBar = bar;
  loading->loadingPanel = &panel->gameObject();
  loading->loadingText = tip;
  loading->versionText = version;
}

// Adds the view component and appends it to the view manager's list. The list is filled by hand
// here, so a view added with a plain AddComponent would be missing from it. Its order is the order
// of creation.
template <class V>
V* AddView(ViewManager* views, engine::SceneObject* obj) {
  auto* v = obj->AddComponent<V>();
  views->views.push_back(v);
  return v;
}

// Makes an image and puts the view on the image's own object, so switching that object off hides
// the panel together with its children. Many callers pass a clear colour, which makes the panel a
// mere container with a place and a size.
template <class V>
V* PanelView(engine::World& world, ViewManager* views, const std::string& name, engine::SceneObject* parent,
             const Place& p, Color color) {
  auto* image = ui_build::Image(world, name, parent, p, color);
  // Panels often cover the whole screen; as a raycast target such a panel would catch the touches
  // meant for what lies behind it.
  image->SetRaycastTarget(false);
  return AddView<V>(views, &image->gameObject());
}

// Creates a named view with a fixed pose and lists it with the handler under its id. Keeping
// position and rotation means the pose set on the transform is the one used, with nothing to
// follow. The view comes back switched off, so the caller has to switch on the one to start with.
engine::camera::VirtualCamera* VirtualCam(engine::World& world, engine::SceneObject* parent, const char* id,
                                          Vec3 pos, Vec3 euler, CamTransitionHandler* handler) {
  auto* obj = world.CreateObject(id, parent);
  obj->transform().SetPosition(pos);
  obj->transform().SetEulerAngles(euler);
  auto* cam = obj->AddComponent<engine::camera::VirtualCamera>();
  cam->body = engine::camera::VirtualCamera::Body::KeepPosition;
  cam->aim = engine::camera::VirtualCamera::Aim::KeepRotation;
  handler->allVirtualCameras.push_back({id, cam});
  obj->SetActive(false);
  return cam;
}

// The seams through which the foundation, the offers and the analytics read the flow.
void ConnectFlow() {
  // Looks the level manager up at each call and captures nothing, so copies of it stay usable
  // after a reload. Without a manager the level counts as 0.
  auto levelCounter = [] {
    auto* lm = Managers::LevelManager::I();
    return lm ? lm->levelCounter : 0;
  };
  Tracker::SetLevelCounterSource(levelCounter);
  MonetisationSeams::levelCounter = levelCounter;
  // These hooks use their manager without a check, so they may be set before the managers exist
  // but must not be called before then.
  MonetisationSeams::playSceneType = [] { return Managers::GameManager::I()->GetPlaySceneType(); };
  MonetisationSeams::isUIStateInit = [] {
    return Managers::UIManager::I()->currentState == Managers::UIState::Init;
  };
  MonetisationSeams::setUIStateOfferView = [] {
    Managers::UIManager::I()->SetState(Managers::UIState::OfferView);
  };
  // Does nothing while there is no view manager or no game panel in its list.
  MonetisationSeams::gamePanelNoAdsButtonToggle = [](bool status) {
    if (auto* views = ViewManager::I())
      if (auto* panel = views->GetView<GamePanelView>()) panel->GamePanelNoAdsButtonToggle(status);
  };
  MonetisationSeams::haveSkipIt = [](int price) {
    return CurrencySystem::CurrencyManager::I()->HaveSkipIt(price);
  };
  MonetisationSeams::skipItAmount = [] {
    return CurrencySystem::CurrencyManager::I()->GetCurrentSkipItAmount();
  };
  // Prices are whole tickets on the offers' side and floats in the currency manager, hence the
  // cast.
  MonetisationSeams::decreaseSkipIt = [](int amount) {
    CurrencySystem::CurrencyManager::I()->DecreaseSkipIt(static_cast<float>(amount));
  };
  // Assigned rather than added, so building the game scene a second time replaces the hook and a
  // launch is still counted once.
  StatisticsManager::GameManagerLaunchCount() = [](PlaySceneType type) {
    auto* gm = Managers::GameManager::I();
    if (type == PlaySceneType::Hub) gm->enteredHubSessionCountNonSaved += 1;
    if (type == PlaySceneType::Runner) gm->enteredRunnerCountNonSaved += 1;
    if (type == PlaySceneType::Arena) gm->enteredArenaCountNonSaved += 1;
  };
  // The counter is zero-based and tracked plus one: the first level, counter 0, goes out as 1.
  PlaySceneCycleController::TrackEvent() = [levelCounter](const std::string& name) {
    Tracker::I()->Track(name, levelCounter() + 1);
  };
}

// Builds the runner's interface: the top bar, the start screen, the side buttons, the end panels
// and the merge and shop panels. Views are listed with the view manager, while texts and buttons
// are handed straight to the interface and merge managers. The merge manager must not be null,
// since its fields are set below.
void BuildRunnerCanvas(engine::World& world, ViewManager* views, Managers::UIManager* ui,
                       MergeSystemUIManager* merge) {
  auto* canvas = ui_build::Canvas(world, "RunnerCanvas", 10);
  engine::SceneObject* root = &canvas->gameObject();
  auto* runnerView = AddView<RunnerUICanvasView>(views, root);
  (void)runnerView;
  root->AddComponent<RunnerUICanvasPointer>();

  // Always-on top bar: level number and currencies.
  auto* game = PanelView<GamePanelView>(world, views, "GamePanel", root, Place::Stretch(), Color::Clear());
  // The anchor {0.5, 1} is the top middle of the parent and a negative offset goes down from
  // there. The text is 100 high around -150, so it covers -100 to -200 and leaves room for the
  // damage total, which begins at -215.
  ui->levelNumberText = ui_build::Text(world, "LevelNumberText", &game->gameObject(),
                                       Place::At({0.5f, 1}, {0, -150}, {600, 100}), "Level 1", 64);
  auto* damageParent =
      ui_build::Rect(world, "TotalDamage", &game->gameObject(), Place::At({0.5f, 1}, {0, -250}, {600, 70}));
  ui->totalDamageText = ui_build::Text(world, "TotalDamageText", damageParent, Place::Stretch(), "", 44);
  ui->highScoreText = ui_build::Text(world, "HighScoreText", &game->gameObject(),
                                     Place::At({0.5f, 1}, {0, -320}, {600, 60}), "", 40);
  auto* noAds = ui_build::Button(world, "NoAdsButton", &game->gameObject(),
                                 Place::At({0, 1}, {130, -360}, {200, 90}), "NO ADS", kRed);
  // The button goes to two owners: the game panel keeps its object and the interface manager its
  // rectangle.
  game->noAdsButton = &noAds->gameObject();
  ui->noAdsButton = noAds->GetComponent<engine::ui::RectTransform>();
  // 90 high around -250, it ends at -295, and the no-ads button around -360 begins at -315, which
  // leaves a gap of 20.
  auto* settings = ui_build::Button(world, "SettingsButton", &game->gameObject(),
                                    Place::At({0, 1}, {130, -250}, {200, 90}), "SETTINGS", kBlue);
  ui->settingsButton = settings->GetComponent<engine::ui::RectTransform>();

  auto* currency = PanelView<RunnerCurrencyPanelView>(
      world, views, "RunnerCurrencyPanel", root, Place::At({1, 1}, {-200, -150}, {340, 200}), Color::Clear());
  currency->softCurrencyDollarPrefix.assign(1, '$');  // not = "$": g++ 12 warns falsely (-Wrestrict)
  // The three rows fill the panel's height of 200 exactly: dollars 0 to 70, diamonds 70 to 140,
  // tickets 140 to 200. A taller row needs a taller panel and new offsets.
  currency->softCurrencyDollarText =
      ui_build::Text(world, "DollarText", &currency->gameObject(), Place::At({0.5f, 1}, {0, -35}, {340, 70}),
                     "$0", 52, kGreen);
  auto* diamond = ui_build::Rect(world, "DiamondCounter", &currency->gameObject(),
                                 Place::At({0.5f, 1}, {0, -105}, {340, 70}));
  // The diamond row has a parent of its own, so the row can be switched or moved without touching
  // the dollars and tickets.
  currency->softCurrencyDiamondParent = diamond;
  currency->softCurrencyDiamondText =
      ui_build::Text(world, "DiamondText", diamond, Place::Stretch(), "0", 44, {0.5f, 0.85f, 1, 1});
  currency->hardCurrencySkipItText =
      ui_build::Text(world, "SkipItText", &currency->gameObject(), Place::At({0.5f, 1}, {0, -170}, {340, 60}),
                     "0", 40, kGold);

  // The start screen.
  auto* start = PanelView<StartPanelView>(world, views, "StartPanel", root, Place::Stretch(), Color::Clear());
  // The hint is a child of the start panel and therefore disappears with it, as do the menu
  // buttons and the upgrades below.
  ui_build::Text(world, "StartHint", &start->gameObject(), Place::At({0.5f, 0.3f}, {0, 0}, {900, 120}),
                 "HOLD AND DRAG TO RUN", 60, Color::White());
  auto* mainMenu =
      PanelView<MainMenuButtonsView>(world, views, "MainMenuButtons", &start->gameObject(),
                                     Place::At({0.5f, 0}, {0, 260}, {1000, 180}), Color::Clear());
  // In the 1000 wide menu the buttons are 420 wide around -260 and 260, so they cover 30 to 450
  // and 550 to 970, with 100 between them.
  auto* mergeButtonView = AddView<MergeButtonView>(
      views, &ui_build::Button(world, "MergeButton", &mainMenu->gameObject(),
                               Place::At({0.5f, 0.5f}, {-260, 0}, {420, 150}), "MERGE", kOrange)
                  ->gameObject());
  auto* shopButton = AddView<ShopButtonView>(
      views, &ui_build::Button(world, "ShopButton", &mainMenu->gameObject(),
                               Place::At({0.5f, 0.5f}, {260, 0}, {420, 150}), "SHOP", kBlue)
                  ->gameObject());
  (void)shopButton;
  // The click handler keeps the plain pointer, so the merge manager has to live as long as the
  // button; both belong to this scene.
  mergeButtonView->GetComponent<engine::ui::Button>()->onClick.Add([merge] {
    if (merge) merge->ShowPanel();
  });
  // Sits 400 to 600 above the bottom edge, clear of the menu buttons, which end at 350.
  auto* upgrades =
      PanelView<IncrementalStartView>(world, views, "IncrementalStart", &start->gameObject(),
                                      Place::At({0.5f, 0}, {0, 500}, {1000, 200}), Color::Clear());
  (void)upgrades;
  // From here to the orbital orb button each view gets just an invisible area and its place in the
  // view list; no label and no click handler is made for it here.
  PanelView<SwordManStatsView>(world, views, "SwordManStats", root,
                               Place::At({0, 0.5f}, {200, 0}, {320, 300}), Color::Clear());
  PanelView<SwordProgressView>(world, views, "SwordProgress", root,
                               Place::At({0.5f, 1}, {0, -420}, {700, 60}), Color::Clear());
  PanelView<PassToHubButtonView>(world, views, "PassToHubButton", root,
                                 Place::At({1, 0.5f}, {-150, 0}, {240, 120}), Color::Clear());
  PanelView<DoubleSwordButtonView>(world, views, "DoubleSwordButton", root,
                                   Place::At({0, 0.5f}, {150, -200}, {240, 120}), Color::Clear());
  // The reward buttons of a side stand 150 apart and are 120 high, which leaves 30 between
  // neighbours.
  PanelView<DamageAuraRewardedButtonView>(world, views, "DamageAuraButton", root,
                                          Place::At({0, 0.5f}, {150, -350}, {240, 120}), Color::Clear());
  PanelView<LengthAuraRewardedButtonView>(world, views, "LengthAuraButton", root,
                                          Place::At({0, 0.5f}, {150, -500}, {240, 120}), Color::Clear());
  PanelView<RotateSpeedAuraRewardedButtonView>(world, views, "RotateSpeedAuraButton", root,
                                               Place::At({1, 0.5f}, {-150, -350}, {240, 120}),
                                               Color::Clear());
  PanelView<OrbitalOrbRewardedButtonView>(world, views, "OrbitalOrbButton", root,
                                          Place::At({1, 0.5f}, {-150, -500}, {240, 120}), Color::Clear());

  // End panels.
  auto* win = PanelView<WinPanelView>(world, views, "WinPanel", root, Place::Stretch(), kPanel);
  // A child of the win panel, like the button and the upgrades that follow, so one switch on the
  // panel shows or hides them together.
  ui_build::Text(world, "WinTitle", &win->gameObject(), Place::At({0.5f, 0.65f}, {0, 0}, {900, 160}),
                 "LEVEL COMPLETE!", 96, kGold);
  auto* next = ui_build::Button(world, "NextLevelButton", &win->gameObject(),
                                Place::At({0.5f, 0.3f}, {0, 0}, {520, 170}), "NEXT LEVEL", kGreen);
  // The component sits on the button's own object but still needs the button handed to it through
  // its field.
  next->gameObject().AddComponent<TarnwickUIButtonNextLevel>()->button = next;
  PanelView<IncrementalEndView>(world, views, "IncrementalEnd", &win->gameObject(),
                                Place::At({0.5f, 0.45f}, {0, 0}, {900, 150}), Color::Clear());
  auto* lost = PanelView<LostPanelView>(world, views, "LostPanel", root, Place::Stretch(), kPanel);
  ui_build::Text(world, "LostTitle", &lost->gameObject(), Place::At({0.5f, 0.65f}, {0, 0}, {900, 160}),
                 "LEVEL FAILED", 96, kRed);
  auto* retry = ui_build::Button(world, "RetryButton", &lost->gameObject(),
                                 Place::At({0.5f, 0.3f}, {0, 0}, {520, 170}), "TRY AGAIN", kOrange);
  // The lost panel mirrors the win panel, except that its button reloads the level instead of
  // moving on.
  retry->gameObject().AddComponent<TarnwickUIButtonReloadLevel>()->button = retry;
  // Switched off after their contents are complete; both stay hidden until a level has ended.
  win->gameObject().SetActive(false);
  lost->gameObject().SetActive(false);

  // The merge panel: its board comes with the merge work; it opens and closes here.
  auto* mergePanel = PanelView<MergePanelView>(world, views, "MergePanel", root, Place::Stretch(), kPanel);
  ui_build::Text(world, "MergeTitle", &mergePanel->gameObject(), Place::At({0.5f, 0.85f}, {0, 0}, {900, 140}),
                 "MERGE SWORDS", 84, kGold);
  // The merge panel shows the dollars in a text of its own, separate from the one in the runner's
  // currency panel; "$0" is what it reads until it is first written.
  merge->dollarText = ui_build::Text(world, "MergeDollarText", &mergePanel->gameObject(),
                                     Place::At({0.5f, 0.78f}, {0, 0}, {600, 80}), "$0", 56, kGreen);
  auto* close = ui_build::Button(world, "MergeCloseButton", &mergePanel->gameObject(),
                                 Place::At({0.5f, 0.12f}, {0, 0}, {520, 160}), "PLAY", kGreen);
  close->onClick.Add([merge] { merge->HidePanel(); });
  // The merge manager needs this reference to open and close the panel, so it is set before the
  // panel is switched off for the start.
  merge->mergePanel = mergePanel;
  mergePanel->gameObject().SetActive(false);

  // The shop panel is just a dark, listed and hidden backdrop at this point, with no goods or
  // buttons on it.
  auto* shopPanel = PanelView<ShopPanelView>(world, views, "ShopPanel", root, Place::Stretch(), kPanel);
  shopPanel->gameObject().SetActive(false);
}

// Builds the hub's interface and the black fade panel, and stores the parts in the hub driver,
// which must not be null. The pointer area, the joystick area and the side buttons are switched
// off one by one, besides the canvas as a whole. Switching the canvas on therefore brings up the
// currency bar alone, and the others need a switch of their own.
void BuildHubCanvas(engine::World& world, ViewManager* views, HubManager* hub) {
  auto* canvas = ui_build::Canvas(world, "HubCanvas", 20);
  engine::SceneObject* root = &canvas->gameObject();
  hub->hubCanvas = root;
  auto* pointer = PanelView<HubCanvasPointerView>(world, views, "HubCanvasPointer", root, Place::Stretch(),
                                                  Color::Clear());
  pointer->gameObject().SetActive(false);
  auto* joystick = PanelView<HubJoystickCanvasPointerView>(world, views, "HubJoystickArea", root,
                                                           Place::Stretch(), Color::Clear());
  joystick->gameObject().SetActive(false);
  auto* side = PanelView<HubSideButtonsView>(world, views, "HubSideButtons", root,
                                             Place::At({1, 0.5f}, {-150, 0}, {240, 600}), Color::Clear());
  side->gameObject().SetActive(false);
  auto* bar = PanelView<HubCurrencyPanelView>(world, views, "HubCurrencyPanel", root,
                                              Place::At({0.5f, 1}, {0, -120}, {1000, 120}), Color::Clear());
  // Each currency is an object with its text inside, so a whole field can be hidden at once. The
  // fields are 240 wide around 130, 380, 630 and 880, so they cover 10 to 250, 260 to 500, 510 to
  // 750 and 760 to 1000 of the 1000 wide bar.
  bar->softCurrencyCoinObject =
      ui_build::Rect(world, "Coins", &bar->gameObject(), Place::At({0, 0.5f}, {130, 0}, {240, 100}));
  bar->softCurrencyCoinText =
      ui_build::Text(world, "CoinText", bar->softCurrencyCoinObject.get(), Place::Stretch(), "0", 44, kGold);
  bar->softCurrencySpoilsOfWarObject =
      ui_build::Rect(world, "Spoils", &bar->gameObject(), Place::At({0, 0.5f}, {380, 0}, {240, 100}));
  bar->softCurrencySpoilsOfWarText = ui_build::Text(
      world, "SpoilsText", bar->softCurrencySpoilsOfWarObject.get(), Place::Stretch(), "0", 44);
  bar->softCurrencyDiamondObject =
      ui_build::Rect(world, "Diamonds", &bar->gameObject(), Place::At({0, 0.5f}, {630, 0}, {240, 100}));
  bar->softCurrencyDiamondText = ui_build::Text(world, "HubDiamondText", bar->softCurrencyDiamondObject.get(),
                                                Place::Stretch(), "0", 44, {0.5f, 0.85f, 1, 1});
  bar->hardCurrencySkipItObject =
      ui_build::Rect(world, "Tickets", &bar->gameObject(), Place::At({0, 0.5f}, {880, 0}, {240, 100}));
  bar->hardCurrencySkipItText =
      ui_build::Text(world, "HubSkipItText", bar->hardCurrencySkipItObject.get(), Place::Stretch(), "0", 44);
  // The bar gets the object of the side buttons, which is not its child, so showing or hiding the
  // bar does not carry them along.
  bar->hubSideButtons = &side->gameObject();
  hub->hubCurrencyPanelView = bar;
  // The canvas starts hidden as a whole, because play begins on the runner side.
  root->SetActive(false);

  // The black panel of the passes between play scenes.
  auto* fadeCanvas = ui_build::Canvas(world, "FadePanelCanvas", 100);
  // The fade has its own canvas, not a place under the hub's, so it can cover the screen while the
  // hub canvas is off. It starts black with alpha 0 and is therefore invisible.
  auto* fade =
      ui_build::Image(world, "FadePassPanel", &fadeCanvas->gameObject(), Place::Stretch(), {0, 0, 0, 0});
  // The image covers the whole screen even while invisible and would otherwise take the touches
  // meant for the buttons below it.
  fade->SetRaycastTarget(false);
  hub->fadePassPanel = fade;
  hub->fadePanelCanvas = &fadeCanvas->gameObject();
}

}  // namespace

// Builds the whole game scene in an order that later steps rely on: hooks, injection context,
// remote store, storage, managers, cameras, surroundings, canvases, bindings, runner and
// first-level set-up. Fields assigned after AddComponent are in place when Awake runs, because no
// Awake comes before the construction has closed. When adding something, create it after whatever
// it takes as an argument and before the bindings that look it up.
void BuildGameScene(engine::World& world) {
  ConnectFlow();
  // Injection first, so every component created below is injected before its Awake.
  auto* context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
  // Has to come before the bindings at the end of this function, which go into the same context's
  // container.
  context->Install<EventInstaller>();
  world.CreateObject("EventSystem")->AddComponent<engine::ui::InputModule>();

  // The remote store fetches its first batch before anyone reads a block.
  world.CreateObject("RemoteConfigData")->AddComponent<RemoteConfigData>();
  auto* save = world.CreateObject("SaveManager")->AddComponent<SaveManager>();
  auto* managers = world.CreateObject("Managers");
  auto* soMode =
      world.CreateObject("LevelManagerSOMode", managers)->AddComponent<Managers::LevelManagerSOMode>();
  auto* sceneModeObj = world.CreateObject("LevelManagerSceneMode", managers);
  // Off until GameManager::Start chooses scene mode and switches the object on.
  sceneModeObj->SetActive(false);
  auto* sceneMode = sceneModeObj->AddComponent<Managers::LevelManagerSceneMode>();
  save->levelManagerSOMode = soMode;

  // The hub driver is wired into the currency manager, which reads its switch on creation.
  auto* hub = world.CreateObject("HubManager")->AddComponent<HubManager>();
  auto* currencyObj = world.CreateObject("CurrencyManager", managers);
  auto* currencySave = currencyObj->AddComponent<CurrencySystem::CurrencySaveManager>();
  auto* currency = currencyObj->AddComponent<CurrencySystem::CurrencyManager>();
  // The save component lives on the same object as the currency manager, so the two are created
  // and destroyed together.
  currency->currencySaveManager = currencySave;
  currency->CurrencySOList = CurrencySystem::CurrencyManager::ShippedCurrencies();
  currency->hubManager = hub;

  auto* views = world.CreateObject("ViewManager", managers)->AddComponent<ViewManager>();
  auto* ui = world.CreateObject("UIManager", managers)->AddComponent<Managers::UIManager>();
  ui->viewManager = views;
  world.CreateObject("StatisticsManager", managers)->AddComponent<StatisticsManager>();

  // The same shipped asset that GameManager::Start falls back on when it has been given none.
  managers->AddComponent<DebugLogSwitch>()->tarnwickConfig =
      &AssetLibrary::Shipped().Load<TarnwickConfig>(GameAssets::TarnwickConfig);
  world.CreateObject("DeviceTypeChecker", managers)->AddComponent<DeviceTypeChecker>();
  world.CreateObject("RateUsManager", managers)->AddComponent<RateUsManager>();

  auto* gm = world.CreateObject("GameManager")->AddComponent<Managers::GameManager>();
  // The game manager chooses one of the two on its first frame, so it needs both references by
  // then.
  gm->lmSoMode = soMode;
  gm->lmSceneMode = sceneMode;
  auto* generator = world.CreateObject("LevelGenerator")->AddComponent<LevelGenerator>();
  // Made a child of the generator, so whatever is placed under it moves and is switched together
  // with the generator.
  generator->levelParent = world.CreateObject("LevelParent", &generator->gameObject());

  // Cameras: the main camera with its brain, and every named view.
  auto* mainCam = world.CreateObject("Main Camera");
  mainCam->SetTag(engine::camera::kMainCameraTag);
  mainCam->AddComponent<engine::camera::Camera>();
  auto* brain = mainCam->AddComponent<engine::camera::CameraBrain>();
  auto* rig = world.CreateObject("CameraRig");
  auto* cams = rig->AddComponent<CamTransitionHandler>();
  cams->cameraBrain = brain;
  // The first view is the one whose pointer is kept, as the default; the others are found through
  // the handler's list by their id.
  cams->defaultVirtualCam = VirtualCam(world, rig, "startCam", {0, 9, -11}, {28, 0, 0}, cams);
  VirtualCam(world, rig, "defaultCam", {0, 10, -13}, {30, 0, 0}, cams);
  VirtualCam(world, rig, "levelEndCam", {0, 14, -16}, {35, 0, 0}, cams);
  // The hub stands at z = -500. From height 30 at z = -520, looking 45 degrees down, the view's
  // centre meets the ground at z = -490.
  VirtualCam(world, rig, "HubCam", {0, 30, -520}, {45, 0, 0}, cams);
  // The five arena views share one pose for a start: from height 25 at z = 480 the centre meets
  // the ground at z = 505, just past the arena's middle at 500.
  for (const char* id : {"ArenaCharacterJumpOutOfThePortalCam", "ArenaCharacterStartCamFirstEnter",
                         "ArenaCharacterStartCam", "ArenaCharacterFollowCam", "ArenaCharacterBossFightCam"})
    VirtualCam(world, rig, id, {0, 25, 480}, {45, 0, 0}, cams);
  // VirtualCam returns its views switched off, so without this line no view would be on at the
  // start.
  cams->defaultVirtualCam->gameObject().SetActive(true);
  auto* sun = world.CreateObject("Directional Light");
  sun->transform().SetEulerAngles({50, -30, 0});

  // The hub and the arena stand beside the runner road and are switched on by the hub driver.
  hub->camTransitionHandler = cams;
  hub->currencyManager = currency;
  auto* hubEnv = world.CreateObject("HubEnvironment");
  // 500 back from the runner road, with the arena 500 ahead, so the two places are 1000 apart. The
  // hub and arena views above use these positions and must be moved with them.
  hubEnv->transform().SetPosition({0, 0, -500});
  hubEnv->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Color{0.42f, 0.66f, 0.4f, 1});
  // Switched off but handed to the hub driver below, which needs the reference because it does the
  // switching.
  hubEnv->SetActive(false);
  hub->hubEnvironmentParent = hubEnv;
  auto* arena = world.CreateObject("BattleFieldArena");
  arena->transform().SetPosition({0, 0, 500});
  arena->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Color{0.55f, 0.45f, 0.35f, 1});
  arena->SetActive(false);
  hub->battleFieldArena = arena;

  auto* mergeObj = world.CreateObject("MergeSystem");
  mergeObj->AddComponent<MergeSystemSaveManager>();
  mergeObj->AddComponent<MergedSwordGenerator>();
  // Created before the canvases, since BuildRunnerCanvas writes the merge panel and its dollar
  // text into this manager.
  auto* merge = mergeObj->AddComponent<MergeSystemUIManager>();
  ui->mergeSystemUIManager = merge;

  auto* shop = world.CreateObject("Monetisation");
  shop->AddComponent<AdIntegration::AdManager>();
  shop->AddComponent<ShopManager>();
  shop->AddComponent<TarnwickIAPManager>();
  shop->AddComponent<OfferManager>();

  // Both builders append to the view list and fill fields of the managers passed in, so the
  // bindings below have to follow them.
  BuildRunnerCanvas(world, views, ui, merge);
  BuildHubCanvas(world, views, hub);

  // What the hub side and the bursts receive by injection (all created above; injected
  // when this scene's construction closes, before any Awake).
  auto& container = context->container();
  container.Bind<HubManager>(hub);
  // The two progression managers are created inside the bind calls and added to the shared
  // "Managers" object; there is no other place in this function that makes them.
  container.Bind<HubUpgradeManager>(managers->AddComponent<HubUpgradeManager>());
  container.Bind<ArenaSwordProgressionManager>(managers->AddComponent<ArenaSwordProgressionManager>());
  // The view is found through the list that BuildHubCanvas has filled; its being switched off does
  // not take it out of that list.
  container.Bind<HubCanvasPointerView>(views->GetView<HubCanvasPointerView>());
  // The text pointers are searched for in the world instead of being passed along, which works
  // only for objects that exist by now. A new one has to be created above this point.
  container.Bind<CurrencyTextPointer>(world.FindObjectOfType<CurrencyTextPointer>(true));
  container.Bind<DiamondTextPointer>(world.FindObjectOfType<DiamondTextPointer>(true));
  container.Bind<FeedbackSystem::SpoilsOfWarUITextPointer>(
      world.FindObjectOfType<FeedbackSystem::SpoilsOfWarUITextPointer>(true));

  // Runner hook: the runner player, its drag input and camera rig (game/runner/RunnerInstaller).
  InstallRunner(world);

  // Asset level mode: the first level is set up on the first frame, after the game manager's.
  world.CreateObject("SoModeLevelSetupHandler")->AddComponent<SoModeLevelSetupHandler>();
}

// Registers the level templates first and the scenes after them. If the templates fail, the reason
// is logged, no scene is registered and the caller gets false, so it must not go on to load a
// scene.
bool RegisterScenes(engine::World& world) {
  std::string error;
  if (!RegisterLevelTemplates(error)) {
    engine::Log::Error(error);
    return false;
  }
  // The numbers are used elsewhere as plain values: the start scene loads 1, so reordering the
  // scenes means changing that call too.
  world.RegisterScene(0, "Start", BuildStartScene);
  world.RegisterScene(1, "Loading", BuildLoadingScene);
  // The lambda drops the scene argument, because BuildGameScene needs only the world and can thus
  // be called without a scene object.
  world.RegisterScene(2, "Game", [](engine::World& w, engine::Scene&) { BuildGameScene(w); });
  // Scenes 0, 1 and 2 make three; this count is kept by hand and has to grow with each scene
  // registered above.
  Managers::LevelManagerSceneMode::SceneCountInBuild() = 3;
  return true;
}

}  // namespace game
