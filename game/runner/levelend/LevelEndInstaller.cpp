/*
 * Builds the level-end objects in code: the best-score board in the world and, under the runner
 * canvas, the arena pop-up with its hub buttons, the win panel with its multiplier bar and skin
 * offer, the lost panel and the sword collection panel. Install runs the builders in turn, and
 * they store what they create in the fields of the view or component that drives it. The win, lost
 * and collection panels start switched off. The ViewManager and RunnerUICanvasView must exist
 * before Install is called. Click handlers added here hold handles, so a press after the target is
 * destroyed does nothing.
 */
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/LevelButtons.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/GamePart.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/levelend/HighScoreManager.h"
#include "game/runner/levelend/LevelEndSwordArea.h"
#include "game/runner/levelend/LevelEndTemplates.h"
#include "game/runner/levelend/SwordFillBarClaimOffer.h"
#include "game/runner/progression/UpgradeViews.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;
using engine::World;
using runner_templates::Prim;
using ui_build::Label;
using ui_build::Place;

// Outermost zone first, centre last, the same order as widths and cursorDataList in
// BuildMultiplierBar.
constexpr Color kBarColors[] = {{0.85f, 0.3f, 0.3f, 1}, {0.95f, 0.6f, 0.2f, 1}, {0.95f, 0.85f, 0.25f, 1},
                                {0.3f, 0.8f, 0.4f, 1}};
constexpr Color kDiamondBlue{0.45f, 0.82f, 1, 1};

// Post, sign and text canvas all hang under the HighScoreBoard object, so a single move or scale
// by HighScoreManager carries them together.
HighScoreManager* BuildBoard(World& w) {
  auto* obj = w.CreateObject("HighScoreManager");
  auto* board = w.CreateObject("HighScoreBoard", obj);
  board->transform().SetPosition({4.6f, 0, 0});
  Prim(w, "Post", board, PrimitiveType::Box, {0, 1.5f, 0}, {0.25f, 3, 0.25f}, {0.5f, 0.36f, 0.22f, 1});
  Prim(w, "Sign", board, PrimitiveType::Box, {0, 3.2f, 0}, {2.6f, 1.4f, 0.2f}, {0.16f, 0.2f, 0.3f, 1});
  auto* canvas = ui_build::Canvas(w, "BoardCanvas", 5, board);
  canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  // 240 x 130 canvas units at scale 0.01 make 2.4 x 1.3 world units, which fits on the 2.6 x 1.4
  // sign.
  engine::ui::RequireRectTransform(canvas->gameObject()).SetSizeDelta({240, 130});
  // The sign is 0.2 deep, so its face lies at z -0.1; the text at -0.12 stands just in front
  // instead of being buried in the box.
  canvas->gameObject().transform().SetLocalPosition({0, 3.2f, -0.12f});
  canvas->gameObject().transform().SetLocalScale(Vec3(0.01f));
  Label(w, "BestTitle", &canvas->gameObject(), Place::At({0.5f, 1}, {0, -30}, {240, 50}), "BEST", 40, ui_build::kGold);
  auto* score = Label(w, "BestScore", &canvas->gameObject(), Place::At({0.5f, 0}, {0, 45}, {240, 80}), "0", 64);
  auto* manager = obj->AddComponent<HighScoreManager>();
  manager->highScoreBoard = board;
  manager->scoreText = score;
  HighScoreManager::SetInstance(manager);
  return manager;
}

