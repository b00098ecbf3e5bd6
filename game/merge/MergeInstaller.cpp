/*
 * Builds the whole merge screen in code and connects its parts: the open button in the main menu,
 * the panel with ring, grid, buy buttons, tutorial and sword offer, and a preview camera on the
 * player. Install first creates the components that outlive an open panel and binds them in the
 * container, then puts the board's managers on the panel and passes them to the builder functions
 * in a Board. Cells receive their pointers while they are built; the links between managers follow
 * once ring and grid exist. Click handlers hold handles instead of raw pointers, and the panel is
 * hidden as the last step.
 */
#include "game/merge/MergeInstaller.h"

#include <cmath>

#include "engine/camera/VirtualCamera.h"

#include "game/merge/BuyControllers.h"
#include "game/merge/ItemContainerSo.h"
#include "game/merge/MergeCells.h"
#include "game/merge/MergeItems.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeSystemUIManager.h"
#include "game/merge/MergeTutorialManager.h"
#include "game/merge/MergeViews.h"
#include "game/merge/MergedSwordGenerator.h"
#include "game/runner/player/PlayerController.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using ui_build::Place;

namespace {

constexpr int kRingCells = MergeSystemSaveManager::kRingCellCount;
constexpr int kGridColumns = 4;
// Whole-number division, so the cell count has to be a multiple of the column count: 14 cells over
// 4 columns would give 3 rows and build only 12.
constexpr int kGridRows = MergeSystemSaveManager::kGridCellCount / kGridColumns;
constexpr Color kBoard{0.12f, 0.14f, 0.22f, 0.94f};
constexpr Color kCell{0.2f, 0.23f, 0.34f, 1};
// The ring's centre (a fraction of the screen's height) and radius in canvas units: its top
// cell clears the header (bottom at 0.955 - 85 / 1920) by a margin, its lowest the sheet (0.505).
constexpr float kRingCentreY = 0.695f;
// With 150-unit cells, the top cell's centre is at 0.695 + 275 / 1920 = 0.838 and its upper edge
// at 0.877, under the header's 0.911. A cell straight below the centre ends at 0.513, just above
// the sheet's 0.505.
constexpr float kRingRadius = 275;
// The swordman preview inside the ring: the camera sees him from behind and a little above,
// his middle on the ring's centre, his height a share of the screen's that leaves the cells clear.
constexpr float kPreviewMiddle = 1.1f;   // metres above his feet
constexpr float kPreviewHeight = 2.4f;   // metres, his sword raised
constexpr float kPreviewShare = 0.15f;   // of the screen's height
constexpr float kPreviewElevation = 14;  // degrees above the horizontal
constexpr int kPreviewPriority = 100;    // above every camera of the runner
constexpr Color kRingCell{0.16f, 0.2f, 0.32f, 0.92f};
constexpr Color kLock{0.07f, 0.08f, 0.12f, 0.92f};

// Every place on the board is an anchor fraction of the full-screen panel, so a script can
// point at it in normalised screen coordinates (x, 1 - y).
Place AtFraction(Vec2 at, Vec2 size) { return Place::At(at, {0, 0}, size); }

// The components that the builders share while Install runs. Apart from save, which sits on the
// MergeSystem object, they are components of the panel itself. The pointers are raw and meant for
// building only; a callback that outlives Install has to capture a handle.
struct Board {
  SceneObject* panel;
  RadialCellManager* ring;
  GridCellManager* grid;
  ItemSpawnManager* spawner;
  MergeManager* merge;
  FillManager* fill;
  MergePanelVfxHandler* vfx;
  MergeTutorialManager* tutorial;
  MergeSystemSaveManager* save;
};

// The runner player's preview tools, shown while the panel is open: a camera that puts the
// swordman in the middle of the ring. A point at a height v of the screen is
// atan((v - 0.5) * 2 tan(fov / 2)) above the view's axis, so the camera turns down by that
// much more than the angle it sees him from.
void BuildSwordmanPreview(engine::World& world, PlayerController& player) {
  // A player that already has the tools keeps them, so a repeated call does not add a second
  // camera.
  if (player.threeDimPreviewTools) return;
  auto* tools = world.CreateObject("ThreeDimPreviewTools", &player.gameObject());
  auto* obj = world.CreateObject("MergePreviewCam", tools);
  auto* cam = obj->AddComponent<engine::camera::VirtualCamera>();
  // Body and aim leave the transform alone, so the position and angles set below are what the
  // camera uses. As a descendant of the player, it moves and turns along with him.
  cam->body = engine::camera::VirtualCamera::Body::KeepPosition;
  cam->aim = engine::camera::VirtualCamera::Aim::KeepRotation;
  cam->priority = kPreviewPriority;
  // Worked for a field of view of 60 degrees: halfTan is 0.577, lift is atan(0.195 * 2 * 0.577),
  // about 12.7 degrees, and distance is 2.4 / (0.15 * 2 * 0.577), about 13.9 metres. The camera
  // then stands about 4.5 metres up and 13.4 behind, turned down by 14 + 12.7 = 26.7 degrees. A
  // changed lens shifts both results, so they are computed from it and not fixed.
  const float halfTan = std::tan(glm::radians(cam->lens.fieldOfView) / 2);
  const float lift = std::atan((kRingCentreY - 0.5f) * 2 * halfTan);
  const float distance = kPreviewHeight / (kPreviewShare * 2 * halfTan);
  const float elevation = glm::radians(kPreviewElevation);
  obj->transform().SetLocalPosition(
      {0, kPreviewMiddle + distance * std::sin(elevation), -distance * std::cos(elevation)});
  obj->transform().SetLocalEulerAngles({glm::degrees(elevation + lift), 0, 0});
  tools->SetActive(false);
  player.threeDimPreviewTools = tools;
}

// Starts hidden and takes no pointer events, so a burst shown over a cell cannot catch a drag or a
// drop. The centre is only a starting place.
engine::ui::Image* Burst(engine::World& world, const char* name, SceneObject* parent, Color c) {
  auto* image = ui_build::Image(world, name, parent, AtFraction({0.5f, 0.5f}, {220, 220}), c);
  image->SetRaycastTarget(false);
  image->gameObject().SetActive(false);
  return image;
}

// Builds the placeholders first, then the locked cells, and has the parent lay the cells out last.
// Placeholders carry no CharacterCellController, so the searches for ring cells do not pick them
// up although both kinds share one parent. The managers in the Board must exist already, because
// each cell copies their pointers.
void BuildRing(engine::World& world, Board& b, const ItemContainerSo& catalogue) {
  auto* ringObj = ui_build::Rect(world, "RadialCellParent", b.panel, Place::Stretch());
  // The swordman preview shows through this ring.
  auto* halo = ui_build::Image(world, "RingHalo", ringObj, AtFraction({0.5f, kRingCentreY}, {2 * kRingRadius + 170, 2 * kRingRadius + 170}),
                               Color{0.3f, 0.45f, 0.9f, 0.12f});
  halo->SetRaycastTarget(false);
  auto* parent = ringObj->AddComponent<RadialCellParent>();
  parent->itemContainer = &catalogue;
  parent->range = kRingRadius;
  for (int i = 0; i < kRingCells; ++i) {
    // The same clockwise walk from the top as SetPositions, but in screen fractions: canvas units
    // are divided by 1080 across and 1920 up. With eight cells, place 0 is at (0.5, 0.838) and
    // place 2 at (0.755, 0.695).
    const float a = 1.5707964f - 6.2831855f * static_cast<float>(i) / kRingCells;
    const Vec2 at{0.5f + std::cos(a) * kRingRadius / 1080, kRingCentreY + std::sin(a) * kRingRadius / 1920};
    parent->placeHolderCells.emplace_back(
        ui_build::Rect(world, "RingPlace" + std::to_string(i), ringObj, AtFraction(at, {10, 10})));
  }
  b.ring->radialCellParent = parent;
  for (int i = 0; i < kRingCells; ++i) {
    // The centre anchor is provisional. SetPositions spreads the cells around the panel's middle,
    // and RadialCellParent::Awake then moves them to the placeholders around the ring's real
    // centre.
    auto* image = ui_build::Image(world, "RingCell" + std::to_string(i), ringObj, AtFraction({0.5f, 0.5f}, {150, 150}),
                                  kRingCell);
    auto* cell = image->gameObject().AddComponent<CharacterCellController>();
    cell->mergeSystemSaveManager = b.save;
    cell->mergeTutorialManager = b.tutorial;
    cell->mergePanelVfxHandler = b.vfx;
    auto* lock = ui_build::Image(world, "Lock", &image->gameObject(), Place::Stretch(), kLock);
    lock->SetRaycastTarget(false);
    auto* lockText = ui_build::Text(world, "LockText", &lock->gameObject(), Place::Stretch(), "LOCKED", 30,
                                    Color{0.6f, 0.62f, 0.7f, 1});
    lockText->SetRaycastTarget(false);
    // The cell's default flags already mean locked, so SetLock is not called. It would also start
    // a save, at a point where the save manager has not yet been given its cell managers.
    cell->unlockImage = lock;  // built locked: lock shown, no drop box
  }
  // Has to follow the loop, since it collects the cells that exist at this moment and Awake later
  // works from that list.
  parent->SetPositions();
}

void BuildGrid(engine::World& world, Board& b) {
  // The lower sheet hides the start screen behind the grid and the buttons; the swordman
  // preview stays visible through the ring above it.
  auto* sheet = ui_build::Image(world, "BottomSheet", b.panel, Place{{0, 0}, {1, 0.505f}, {0, 0}, {0, 0}},
                                Color{0.06f, 0.07f, 0.11f, 0.97f});
  sheet->SetRaycastTarget(false);
  auto* card = ui_build::Image(world, "InventoryCard", b.panel, AtFraction({0.5f, 0.32f}, {820, 620}), kBoard);
  card->SetRaycastTarget(false);
  auto* gridObj = ui_build::Rect(world, "GridCellParent", b.panel, Place::Stretch());
  b.grid->gridCellParent = gridObj->AddComponent<GridCellParent>();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      // Centres are 190 units apart and cells 170 wide, which leaves gaps of 20. The -1.5 centres
      // the four columns: x runs 0.236, 0.412, 0.588, 0.764. Rows go down from 0.42 in steps of
      // 190 / 1920, about 0.099.
      const Vec2 at{0.5f + (static_cast<float>(c) - 1.5f) * 190 / 1080, 0.42f - static_cast<float>(r) * 190 / 1920};
      auto* image = ui_build::Image(world, "GridCell" + std::to_string(r * kGridColumns + c), gridObj,
                                    AtFraction(at, {170, 170}), kCell);
      // Grid cells get no lock image: their Awake unlocks them through UICell::SetUnlock, which
      // skips the save and tolerates the missing image.
      image->gameObject().AddComponent<InventoryCellController>()->mergeSystemSaveManager = b.save;
    }
}

