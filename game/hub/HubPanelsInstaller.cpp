/*
 * Builds the blacksmith and hero-upgrade panels in code and wires their widgets to the components
 * that drive them. InstallHubPanels creates the two managers first, because both panel builders
 * store pointers to them. Each builder gets its frame and scrolling list from PanelShell, adds one
 * block per row or stat, then hides the panel and binds it in the scene's container. Rows point
 * into the BlackSmithContent passed in, so that content must outlive the panels.
 */
#include "game/hub/HubPanelsInstaller.h"

#include <algorithm>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/CurrencyManager.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/ArenaSwordUpgradeButton.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubCharacterUpgPanelView.h"
#include "game/hub/HubCharacterUpgradeButton.h"
#include "game/hub/HubUpgradeManager.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::World;
using engine::ui::TextAnchor;
using ui_build::Frame;
using ui_build::Label;
using ui_build::Place;
using ui_build::Plate;

namespace {

constexpr float kBlockSpacing = 275;  // the blacksmith's scroll steps one block per 275
// Hero blocks are 240 high, which leaves a gap of 20 between them; the blacksmith's are 260 high
// in steps of 275, a gap of 15.
constexpr float kHeroSpacing = 260;
constexpr float kCardHeight = 1560;
// The top and bottom margins keep the list clear of the title and the card's edge: 1560 - 170 - 40
// leaves a view 1350 high.
constexpr float kCardTop = 170;
constexpr float kCardBottom = 40;

const Color kDim{0, 0, 0, 0.6f};
const Color kSmithCard{0.22f, 0.14f, 0.09f, 1};
const Color kSmithRow{0.36f, 0.25f, 0.17f, 1};
const Color kHeroCard{0.1f, 0.13f, 0.24f, 1};
const Color kHeroRow{0.18f, 0.24f, 0.4f, 1};
const Color kWell{0.1f, 0.08f, 0.07f, 1};
const Color kMuted{0.82f, 0.78f, 0.7f, 1};
const Color kNext{0.45f, 1, 0.5f, 1};
const Color kGray{0.42f, 0.42f, 0.45f, 1};

// A coin amount: a gold token and the number beside it.
engine::ui::Text* Price(World& w, const std::string& name, SceneObject* parent, Vec2 at, float size) {
  // Coin and number share one group, so the pair is placed by moving the group. The number's Text
  // is returned for the caller to fill in; "0" stands there until then.
  SceneObject* group = ui_build::Rect(w, name + "Group", parent, Place::At({0.5f, 0.5f}, at, {220, size + 10}));
  auto* coin = Plate(w, name + "Coin", group, Place::At({0.5f, 0.5f}, {-62, 0}, {size * 0.8f, size * 0.8f}),
                     ui_build::kGold);
  Label(w, name + "CoinMark", &coin->gameObject(), Place::Stretch(), "C", size * 0.55f, {0.45f, 0.3f, 0, 1},
        TextAnchor::MiddleCenter);
  return Label(w, name, group, Place::At({0.5f, 0.5f}, {22, 0}, {140, size + 10}), "0", size, Color::White(),
               TextAnchor::MiddleLeft);
}

// A button with a small title above a price.
engine::ui::Button* PriceButton(World& w, const std::string& name, SceneObject* parent, const Place& p,
                                const std::string& title, Color color, engine::ui::Text*& price) {
  auto* image = ui_build::Image(w, name, parent, p, color);
  auto* button = image->gameObject().AddComponent<engine::ui::Button>();
  // The anchors run from half height to the top, so the title fills the upper half whatever the
  // button's size.
  Label(w, name + "Title", &image->gameObject(), {{0, 0.5f}, {1, 1}, {0, 0}, {0, 0}}, title, 32, Color::White(),
        TextAnchor::MiddleCenter);
  // The offset comes from the size given in the Place. For the unlock button, 118 high, the price
  // sits about 26 below the centre.
  price = Price(w, name + "Price", &image->gameObject(), {0, -p.size.y * 0.22f}, 40);
  return button;
}

// The parts of a panel that its builder still needs after PanelShell returns: root to hide and
// bind, content to fill with rows, close to wire to the view.
struct Shell {
  SceneObject* root = nullptr;
  SceneObject* content = nullptr;
  engine::ui::Button* close = nullptr;
};

// The full-screen panel: a dimmed backdrop that takes every touch, a card with its title and
// close button, and a scrolling list whose content rests with its top at the view's top when its
// local y is restY.
template <class V>
V* PanelShell(World& w, ViewManager* views, SceneObject* canvas, const std::string& name, const std::string& title,
              Color card, const std::string& closeName, float restY, float contentHeight, Shell& shell) {
  auto* backdrop = ui_build::Image(w, name, canvas, Place::Stretch(), kDim);
  // The view component sits on the backdrop itself, so switching shell.root off hides the view
  // together with the whole card.
  V* view = ui_build::AddView<V>(views, &backdrop->gameObject());
  shell.root = &backdrop->gameObject();
  auto* cardImage = ui_build::Image(w, name + "Card", shell.root, Place::At({0.5f, 0.5f}, {0, -40}, {1000, kCardHeight}), card);
  SceneObject* c = &cardImage->gameObject();
  Frame(w, name + "CardEdge", c, ui_build::kGold, 6);
  auto* ribbon = Plate(w, name + "TitleRibbon", c, Place::At({0.5f, 1}, {0, -85}, {640, 110}), {0, 0, 0, 0.35f});
  Label(w, name + "Title", &ribbon->gameObject(), Place::Stretch(), title, 64, ui_build::kGold, TextAnchor::MiddleCenter);
  shell.close = ui_build::Button(w, closeName, c, Place::At({1, 1}, {-75, -75}, {110, 110}), "X", ui_build::kRed);

  const float h = kCardHeight - kCardTop - kCardBottom;
  // With restY = -354 and h = 1350 this is 1704 / 1350, about 1.26. The pivot point then lies 1704
  // above the view's bottom, and content placed 354 below it has its top at 1350, exactly the
  // view's top.
  const float pivot = (h - restY) / h;  // past the top: the content at restY has its top at the view's top
  // The pivot also shifts the stretched rectangle, and the y offset cancels that shift. The view's
  // bottom edge stays 40 above the card's bottom and its top 170 below the card's top, whatever
  // restY is.
  Place viewport{{0, 0}, {1, 1}, {0, kCardBottom - pivot * (kCardTop + kCardBottom)}, {-60, -(kCardTop + kCardBottom)},
                 {0.5f, pivot}};
  auto* port = ui_build::Image(w, name + "ScrollView", c, viewport, {0, 0, 0, 0.001f});
  // Clips the rows that are scrolled beyond the view, so they do not draw over the title or
  // outside the card.
  port->gameObject().AddComponent<engine::ui::RectMask2D>();
  // The content's own pivot is its top edge, so its local y says where the list's top is. Raising
  // y scrolls down: in the blacksmith, -354 + 275 = -79 brings the second block to the top.
  shell.content = ui_build::Rect(w, name + "ScrollPage", &port->gameObject(),
                                 {{0.5f, pivot}, {0.5f, pivot}, {0, restY}, {920, contentHeight}, {0.5f, 1}});
  auto* scroll = port->gameObject().AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::MovementType::Unrestricted;  // the panel's own tweens place it
  scroll->SetContent(&engine::ui::RequireRectTransform(*shell.content));
  return view;
}

// One block of the list at place i: block -> frame -> row, so a row's grandparent is its block.
SceneObject* RowHolder(World& w, SceneObject* content, const std::string& name, int i, float spacing, float height) {
  // The place is anchored at the content's top and given for the block's centre, hence the extra
  // half height. For i = 2, spacing 275 and height 260 the centre is at -680 and the block's top
  // at -550. The step must match the spacing the panel scrolls by.
  SceneObject* block = ui_build::Rect(w, name + "Block", content,
                                      Place::At({0.5f, 1}, {0, -static_cast<float>(i) * spacing - height / 2}, {920, height}));
  return ui_build::Rect(w, name + "Frame", block, Place::Stretch());
}

// ---- the blacksmith ----

void SwordTemplate(const ArenaSwordData& data) {
  // Templates are registered by prefab name, so the first sword to use a name decides its shape
  // and colours. Building the panel again finds the name taken and changes nothing.
  if (data.swordPrefab.empty() || engine::Templates::Has(data.swordPrefab)) return;
  // The floor keeps a blade visible when the data gives no length or a very small one.
  const float length = std::max(0.4f, data.initialLenght);
  const Color blade = data.bladeColor;
  const Color hilt = data.hiltColor;
  // Capturing by value copies the sword's data into the factory, although data is a reference
  // here. The template can therefore build swords after the content it came from is gone.
  engine::Templates::Register(data.swordPrefab, [=](World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* root = w.CreateObject(data.swordPrefab, parent);
    auto part = [&](const char* name, engine::PrimitiveType mesh, Color color, engine::Vec3 at, engine::Vec3 size) {
      SceneObject* o = w.CreateObject(name, root);
      o->transform().SetLocalPosition(at);
      o->transform().SetLocalScale(size);
      o->AddComponent<engine::MeshRenderer>(mesh, color);
    };
    part("Grip", engine::PrimitiveType::Cylinder, hilt, {0, 0.12f, 0}, {0.07f, 0.14f, 0.07f});
    part("Guard", engine::PrimitiveType::Box, hilt, {0, 0.28f, 0}, {0.42f, 0.07f, 0.1f});
    // Half the length is added to the centre so that a longer blade grows away from the hilt. Its
    // lower end stays at 0.31, just inside the guard, whose top is at 0.28 + 0.035 = 0.315. A
    // blade of length 1 ends at 1.31.
    part("Blade", engine::PrimitiveType::Box, blade, {0, 0.31f + length / 2, 0}, {0.12f, length, 0.035f});
    return root;
  });
}

ArenaSwordUpgradeButton* SwordRow(World& w, SceneObject* holder, const ArenaSwordData& sword, const BlackSmithRowData& data,
                                  const HubPanels& managers, CurrencySystem::CurrencyManager* coins) {
  const std::string& id = sword.arenaSwordId;
  // Prefixes each widget with the sword's id without spaces, so the parts of different rows can be
  // told apart by name.
  auto name = [&](const char* part) { return SwordRowName(id, part); };
  auto* bg = ui_build::Image(w, name("Row"), holder, Place::Stretch(), kSmithRow);
  SceneObject* row = &bg->gameObject();
  auto* r = row->AddComponent<ArenaSwordUpgradeButton>();
  // The row keeps a pointer to the sword, not a copy, while the flags from the row record below
  // are copied.
  r->arenaSwordData = &sword;
  r->isLockedButton = data.isLockedButton;
  r->isLevelEndSwordButton = data.isLevelEndSwordButton;
  r->levelEndSwordIndex = data.levelEndSwordIndex;
  r->markAsClaimedBefore = data.markAsClaimedBefore;
  r->isMaxedOutStatLocalPosX = 10;
  r->currencyManager = coins;
  r->arenaSwordProgressionManager = managers.arenaSwordProgressionManager;


  auto* well = Plate(w, name("Picture"), row, Place::At({0.5f, 0.5f}, {-345, 0}, {190, 230}), kWell);
  // The picture is three flat plates in the colours of the 3D template, and the component keeps
  // each plate for later use.
  auto* picture = well->gameObject().AddComponent<ArenaSwordPicture>();
  picture->blade = Plate(w, name("Blade"), &well->gameObject(), Place::At({0.5f, 0.5f}, {0, 28}, {26, 140}), sword.bladeColor);
  picture->guard = Plate(w, name("Guard"), &well->gameObject(), Place::At({0.5f, 0.5f}, {0, -48}, {96, 18}), sword.hiltColor);
  picture->grip = Plate(w, name("Grip"), &well->gameObject(), Place::At({0.5f, 0.5f}, {0, -80}, {22, 46}), sword.hiltColor);
  r->arenaSwordPicture = picture;
  r->punchScaleTransform = &well->gameObject();

  r->swordNameHeaderText = Label(w, name("Header"), row, Place::At({0.5f, 0.5f}, {-40, 88}, {420, 60}), id, 44,
                                 Color::White(), TextAnchor::MiddleLeft);
  SceneObject* stats = ui_build::Rect(w, name("Stats"), row, Place::At({0.5f, 0.5f}, {-40, -28}, {420, 150}));
  r->unlockedIncrementalStats = stats;
  // These three arrays are read with one index, so their order must stay the same: damage,
  // rotation speed, length. A swap in just one of them would show a value beside the wrong label.
  const char* labels[] = {"DMG", "SPIN", "LEN"};
  engine::Handle<engine::ui::Text>* prevs[] = {&r->damagePrevStatText, &r->rotSpeedPrevStatText, &r->lenghtPrevStatText};
  engine::Handle<engine::ui::Text>* nexts[] = {&r->damageNextStatText, &r->rotSpeedNextStatText, &r->lenghtNextStatText};
  for (int i = 0; i < 3; ++i) {
    // Gives 48, 0 and -48, three lines centred on the stats block.
    const float y = 48 - 48.0f * static_cast<float>(i);
    const std::string stat = name(labels[i]);
    Label(w, stat + "Label", stats, Place::At({0.5f, 0.5f}, {-150, y}, {120, 44}), labels[i], 30, kMuted, TextAnchor::MiddleLeft);
    auto* prev = Label(w, stat + "Now", stats, Place::At({0.5f, 0.5f}, {-30, y}, {110, 44}), "0", 34, Color::White(),
                       TextAnchor::MiddleCenter);
    auto* arrow = Label(w, stat + "Arrow", stats, Place::At({0.5f, 0.5f}, {45, y}, {40, 44}), ">", 34, kMuted);
    auto* next = Label(w, stat + "Next", stats, Place::At({0.5f, 0.5f}, {120, y}, {110, 44}), "0", 34, kNext,
                       TextAnchor::MiddleCenter);
    *prevs[i] = prev;
    *nexts[i] = next;
    // The arrow is grouped with the next value. Code that shows or hides the next values through
    // the list then takes the arrow along, leaving the present value by itself.
    r->prevStatObjects.emplace_back(&prev->gameObject());
    r->nextStatObjects.emplace_back(&arrow->gameObject());
    r->nextStatObjects.emplace_back(&next->gameObject());
  }
  // Occupies nearly the same place as the stats block, so the two are alternatives and should not
  // be shown together.
  r->unlockInfoText = Label(w, name("UnlockInfo"), row, Place::At({0.5f, 0.5f}, {-40, -30}, {420, 90}), "LOCKED", 34,
                            kMuted, TextAnchor::MiddleLeft);

  // Frame and badge hang under one object, so a single switch of newSwordHighlighter shows or
  // hides both.
  auto* highlight = ui_build::Rect(w, name("NewSwordHighlighter"), row, Place::Stretch());
  Frame(w, name("Highlight"), highlight, ui_build::kGold, 8);
  auto* badge = Plate(w, name("NewBadge"), highlight, Place::At({0, 1}, {70, -24}, {120, 48}), ui_build::kRed);
  Label(w, name("NewBadgeText"), &badge->gameObject(), Place::Stretch(), "NEW!", 30, Color::White(),
        TextAnchor::MiddleCenter);
  r->newSwordHighlighter = highlight;

  // The right-hand column: equip above, the upgrade (or what stands for it) below.
  auto* equip = ui_build::Button(w, name("EquipButton"), row, Place::At({0.5f, 0.5f}, {300, 68}, {250, 84}), "EQUIP",
                                 ui_build::kBlue);
  // The mark is a child stretched over the equip button, so when it is active EQUIPPED covers the
  // EQUIP caption. It starts hidden, and the selection component receives it as checkMark.
  auto* check = Plate(w, name("CheckMark"), &equip->gameObject(), Place::Stretch(), ui_build::kGreen);
  Label(w, name("CheckMarkText"), &check->gameObject(), Place::Stretch(), "EQUIPPED", 36, Color::White(),
        TextAnchor::MiddleCenter);
  check->gameObject().SetActive(false);
  auto* selection = equip->gameObject().AddComponent<ArenaSwordSelectionButton>();
  selection->selectionButton = equip;
  selection->checkMark = &check->gameObject();
  // Row and selection button point at each other, so both links have to be set before either is
  // used.
  selection->arenaSwordUpgradeButton = r;
  r->selectionButton = selection;

  // Upgrade button, rewarded upgrade, maxed cover and unlock button share the place {300, -52} and
  // the size 250 by 118. They are alternatives for one slot, and the row component is given all
  // four.
  SceneObject* upgObj = ui_build::Rect(w, name("Upgrade"), row, Place::At({0.5f, 0.5f}, {300, -52}, {250, 118}));
  engine::ui::Text* price = nullptr;
  r->upgButton = PriceButton(w, name("UpgradeButton"), upgObj, Place::Stretch(), "UPGRADE", ui_build::kGreen, price);
  r->priceText = price;
  r->upgButtonObj = upgObj;
  // An empty holder: the row gets an object for this state, but no button is placed in it here.
  r->rewardedUpgButtonObj = ui_build::Rect(w, name("RewardedUpgrade"), row, Place::At({0.5f, 0.5f}, {300, -52}, {250, 118}));
  auto* maxed = Plate(w, name("MaxedCover"), row, Place::At({0.5f, 0.5f}, {300, -52}, {250, 118}), kGray);
  Label(w, name("MaxedText"), &maxed->gameObject(), Place::Stretch(), "MAXED", 44, Color::White(), TextAnchor::MiddleCenter);
  r->maxedOutDisableCover = &maxed->gameObject();
  engine::ui::Text* unlockPrice = nullptr;
  r->unlockButton = PriceButton(w, name("UnlockButton"), row, Place::At({0.5f, 0.5f}, {300, -52}, {250, 118}), "UNLOCK",
                                ui_build::kGreen, unlockPrice);
  // Its green or gray says whether it can be bought; no tint on top of that.
  r->unlockButton->SetTransition(engine::ui::Transition::None);
  r->unlockPriceText = unlockPrice;

  // Rows without a redirect item get no bundle button, and redirectToIAPButton keeps its default.
  if (data.redirectIapItemType) {
    auto* bundle = ui_build::Button(w, name("BundleButton"), row, Place::At({0.5f, 0.5f}, {-40, -100}, {300, 52}),
                                    data.redirectOverrideString, ui_build::kOrange);
    auto* redirect = bundle->gameObject().AddComponent<ArenaSwordRedirectToIAPButton>();
    redirect->button = bundle;
    redirect->iapItemType = *data.redirectIapItemType;
    // A row that names no separate item for the no-ads case uses its ordinary item for both.
    redirect->iapItemTypeWithNoAds = data.redirectIapItemTypeWithNoAds.value_or(*data.redirectIapItemType);
    redirect->overrideString = data.redirectOverrideString;
    // Finds the caption that ui_build::Button created under the button, so the redirect component
    // can change it later.
    redirect->textToOverride = bundle->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    r->redirectToIAPButton = redirect;
  }

  // The cover is 270 by 236 around {300, 0}, so it spans x 165 to 435 and y -118 to 118. That
  // takes in the equip button, which reaches up to 110, and the slot below it, which reaches down
  // to -111. It is created after them so that it lies on top; moving either one means checking
  // these numbers.
  if (data.isLevelEndSwordButton) {
    // Over the right-hand column: its text first, its shine second.
    auto* coverImage = ui_build::Image(w, name("ClaimButton"), row, Place::At({0.5f, 0.5f}, {300, 0}, {270, 236}),
                                       {0.12f, 0.1f, 0.1f, 1});
    auto* cover = coverImage->gameObject().AddComponent<engine::ui::Button>();
    cover->SetTransition(engine::ui::Transition::None);  // it hides what lies under it, pressable or not
    coverImage->gameObject().AddComponent<CoverShine>();
    Label(w, name("ClaimText"), &coverImage->gameObject(), Place::Stretch(), "LOCKED", 52, {0.95f, 0.62f, 0.05f, 1},
          TextAnchor::MiddleCenter);
    SceneObject* shine = ui_build::Rect(w, name("ClaimShine"), &coverImage->gameObject(), Place::Stretch());
    Frame(w, name("Shine"), shine, ui_build::kGold, 6);
    r->levelEndSwordCoverButton = cover;
  }
  return r;
}

void BlackSmithPanel(GamePart& scene, ViewManager* views, SceneObject* canvas, const BlackSmithContent& content,
                     const HubPanels& managers, CurrencySystem::CurrencyManager* coins) {
  World& w = scene.world;
  Shell shell;
  // One spacing per row, so eight rows make the content 2200 high.
  const float height = kBlockSpacing * static_cast<float>(content.rows.size());
  auto* panel = PanelShell<BlackSmithPanelView>(w, views, canvas, "BlackSmithPanel", "BLACKSMITH", kSmithCard,
                                                "BlackSmithPanelCloseButton", -354, height, shell);
  panel->scrollPage = shell.content;
  panel->closeButton = shell.close;
  panel->arenaSwordProgressionManager = managers.arenaSwordProgressionManager;
  int i = 0;
  for (const BlackSmithRowData& data : content.rows) {
    // The pointer is used without a test because Parse has refused rows that name no known sword.
    // Content put together in another way must keep that rule.
    const ArenaSwordData* sword = content.FindSword(data.arenaSwordId);
    SceneObject* holder = RowHolder(w, shell.content, SwordRowName(data.arenaSwordId, ""), i++, kBlockSpacing, 260);
    // The row needs its panel as well, and this is set here because SwordRow does not receive the
    // panel.
    SwordRow(w, holder, *sword, data, managers, coins)->blackSmithPanelView = panel;
    SwordTemplate(*sword);
  }
  // Hidden once the rows are in place, so the hub starts with the panel closed.
  shell.root->SetActive(false);
  // Closes the loop between the two: the panel already holds the manager from above.
  managers.arenaSwordProgressionManager->blackSmithPanelView = panel;
  scene.container.Bind(panel);
  // The root and the close button are bound under ids because their types alone do not identify
  // them: the hero panel binds a SceneObject and a Button too.
  scene.container.Bind(shell.root, HubPanelBindings::kSwordBuyPanel);
  scene.container.Bind(shell.close, HubPanelBindings::kBlackSmithPanelCloseButton);
}

// ---- the hero ----

struct HeroStat {
  // The id ties the stat to the upgrade manager and also prefixes the widget names, label is the
  // caption, and asset is the name under which the library loads the upgrade data.
  const char* id;
  const char* label;
  const char* asset;
  Color color;
};

// The order sets the rows from top to bottom and must match the texts array in HeroPanel, which is
// read with the same index. A new stat needs an entry in both.
constexpr HeroStat kHeroStats[] = {
    {HubUpgradeIds::ARENA_DAMAGE, "DAMAGE", "ArenaDamageUpgradeSO", {0.9f, 0.3f, 0.25f, 1}},
    {HubUpgradeIds::ARENA_MAX_HEALTH, "HEALTH", "ArenaHealthUpgradeSO", {0.3f, 0.8f, 0.35f, 1}},
    {HubUpgradeIds::ARENA_MOVEMENT_SPEED, "SPEED", "ArenaWalkSpeedUpgradeSO", {0.3f, 0.65f, 1, 1}},
    {HubUpgradeIds::ARENA_CRITICAL_CHANCE, "CRITICAL", "ArenaCriticalChanceUpgradeSO", {1, 0.75f, 0.15f, 1}},
    {HubUpgradeIds::ARENA_STAMINA, "STAMINA", "ArenaStaminaUpgradeSO", {0.75f, 0.45f, 1, 1}},
};

// Returns the row's button component and hands back the present and next value labels through prev
// and next. The hero panel's view holds those labels, whereas a sword row keeps its own.
HubCharacterUpgradeButton* HeroRow(World& w, SceneObject* holder, const HeroStat& stat,
                                   CurrencySystem::CurrencyManager* coins, engine::ui::Text*& prev,
                                   engine::ui::Text*& next) {
  const std::string id = stat.id;
  auto* bg = ui_build::Image(w, id + "_Row", holder, Place::Stretch(), kHeroRow);
  SceneObject* row = &bg->gameObject();
  auto* b = row->AddComponent<HubCharacterUpgradeButton>();
  b->currencyManager = coins;
  b->isMaxedOutStatLocalPosX = -110;

  auto* icon = Plate(w, id + "_Icon", row, Place::At({0.5f, 0.5f}, {-365, 0}, {150, 150}), stat.color);
  // The icon is a coloured plate with the label's first letter, so DAMAGE shows D; the label must
  // not be empty.
  Label(w, id + "_IconLetter", &icon->gameObject(), Place::Stretch(), std::string(1, stat.label[0]), 90, Color::White(),
        TextAnchor::MiddleCenter);
  SceneObject* stats = ui_build::Rect(w, id + "_Stats", row, Place::At({0.5f, 0.5f}, {-60, 0}, {420, 200}));
  b->unlockedIncrementalStats = stats;
  Label(w, id + "_Label", stats, Place::At({0.5f, 0.5f}, {0, 52}, {420, 60}), stat.label, 44, Color::White(),
        TextAnchor::MiddleLeft);
  prev = Label(w, id + "_Now", stats, Place::At({0.5f, 0.5f}, {-120, -30}, {170, 64}), "0", 46, Color::White(),
               TextAnchor::MiddleCenter);
  auto* arrow = Label(w, id + "_Arrow", stats, Place::At({0.5f, 0.5f}, {-15, -30}, {40, 64}), ">", 40, kMuted);
  next = Label(w, id + "_Next", stats, Place::At({0.5f, 0.5f}, {95, -30}, {170, 64}), "0", 46, kNext,
               TextAnchor::MiddleCenter);
  b->prevStatObjects.emplace_back(&prev->gameObject());
  b->nextStatObjects.emplace_back(&arrow->gameObject());
  b->nextStatObjects.emplace_back(&next->gameObject());

  // The upgrade group, the rewarded holder and the maxed cover lie on the same spot, as
  // alternatives for one slot.
  SceneObject* upgObj = ui_build::Rect(w, id + "_Upgrade", row, Place::At({0.5f, 0.5f}, {300, 0}, {250, 150}));
  engine::ui::Text* price = nullptr;
  b->upgButton = PriceButton(w, id + "_UpgradeButton", upgObj, Place::Stretch(), "UPGRADE", ui_build::kGreen, price);
  b->priceText = price;
  b->upgButtonObj = upgObj;
  // The punch effect gets the whole upgrade group here, where a sword row gives it the picture.
  b->punchScaleTransform = upgObj;
  b->rewardedUpgButtonObj = ui_build::Rect(w, id + "_RewardedUpgrade", row, Place::At({0.5f, 0.5f}, {300, 0}, {250, 150}));
  auto* maxed = Plate(w, id + "_MaxedCover", row, Place::At({0.5f, 0.5f}, {300, 0}, {250, 150}), kGray);
  Label(w, id + "_MaxedText", &maxed->gameObject(), Place::Stretch(), "MAXED", 44, Color::White(), TextAnchor::MiddleCenter);
  b->maxedOutDisableCover = &maxed->gameObject();
  return b;
}

void HeroPanel(GamePart& scene, ViewManager* views, SceneObject* canvas, HubUpgradeManager* manager,
               CurrencySystem::CurrencyManager* coins) {
  World& w = scene.world;
  Shell shell;
  // Five stats at 260 make the content 1300 high, less than the 1350 of the view, so the whole
  // list fits without scrolling.
  auto* panel = PanelShell<HubCharacterUpgPanelView>(w, views, canvas, "HubCharacterUpgPanel", "HERO UPGRADES", kHeroCard,
                                                     "CharacterUpgPanelCloseButton", -354,
                                                     kHeroSpacing * std::size(kHeroStats), shell);
  panel->scrollPage = shell.content;
  panel->closeButton = shell.close;
  panel->hubUpgradeManager = manager;
  // Pairs of present and next label fields, in the order of kHeroStats. They are addresses of the
  // view's own fields, filled in as each row is made.
  engine::Handle<engine::ui::Text>* texts[][2] = {
      {&panel->damagePrevStatText, &panel->damageNextStatText},
      {&panel->maxHealthPrevStatText, &panel->maxHealthNextStatText},
      {&panel->movementSpeedPrevStatText, &panel->movementSpeedNextStatText},
      {&panel->criticalChancePrevStatText, &panel->criticalChanceNextStatText},
      {&panel->staminaPrevStatText, &panel->staminaNextStatText},
  };
  AssetLibrary& assets = AssetLibrary::Shipped();
  int i = 0;
  for (const HeroStat& stat : kHeroStats) {
    SceneObject* holder = RowHolder(w, shell.content, stat.id, i, kHeroSpacing, 240);
    engine::ui::Text* prev = nullptr;
    engine::ui::Text* next = nullptr;
    HubCharacterUpgradeButton* button = HeroRow(w, holder, stat, coins, prev, next);
    *texts[i][0] = prev;
    *texts[i][1] = next;
    // Joins the three things the manager needs for a stat: its id, the row's button and the
    // upgrade data.
    HubIncrementalUpgrade line;
    line.hubUpgradeID = stat.id;
    line.characterUpgradeButton = button;
    // Only the address of the asset is kept, so the library must keep it loaded as long as the
    // manager uses it.
    line.upgradeSO = &assets.Load<IncrementalUpgradeSO>(stat.asset);
    // Lines are appended in the order of the rows. A manager given to this function twice would
    // hold each stat twice; InstallHubPanels passes a newly created one.
    manager->incrementalUpgrades.push_back(line);
    ++i;
  }
  shell.root->SetActive(false);
  scene.container.Bind(panel);
  scene.container.Bind(shell.root, HubPanelBindings::kCharacterUpgPanel);
  scene.container.Bind(shell.close, HubPanelBindings::kCharacterUpgPanelCloseButton);
}

}  // namespace