// The reward multiplier bar: three zones mirrored on each side of the best one.
CollectableMultiplierBar* BuildMultiplierBar(World& w, engine::SceneObject* panel, WinPanelView* win) {
  auto* root = ui_build::Rect(w, "MultiplierBar", panel, Place::At({0.5f, 0.32f}, {0, 0}, {1000, 820}));
  auto* bar = root->AddComponent<CollectableMultiplierBar>();
  // Each entry pairs a multiplier with the distance from the track's centre to the zone's outer
  // edge. The widths below must agree with it: 450 - 140 = 310, 310 - 120 = 190, 190 - 120 = 70,
  // and the centre zone spans 2 x 70 = 140. Changing one table alone would make the drawn zones
  // differ from the ones that pay.
  bar->cursorDataList = {{1.5f, 450}, {2, 310}, {3, 190}, {5, 70}};
  auto* track = ui_build::Rect(w, "BarTrack", root, Place::At({0.5f, 0.5f}, {0, 200}, {900, 90}));
  const float widths[] = {140, 120, 120, 140};  // outermost first, then the centre
  // x is the left edge of the next zone. The left side steps through -450, -310 and -190 and ends
  // at -70; the right side starts at 70 and passes 190 and 310 to end at 450.
  float x = -450;
  for (int side = 0; side < 2; ++side) {
    auto& labels = side == 0 ? bar->leftMultiplierText : bar->rightMultiplierText;
    labels.resize(3);
    for (int k = 0; k < 3; ++k) {
      // The right side is a mirror: k = 0 is zone 2, next to the centre, and k = 2 is zone 0.
      // Index 0 is thus the outermost label in both lists.
      const int zone = side == 0 ? k : 2 - k;
      const float wdt = widths[zone];
      if (side == 1 && k == 0) x = 70;
      // A segment is placed by its centre: the first, 140 wide from -450, is centred at -380.
      // Taking 6 off the drawn width leaves a gap between neighbours.
      auto* seg = ui_build::Image(w, "Zone", track, Place::At({0.5f, 0.5f}, {x + wdt * 0.5f, 0}, {wdt - 6, 80}),
                                  kBarColors[zone]);
      seg->SetRaycastTarget(false);
      labels[static_cast<std::size_t>(zone)] =
          Label(w, "ZoneLabel", &seg->gameObject(), Place::Stretch(), "", 40, Color::White());
      x += wdt;
    }
    if (side == 0) {
      // The centre zone is built once, after the left side; 134 is its 140 units less the same gap
      // of 6.
      auto* mid = ui_build::Image(w, "Zone", track, Place::At({0.5f, 0.5f}, {0, 0}, {134, 80}), kBarColors[3]);
      mid->SetRaycastTarget(false);
      bar->middleMultiplierText = Label(w, "MiddleLabel", &mid->gameObject(), Place::Stretch(), "", 46);
    }
  }
  // The arc's three points and the cursor, in the bar's own space.
  bar->cursorLeftTarget = ui_build::Rect(w, "CursorLeft", root, Place::At({0.5f, 0.5f}, {-420, 250}, {10, 10}));
  // The end targets lie 420 from the centre, inside the outermost zone's 310 to 450, so the cursor
  // is still over the 1.5 zone at the ends of its swing. The middle target is 80 higher and gives
  // the path its arch.
  bar->cursorMiddleTarget = ui_build::Rect(w, "CursorMiddle", root, Place::At({0.5f, 0.5f}, {0, 330}, {10, 10}));
  bar->cursorRightTarget = ui_build::Rect(w, "CursorRight", root, Place::At({0.5f, 0.5f}, {420, 250}, {10, 10}));
  auto* cursor = ui_build::Image(w, "Cursor", root, Place::At({0.5f, 0.5f}, {-420, 250}, {26, 120}), Color::White());
  cursor->SetRaycastTarget(false);
  auto* tip = ui_build::Image(w, "CursorTip", &cursor->gameObject(), Place::At({0.5f, 0}, {0, 0}, {44, 44}),
                              {0.15f, 0.15f, 0.2f, 1});
  tip->SetRaycastTarget(false);
  bar->cursorRectTransform = &cursor->gameObject();

  // Adds a money row and a diamond row to a claim button and writes them into the bar fields
  // passed by reference. The rows are children of the button, placed 45 and 105 units above its
  // top edge, so they move and disappear with it.
  auto amountRows = [&](engine::SceneObject* button, engine::Handle<engine::SceneObject>& dollarParent,
                        engine::Handle<engine::ui::Text>& dollarText, engine::Handle<engine::SceneObject>& diamondParent,
                        engine::Handle<engine::ui::Text>& diamondText) {
    auto* d = ui_build::Rect(w, "DollarRow", button, Place::At({0.5f, 1}, {0, 45}, {400, 70}));
    dollarParent = d;
    dollarText = Label(w, "DollarAmount", d, Place::Stretch(), "+0", 50, ui_build::kGreen);
    auto* g = ui_build::Rect(w, "DiamondRow", button, Place::At({0.5f, 1}, {0, 105}, {400, 60}));
    diamondParent = g;
    diamondText = Label(w, "DiamondAmount", g, Place::Stretch(), "+0", 42, kDiamondBlue);
  };
  auto* claim = ui_build::Button(w, "MultiplierClaimButton", root, Place::At({0.5f, 0.5f}, {-230, -60}, {400, 150}),
                                 "CLAIM  [AD]", ui_build::kGreen);
  bar->claimButton = claim;
  amountRows(&claim->gameObject(), bar->rwMultipliedDollarRewardTextParent, bar->rwMultipliedDollarRewardText,
             bar->rwMultipliedDiamondRewardTextParent, bar->rwMultipliedDiamondRewardText);
  auto* skip = ui_build::Button(w, "MultiplierSkipItClaimButton", root,
                                Place::At({0.5f, 0.5f}, {230, -60}, {400, 150}), "CLAIM", ui_build::kOrange);
  bar->skipItClaimButton = skip;
  amountRows(&skip->gameObject(), bar->skipMultipliedDollarRewardTextParent, bar->skipMultipliedDollarRewardText,
             bar->skipMultipliedDiamondRewardTextParent, bar->skipMultipliedDiamondRewardText);
  auto* ticket = ui_build::Image(w, "SkipItImage", &skip->gameObject(), Place::At({1, 0.5f}, {-40, 0}, {70, 60}),
                                 ui_build::kGold);
  // The ticket picture lies on the button, so it must let presses through.
  ticket->SetRaycastTarget(false);
  // The label sits on the bar's button but belongs to WinPanelView, which rewrites it at each
  // enable; x3 matches the price that view falls back on.
  win->skipItPriceText =
      Label(w, "SkipItPrice", &ticket->gameObject(), Place::Stretch(), "x3", 36, {0.2f, 0.15f, 0.05f, 1});
  auto* noThanks = ui_build::Button(w, "NoThanksButton", root, Place::At({0.5f, 0.5f}, {0, -300}, {420, 100}),
                                    "No, thanks", {0.3f, 0.32f, 0.4f, 1});
  bar->noThanksButton = &noThanks->gameObject();
  engine::Handle<CollectableMultiplierBar> b(bar);
  noThanks->onClick.Add([b] {
    if (auto* x = b.get()) x->NoThanksButtonClick();
  });
  return bar;
}