// A buy button with its price, its step pips and its controller.
template <class Controller>
Controller* BuyButton(engine::World& world, SceneObject* row, const std::string& name, Vec2 at, const std::string& label,
                      Color color) {
  // Controller can be any component that has valueText, progressBackground, progressGroup,
  // progressImages and IncreaseProgress. Only the display is built here; the caller still has to
  // set the controller's own links, such as its price data and managers, before the button can be
  // used.
  auto* holder = ui_build::Rect(world, name, row, AtFraction(at, {300, 190}));
  auto* controller = holder->AddComponent<Controller>();
  auto* button = ui_build::Button(world, name + "Button", holder, Place::At({0.5f, 0.5f}, {0, 0}, {300, 150}), "", color);
  auto* title = ui_build::Text(world, name + "Label", &button->gameObject(), Place::At({0.5f, 0.5f}, {0, 28}, {300, 60}),
                               label, 40);
  title->SetRaycastTarget(false);
  controller->valueText = ui_build::Text(world, name + "Price", &button->gameObject(),
                                         Place::At({0.5f, 0.5f}, {0, -30}, {300, 60}), "0", 46, ui_build::kGold);
  controller->valueText->SetRaycastTarget(false);
  auto* background = ui_build::Image(world, name + "PipBackground", holder, Place::At({0.5f, 0.5f}, {0, 92}, {100, 34}),
                                     Color{0.05f, 0.06f, 0.1f, 0.85f});
  background->SetRaycastTarget(false);
  controller->progressBackground = &background->gameObject();
  auto* group = ui_build::Rect(world, name + "Pips", holder, Place::At({0.5f, 0.5f}, {0, 92}, {120, 34}));
  controller->progressGroup = group;
  // The pips are added from left to right, so the index in progressImages is also the order on
  // screen. Centres are 31 units apart for pips of 25, which leaves gaps of 6.
  for (int i = 0; i < 5; ++i) {
    auto* pip = ui_build::Image(world, name + "Pip" + std::to_string(i), group,
                                Place::At({0, 0.5f}, {38.5f + 31 * static_cast<float>(i), 0}, {25, 25}), Color::White());
    pip->SetRaycastTarget(false);
    controller->progressImages.emplace_back(pip);
  }
  // The click handler may outlive the controller, so it captures a handle and looks the controller
  // up on each click. If the controller is gone, the click does nothing.
  engine::Handle<Controller> h(controller);
  button->onClick.Add([h] {
    if (auto* c = h.get()) c->IncreaseProgress();
  });
  return controller;
}