// Drops the spaces of the id and adds the part after an underscore: "Long Sword" with "Row" gives
// "LongSword_Row", and with an empty part just "LongSword". part is dereferenced, so it must not
// be null. Ids that differ only in spaces give the same name.
std::string SwordRowName(const std::string& arenaSwordId, const char* part) {
  std::string name;
  for (char c : arenaSwordId)
    if (c != ' ') name += c;
  return *part ? name + "_" + part : name;
}

HubPanels InstallHubPanels(GamePart& scene, SceneObject* hubCanvas, const BlackSmithContent& content) {
  World& w = scene.world;
  // May be null when no currency manager is bound; the pointer is passed on to the manager and the
  // rows as it is.
  auto* coins = scene.container.TryResolve<CurrencySystem::CurrencyManager>();
  auto* views = scene.Get<ViewManager>();
  HubPanels managers;
  SceneObject* holder = w.CreateObject("HubUpgrades");
  // Both managers are components of the HubUpgrades object, so the pointers returned at the end
  // refer to objects of the scene and are not for the caller to delete.
  managers.hubUpgradeManager = holder->AddComponent<HubUpgradeManager>();
  managers.hubUpgradeManager->currencyManager = coins;
  managers.arenaSwordProgressionManager = holder->AddComponent<ArenaSwordProgressionManager>();
  managers.arenaSwordProgressionManager->hubUpgradeManager = managers.hubUpgradeManager;
  BlackSmithPanel(scene, views, hubCanvas, content, managers, coins);
  HeroPanel(scene, views, hubCanvas, managers.hubUpgradeManager, coins);
  scene.container.Bind(managers.hubUpgradeManager);
  scene.container.Bind(managers.arenaSwordProgressionManager);
  // The same managers are bound again under the interfaces that HubManager asks for. It depends on
  // neither concrete class and takes these as optional, so the hub also works when the panels are
  // not installed.
  scene.container.BindAs<IHubStatUpgrades>(managers.hubUpgradeManager);
  scene.container.BindAs<IArenaSwordState>(managers.arenaSwordProgressionManager);
  return managers;
}