// The offer component sits on the win panel itself, not on the group it controls, so switching off
// the group or the claim screen leaves the component active.
SwordFillBarClaimOffer* BuildSkinOffer(World& w, engine::SceneObject* panel, CollectableMultiplierBar* bar,
                                       engine::SceneObject* header) {
  auto* offer = panel->AddComponent<SwordFillBarClaimOffer>();
  offer->multiplierBar = bar;
  offer->header = header;
  offer->mainSwordCount =
      static_cast<int>(AssetLibrary::Shipped().LoadList<MainSwordData>(GameAssets::MainSwords).size());
  auto* group = ui_build::Rect(w, "SkinOffer", panel, Place::At({0.5f, 0.655f}, {0, 0}, {600, 560}));
  offer->skinOfferParent = group;
  auto* skinText = Label(w, "SkinText", group, Place::At({0.5f, 1}, {0, -30}, {600, 70}), "NEW SWORD", 56,
                         ui_build::kGold);
  offer->skinText = &skinText->gameObject();
  auto* back = ui_build::Image(w, "OfferBackground", group, Place::At({0.5f, 0.5f}, {0, 0}, {220, 320}),
                               {0.25f, 0.27f, 0.34f, 1});
  // The sword's picture, dark until the bar's fill reveals it in its own colours.
  back->SetRaycastTarget(false);
  back->SetPreserveAspect(true);
  offer->offerBackgroundImage = back;
  auto* fill = ui_build::Image(w, "OfferFill", &back->gameObject(), Place::Stretch(), Color::White());
  // The fill stretches over the background, and both keep the picture's proportions; if one did
  // not, the revealed part would not line up with the dark one.
  fill->SetPreserveAspect(true);
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Vertical);
  fill->SetFillAmount(0);
  fill->SetRaycastTarget(false);
  offer->offerFillImage = fill;
  offer->fillAmountText = Label(w, "FillAmountText", group, Place::At({0.5f, 0}, {0, 40}, {600, 80}), "0%", 64);

  auto* claimUi = ui_build::Image(w, "ClaimSkinUI", panel, Place::Stretch(), {0.05f, 0.06f, 0.1f, 0.96f});
  offer->claimSkinUI = &claimUi->gameObject();
  Label(w, "ClaimTitle", &claimUi->gameObject(), Place::At({0.5f, 0.82f}, {0, 0}, {900, 120}), "NEW SWORD!", 96,
        ui_build::kGold);
  auto* image = ui_build::Image(w, "OfferClaimImage", &claimUi->gameObject(),
                                Place::At({0.5f, 0.62f}, {0, 0}, {380, 380}), Color::White());
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  offer->offerClaimImage = image;
  const char* stats[] = {"POWER", "SPIN", "LENGTH"};
  // One row per stat, at heights 0.46, 0.40 and 0.34, with the present value left of the arrow and
  // the next one right of it. SPIN fills the fire rate texts and LENGTH the range texts, so the
  // order of stats and the choices by i must stay in step.
  for (int i = 0; i < 3; ++i) {
    const float y = 0.46f - 0.06f * static_cast<float>(i);
    Label(w, "StatName", &claimUi->gameObject(), Place::At({0.5f, y}, {-250, 0}, {300, 80}), stats[i], 52);
    auto* now = Label(w, "StatNow", &claimUi->gameObject(), Place::At({0.5f, y}, {50, 0}, {200, 80}), "0", 52);
    Label(w, "StatArrow", &claimUi->gameObject(), Place::At({0.5f, y}, {170, 0}, {80, 80}), ">", 52);
    auto* next = Label(w, "StatNext", &claimUi->gameObject(), Place::At({0.5f, y}, {290, 0}, {200, 80}), "0", 52);
    (i == 0 ? offer->currentPowerText : i == 1 ? offer->currentFireRateText : offer->currentRangeText) = now;
    (i == 0   ? offer->powerIncreaseAmountText
     : i == 1 ? offer->fireRateIncreaseAmountText
              : offer->rangeIncreaseAmountText) = next;
  }
  ui_build::Button(w, "ClaimSkinButton", &claimUi->gameObject(), Place::At({0.5f, 0.2f}, {0, 0}, {520, 160}),
                   "CLAIM  [AD]", ui_build::kGreen);
  auto* refuse = ui_build::Button(w, "SkinNoThanksButton", &claimUi->gameObject(),
                                  Place::At({0.5f, 0.1f}, {0, 0}, {420, 100}), "No, thanks", {0.3f, 0.32f, 0.4f, 1});
  offer->noThanksButton = &refuse->gameObject();
  engine::Handle<SwordFillBarClaimOffer> o(offer);
  refuse->onClick.Add([o] {
    if (auto* x = o.get()) x->NoThanksButton();
  });
  claimUi->gameObject().SetActive(false);
  return offer;
}