// A dimmed screen with one lit square: four dark bands around the spot, taking no pointer events.
SceneObject* Foreground(engine::World& world, const char* name, SceneObject* parent) {
  // The bands are anchored to the spot's edges, so moving the spot carries the darkness with it.
  // Each centre is half a band away from its edge: the upper one is 4000 high and sits 2000 above,
  // so its lower side meets the spot exactly. The side bands are 300 high like the spot, which
  // keeps them from overlapping the upper and lower ones and darkening twice. A different spot
  // height needs the same height there.
  auto* spot = ui_build::Rect(world, name, parent, AtFraction({0.5f, 0.5f}, {300, 300}));
  const Color dim{0, 0, 0, 0.55f};
  const Place bands[] = {Place::At({0.5f, 1}, {0, 2000}, {5000, 4000}), Place::At({0.5f, 0}, {0, -2000}, {5000, 4000}),
                         Place::At({0, 0.5f}, {-2000, 0}, {4000, 300}), Place::At({1, 0.5f}, {2000, 0}, {4000, 300})};
  for (const Place& p : bands) ui_build::Image(world, "Dim", spot, p, dim)->SetRaycastTarget(false);
  auto* frame = ui_build::Image(world, "SpotFrame", spot, Place::Stretch(), Color{1, 0.84f, 0.2f, 0.18f});
  frame->SetRaycastTarget(false);
  spot->SetActive(false);
  return spot;
}