void WinPanel(World& w, ViewManager* views, engine::SceneObject* root) {
  auto* win = ui_build::PanelView<WinPanelView>(w, views, "WinPanel", root, Place::Stretch(), ui_build::kPanel);
  engine::SceneObject* panel = &win->gameObject();
  auto* header = Label(w, "WinTitle", panel, Place::At({0.5f, 0.955f}, {0, 0}, {900, 150}), "LEVEL COMPLETE!", 92,
                       ui_build::kGold);
  // The upgrade row sits between the title and the skin offer.
  ui_build::PanelView<IncrementalEndView>(w, views, "IncrementalEnd", panel,
                                          Place::At({0.5f, 0.862f}, {0, 0}, {900, 100}), Color::Clear());
  // The bar and the title come before the skin offer, because the offer keeps pointers to both.
  CollectableMultiplierBar* bar = BuildMultiplierBar(w, panel, win);
  // The runner's currency icons are looked up by path; if that canvas has not been built yet, the
  // bar's icon handles stay empty.
  if (engine::SceneObject* dollar = w.Find("RunnerCanvas/RunnerCurrencyPanel/DollarText")) bar->moneyIconOnRunner = dollar;
  if (engine::SceneObject* diamond = w.Find("RunnerCanvas/RunnerCurrencyPanel/DiamondCounter"))
    bar->diamondIconOnRunner = diamond;
  BuildSkinOffer(w, panel, bar, &header->gameObject());
  // The title and the bar are switched off on their own, so showing the panel does not bring them
  // up; each needs its own activation.
  header->gameObject().SetActive(false);
  bar->gameObject().SetActive(false);
  panel->SetActive(false);
}