// Hands the tutorial its two lit spots, its hand and the close button as exitPointer, so the close
// button must be built first. The hand's parts take no pointer events, like the dimmed bands, so
// the player can still press or drag what they cover. The palm, finger and cuff hang under one
// parent, which lets the hand be moved or hidden as a whole.
void BuildTutorial(engine::World& world, Board& b, SceneObject* exit) {
  auto* t = b.tutorial;
  t->tutorialForeground1 = Foreground(world, "TutorialForeground1", b.panel);
  t->tutorialForeground2 = Foreground(world, "TutorialForeground2", b.panel);
  t->exitPointer = exit;
  auto* hand = ui_build::Rect(world, "TutorialHand", b.panel, AtFraction({0.5f, 0.5f}, {90, 120}));
  auto* palm = ui_build::Image(world, "HandImg", hand, Place::Stretch(), Color{0.98f, 0.8f, 0.66f, 1});
  palm->SetRaycastTarget(false);
  auto* finger = ui_build::Image(world, "Finger", &palm->gameObject(), Place::At({0.5f, 1}, {-18, 30}, {28, 70}),
                                 Color{0.98f, 0.8f, 0.66f, 1});
  finger->SetRaycastTarget(false);
  auto* cuff = ui_build::Image(world, "Cuff", &palm->gameObject(), Place::At({0.5f, 0}, {0, -10}, {100, 26}),
                               Color{0.2f, 0.45f, 0.85f, 1});
  cuff->SetRaycastTarget(false);
  t->handParent = hand;
  t->handImg = palm;
  hand->SetActive(false);
}