void LostPanel(World& w, ViewManager* views, engine::SceneObject* root) {
  auto* lost = ui_build::PanelView<LostPanelView>(w, views, "LostPanel", root, Place::Stretch(), ui_build::kPanel);
  // This text stands until LostPanelView::OnEnable writes the level number into it.
  lost->levelText = Label(w, "LostTitle", &lost->gameObject(), Place::At({0.5f, 0.65f}, {0, 0}, {1000, 160}),
                          "LEVEL FAILED", 96, ui_build::kRed);
  auto* retry = ui_build::Button(w, "RetryButton", &lost->gameObject(), Place::At({0.5f, 0.3f}, {0, 0}, {520, 170}),
                                 "TRY AGAIN", ui_build::kOrange);
  retry->gameObject().AddComponent<TarnwickUIButtonReloadLevel>()->button = retry;
  lost->gameObject().SetActive(false);
}

void CollectView(World& w, ViewManager* views, engine::SceneObject* root) {
  auto* view = ui_build::PanelView<CollectLevelEndSwordView>(w, views, "CollectLevelEndSwordPanel", root,
                                                             Place::Stretch(), {0.06f, 0.07f, 0.12f, 0.9f});
  engine::SceneObject* p = &view->gameObject();
  Label(w, "CollectTitle", p, Place::At({0.5f, 0.85f}, {0, 0}, {900, 120}), "LEGENDARY SWORD", 80, ui_build::kGold);
  view->headerText = Label(w, "SkillName", p, Place::At({0.5f, 0.77f}, {0, 0}, {900, 100}), "", 72, {0.6f, 0.9f, 1, 1});
  auto* image = ui_build::Image(w, "SwordImage", p, Place::At({0.5f, 0.58f}, {0, 0}, {420, 420}), Color::White());
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  view->swordImage = image;
  view->descriptionText = Label(w, "SkillDescription", p, Place::At({0.5f, 0.43f}, {0, 0}, {900, 120}), "", 42);
  // Title, old value, arrow and new value share the anchor height 0.35 and differ in x, so moving
  // the row means changing all four.
  Label(w, "DamageTitle", p, Place::At({0.5f, 0.35f}, {-260, 0}, {320, 90}), "DAMAGE", 52);
  view->lastDamageValueText = Label(w, "LastDamage", p, Place::At({0.5f, 0.35f}, {40, 0}, {200, 90}), "0", 60);
  Label(w, "DamageArrow", p, Place::At({0.5f, 0.35f}, {160, 0}, {80, 90}), ">", 60);
  view->newDamageValueText =
      Label(w, "NewDamage", p, Place::At({0.5f, 0.35f}, {290, 0}, {200, 90}), "0", 60, ui_build::kGreen);
  view->claimButton = ui_build::Button(w, "CollectSwordButton", p, Place::At({0.5f, 0.2f}, {0, 0}, {560, 170}),
                                       "CLAIM", ui_build::kGreen);
  p->SetActive(false);
}