// Builds the offer as a child of the merge panel, so it disappears whenever the panel does.
// Header, sword image, level, damage and price are left blank here and handed over as fields to be
// filled for a particular offer. The row of buy buttons is passed in because the offer view keeps
// a link to it.
void BuildOfferPanel(engine::World& world, ViewManager* views, Board& b, MergePanelView* panelView, SceneObject* row) {
  auto* offer = ui_build::PanelView<MergeSwordOfferPanelView>(world, views, "MergeSwordOfferPanel", b.panel,
                                                              Place::Stretch(), Color{0, 0, 0, 0.7f});
  SceneObject* root = &offer->gameObject();
  auto* card = ui_build::Image(world, "OfferCard", root, AtFraction({0.5f, 0.5f}, {760, 900}), kBoard);
  // Unlike the decorative images on the board, the card does take pointer events.
  card->SetRaycastTarget(true);
  offer->headerText = ui_build::Text(world, "OfferHeader", &card->gameObject(), Place::At({0.5f, 1}, {0, -80}, {700, 90}),
                                     "", 64, ui_build::kGold);
  offer->offeredSwordImg = ui_build::Image(world, "OfferSword", &card->gameObject(),
                                           Place::At({0.5f, 0.5f}, {0, 110}, {60, 260}), Color::White());
  offer->swordLevelText = ui_build::Text(world, "OfferLevel", &card->gameObject(),
                                         Place::At({0.5f, 0.5f}, {0, -80}, {600, 70}), "", 52);
  offer->swordDamageText = ui_build::Text(world, "OfferDamage", &card->gameObject(),
                                          Place::At({0.5f, 0.5f}, {0, -150}, {600, 70}), "", 52, ui_build::kGreen);
  offer->mergePanelButtons = row;
  auto* take = ui_build::Button(world, "MergeSwordItemButton", &card->gameObject(),
                                Place::At({0.5f, 0}, {0, 230}, {460, 130}), "", ui_build::kGreen);
  // The button object carries its own component, which knows the price label and the offer panel.
  // A click on take goes to GrantItem, while the other button only hides the offer.
  auto* takeButton = take->gameObject().AddComponent<MergeSwordItemButton>();
  takeButton->priceText = ui_build::Text(world, "MergeSwordItemPrice", &take->gameObject(), Place::Stretch(), "", 54);
  takeButton->priceText->SetRaycastTarget(false);
  takeButton->pricePrefix = "TAKE $";
  takeButton->offerPanel = offer;
  engine::Handle<MergeSwordItemButton> th(takeButton);
  take->onClick.Add([th] {
    if (auto* t = th.get()) t->GrantItem();
  });
  auto* no = ui_build::Button(world, "MergeSwordOfferClose", &card->gameObject(),
                              Place::At({0.5f, 0}, {0, 90}, {360, 100}), "NO THANKS", Color{0.35f, 0.37f, 0.45f, 1});
  engine::Handle<MergeSwordOfferPanelView> oh(offer);
  no->onClick.Add([oh] {
    if (auto* o = oh.get()) o->Hide();
  });
  panelView->mergeSwordOfferPanelView = offer;
  panelView->mergeSwordItemButton = takeButton;
  offer->gameObject().SetActive(false);
}

// The component goes on the panel and not on the label, which starts inactive. The panel therefore
// carries one WarningTextStatic for each warning, and a lookup by type could not tell them apart:
// callers have to keep the returned pointer.
WarningTextStatic* Warning(engine::World& world, SceneObject* panel, const char* name, const std::string& text, float y) {
  auto* label = ui_build::Text(world, name, panel, AtFraction({0.5f, y}, {900, 70}), text, 46);
  label->SetRaycastTarget(false);
  label->gameObject().SetActive(false);
  auto* warning = panel->AddComponent<WarningTextStatic>();
  warning->text = label;
  return warning;
}

}  // namespace

// Expects a ViewManager in the container, with MainMenuButtonsView and RunnerUICanvasView already
// registered, since their results are used without a null check. The player is optional: without
// one, the screen is built with no preview camera.
void MergeInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  const ItemContainerSo& catalogue = ItemContainerSo::Shipped();
  const BuyProgressSo& builtIn = BuyProgressSo::Shipped();
  // The casts only satisfy Bind, which takes a pointer to non-const. Both objects are shared, and
  // the components here are given them by address, so code that resolves them should treat them as
  // read-only.
  scene.container.Bind(const_cast<ItemContainerSo*>(&catalogue));
  scene.container.Bind(const_cast<BuyProgressSo*>(&builtIn));

  // This object stands outside the panel, so saving, sword generation and the panel's own manager
  // stay active while the panel is hidden.
  auto* mergeObj = world.CreateObject("MergeSystem");
  auto* save = mergeObj->AddComponent<MergeSystemSaveManager>();
  auto* generator = mergeObj->AddComponent<MergedSwordGenerator>();
  for (int i = 0; i < kRingCells; ++i) {
    auto* target = world.CreateObject("MergedSwordSpawnTarget" + std::to_string(i), mergeObj);
    // One target for each ring cell, in a row 0.8 apart. The 3.5 centres a row of eight: x then
    // runs from -2.8 to 2.8. Another ring size would need another offset to stay centred.
    target->transform().SetPosition({(static_cast<float>(i) - 3.5f) * 0.8f, 0, 4});
    generator->swordSpawnTargets.emplace_back(target);
  }
  auto* merge = mergeObj->AddComponent<MergeSystemUIManager>();
  scene.container.Bind(save);
  scene.container.Bind(generator);
  scene.container.Bind(merge);
  // Binds the same object a second time under its interface, so code can open or close the panel
  // without knowing the concrete class.
  scene.container.BindAs<IMergePanel>(merge);
  engine::Handle<MergeSystemUIManager> mergeHandle(merge);

  auto* views = scene.Get<ViewManager>();
  SceneObject* mainMenu = &views->GetView<MainMenuButtonsView>()->gameObject();
  auto* button = ui_build::Button(world, "MergeButton", mainMenu, Place::At({0.5f, 0.5f}, {-260, 0}, {420, 150}),
                                  "MERGE", ui_build::kOrange);
  auto* mergeButtonView = ui_build::AddView<MergeButtonView>(views, &button->gameObject());
  // The hammer: a short burst of gold sparks off the button's corner.
  auto* hammer = world.CreateObject("MergeButtonHammerVfx", &button->gameObject());
  auto* sparks = hammer->AddComponent<engine::ParticleSystem>();
  // Nothing is emitted until the system is told to play: it does not start by itself, and the rate
  // is zero, so a play gives just the burst of 16. Unscaled time keeps the sparks moving when the
  // game's time scale is zero.
  sparks->playOnAwake = false;
  sparks->settings.startColor = {1, 0.85f, 0.3f, 1};
  sparks->settings.startSpeed = 3;
  sparks->settings.startLifetime = 0.5f;
  sparks->settings.useUnscaledTime = true;
  sparks->settings.emission.burstCount = 16;
  sparks->settings.emission.rateOverTime = 0;
  mergeButtonView->mergeButtonHammerVfx = sparks;
  // Through the button controller, so the opening click is reported.
  auto* showAction = button->gameObject().AddComponent<ButtonController>();
  showAction->actionType = ActionType::ShowPanel;
  showAction->mergeSystemUIManager = merge;
  engine::Handle<ButtonController> sh(showAction);
  button->onClick.Add([sh] {
    if (auto* s = sh.get()) s->OnClick();
  });

  SceneObject* root = &views->GetView<RunnerUICanvasView>()->gameObject();
  auto* panelView = ui_build::PanelView<MergePanelView>(world, views, "MergePanel", root, Place::Stretch(),
                                                        Color{0.04f, 0.05f, 0.09f, 0.62f});
  panelView->mergePanelButton = &button->gameObject();
  SceneObject* panel = &panelView->gameObject();
  auto* header = ui_build::Image(world, "MergeHeader", panel, AtFraction({0.5f, 0.955f}, {1080, 170}), kBoard);
  header->SetRaycastTarget(false);
  ui_build::Text(world, "MergeTitle", panel, AtFraction({0.38f, 0.955f}, {640, 120}), "MERGE SWORDS", 68, ui_build::kGold);
  auto* purse = ui_build::Image(world, "MergeDollarPlate", panel, AtFraction({0.83f, 0.955f}, {260, 90}),
                                Color{0.04f, 0.05f, 0.08f, 0.9f});
  purse->SetRaycastTarget(false);
  merge->dollarText = ui_build::Text(world, "MergeDollarText", panel, AtFraction({0.83f, 0.955f}, {250, 80}), "$0", 56,
                                     ui_build::kGreen);

  // The values must follow the member order of Board. As the pointer types differ, a swapped pair
  // fails to compile. Every manager is created here, before any cell, so that the builders below
  // have real pointers to hand out.
  Board b{panel,
          panel->AddComponent<RadialCellManager>(),
          panel->AddComponent<GridCellManager>(),
          panel->AddComponent<ItemSpawnManager>(),
          panel->AddComponent<MergeManager>(),
          panel->AddComponent<FillManager>(),
          panel->AddComponent<MergePanelVfxHandler>(),
          panel->AddComponent<MergeTutorialManager>(),
          save};
  BuildRing(world, b, catalogue);
  BuildGrid(world, b);
  auto* itemParent = ui_build::Rect(world, "ItemParent", panel, Place::Stretch());
  itemParent->AddComponent<ItemParent>();
  b.vfx->mergeParticle = Burst(world, "MergeParticle", panel, Color{1, 0.84f, 0.2f, 0.9f});
  b.vfx->spawnParticle = Burst(world, "SpawnParticle", panel, Color{0.4f, 0.9f, 1, 0.9f});
  b.vfx->locateParticle = Burst(world, "LocateParticle", panel, Color{0.5f, 1, 0.6f, 0.9f});

  b.ring->mergeTutorialManager = b.tutorial;
  b.ring->mergePanelVfxHandler = b.vfx;
  // From here on the save manager can reach both groups of cells and the spawner. Nothing before
  // this point should make a cell save.
  save->gridCellManager = b.grid;
  save->radialCellManager = b.ring;
  save->itemSpawnManager = b.spawner;
  b.spawner->gridCellManager = b.grid;
  b.spawner->itemContainer = &catalogue;
  b.spawner->itemParent = itemParent;
  b.spawner->mergePanelVfxHandler = b.vfx;
  b.spawner->mergeManager = b.merge;
  b.spawner->mergePanelView = panel;
  // Both warnings use the same spot, just below the sheet's upper edge at 0.505. The second starts
  // without text, which has to be set before it is shown.
  b.spawner->warningTextStatic = Warning(world, panel, "NoFreeCellWarning", "No free cell: merge your swords!", 0.488f);
  b.spawner->warningTextStatic2 = Warning(world, panel, "HardCapWarning", "", 0.488f);
  b.merge->mergeTutorialManager = b.tutorial;
  b.merge->itemContainer = &catalogue;
  b.merge->itemSpawnManager = b.spawner;
  b.merge->mergePanelVfxHandler = b.vfx;
  b.fill->mergeManager = b.merge;
  b.fill->gridCellManager = b.grid;
  b.fill->radialCellManager = b.ring;

  auto* row = ui_build::Rect(world, "MergePanelButtons", panel, Place::Stretch());
  auto* swordBuy = BuyButton<ItemBuyController>(world, row, "SwordBuy", {0.2f, 0.11f}, "SWORD", ui_build::kBlue);
  swordBuy->buyProgressSo = &builtIn;
  swordBuy->itemSpawnManager = b.spawner;
  swordBuy->gridCellManager = b.grid;
  auto* capacityBuy = BuyButton<CapacityBuyController>(world, row, "CapacityBuy", {0.8f, 0.11f}, "CAPACITY",
                                                       ui_build::kOrange);
  capacityBuy->buyProgressSo = &builtIn;
  capacityBuy->itemSpawnManager = b.spawner;
  capacityBuy->radialCellManager = b.ring;
  auto* fillButton = ui_build::Button(world, "AutoFillButton", row, AtFraction({0.5f, 0.11f}, {240, 150}), "AUTO\nFILL",
                                      ui_build::kGreen);
  auto* fillAction = fillButton->gameObject().AddComponent<ButtonController>();
  fillAction->actionType = ActionType::AutoFill;
  fillAction->fillManager = b.fill;
  engine::Handle<ButtonController> fh(fillAction);
  fillButton->onClick.Add([fh] {
    if (auto* f = fh.get()) f->OnClick();
  });

  auto* tutorial = b.tutorial;
  // The tutorial needs both buy controllers, so it is wired after the buttons are built.
  tutorial->itemBuyController = swordBuy;
  tutorial->capacityBuyController = capacityBuy;
  tutorial->radialCellManager = b.ring;
  tutorial->gridCellManager = b.grid;
  tutorial->itemSpawnManager = b.spawner;
  tutorial->buyProgressSo = &builtIn;

  auto* close = ui_build::Button(world, "MergeCloseButton", panel, AtFraction({0.5f, 0.035f}, {420, 110}), "PLAY",
                                 ui_build::kGreen);
  close->onClick.Add([mergeHandle] {
    if (mergeHandle) mergeHandle->HidePanel();
  });
  BuildTutorial(world, b, &close->gameObject());
  BuildOfferPanel(world, views, b, panelView, row);

  // TryResolve gives null when no player is bound, and the preview is then left out.
  if (auto* player = scene.container.TryResolve<PlayerController>()) BuildSwordmanPreview(world, *player);

  merge->mergePanel = panelView;
  merge->mergeSystemSaveManager = save;
  merge->itemSpawnManager = b.spawner;
  merge->mergeTutorialManager = b.tutorial;
  merge->itemBuyController = swordBuy;
  merge->capacityBuyController = capacityBuy;
  // Hiding comes last, after the board is built and wired. The menu button is not part of the
  // panel and stays visible.
  panel->SetActive(false);
}