void ArenaPopUp(World& w, ViewManager* views, engine::SceneObject* root) {
  // The hub view and its locked button come first, because ArenaPopUpView::Awake asks for that
  // button to keep its handle.
  auto* hub = ui_build::PanelView<PassToHubButtonView>(w, views, "PassToHubButton", root,
                                                      Place::At({1, 0.5f}, {-150, 0}, {240, 120}), Color::Clear());
  hub->lockedButton = ui_build::Button(w, "PassToHubLockedButton", &hub->gameObject(), Place::Stretch(),
                                       "ARENA", {0.4f, 0.4f, 0.45f, 1});
  hub->unlockedButton = ui_build::Button(w, "PassToHubUnlockedButton", &hub->gameObject(), Place::Stretch(),
                                         "ARENA", ui_build::kBlue);
  auto* popUp = ui_build::PanelView<ArenaPopUpView>(w, views, "ArenaPopUp", root, Place::Stretch(), Color::Clear());
  auto* bg = ui_build::Image(w, "PanelBG", &popUp->gameObject(), Place::Stretch(), {0, 0, 0, 0.6f});
  popUp->panelBG = &bg->gameObject();
  // Title, text and next button are children of the base, so they grow and shrink with it; the
  // background is its sibling and appears at full size at once.
  auto* base = ui_build::Image(w, "PanelBase", &popUp->gameObject(), Place::At({0.5f, 0.5f}, {0, 0}, {900, 900}),
                               {0.14f, 0.16f, 0.26f, 1});
  popUp->panelBase = &base->gameObject();
  Label(w, "PopUpTitle", &base->gameObject(), Place::At({0.5f, 1}, {0, -120}, {860, 120}), "THE ARENA AWAITS", 80,
        ui_build::kGold);
  Label(w, "PopUpText", &base->gameObject(), Place::At({0.5f, 0.55f}, {0, 0}, {820, 300}),
        "Claim a legendary sword at the end of a road to open the portal", 48);
  popUp->nextButton = ui_build::Button(w, "ArenaPopUpNextButton", &base->gameObject(),
                                       Place::At({0.5f, 0}, {0, 150}, {480, 150}), "NEXT", ui_build::kGreen);
  // ArenaPopUpView::Awake switches off the base and the next button but not the background, so
  // that is done here. The view's own object stays active.
  bg->gameObject().SetActive(false);
}

}  // namespace

void LevelEndInstaller::Install(GamePart& scene) {
  World& world = scene.world;
  level_end_templates::Register();
  scene.container.BindAs<IHighScoreBoard>(BuildBoard(world));
  auto* views = scene.Get<ViewManager>();
  engine::SceneObject* root = &views->GetView<RunnerUICanvasView>()->gameObject();
  ArenaPopUp(world, views, root);
  WinPanel(world, views, root);
  LostPanel(world, views, root);
  CollectView(world, views, root);
  // HighScoreManager::Start places the board once; this listener places it again at each level
  // load. It is added only if the LevelManager already exists at this point.
  if (auto* board = HighScoreManager::Peek())
    if (auto* levels = Managers::LevelManager::Peek()) {
      engine::Handle<HighScoreManager> b(board);
      levels->OnLevelLoaded.Add([b] {
        if (auto* x = b.get()) x->OnLevelLoaded();
      });
    }
}
