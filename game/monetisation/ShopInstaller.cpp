/*
 * Builds the shop's interface in code: the panel with its counters, tabs and four pages, then the
 * offer pop-ups and the hub's side offers. InstallShop passes one Built record through the page
 * builders, which hang their cards on the tabs and register the purchase buttons there. The
 * pop-ups reuse the shop's button classes inside their own views, and InstallBundleOfferPopups
 * sorts these views into the offer manager's slots. Click and event callbacks capture handles, not
 * raw pointers, so a callback that outlives its object does nothing.
 */
#include "game/monetisation/ShopInstaller.h"

#include <array>
#include <type_traits>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/AssetLibrary.h"
#include "game/data/ClothesConfig.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubUIManager.h"
#include "game/monetisation/BundleOfferPopups.h"
#include "game/monetisation/DropDownMenuButton.h"
#include "game/monetisation/HubSideOfferButtonsHandler.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/OfferManager.h"
#include "game/ui/HubCanvasPointerView.h"
#include "game/monetisation/ShopCurrencyAnimationHandler.h"
#include "game/monetisation/ShopDisplayPicture.h"
#include "game/monetisation/ShopItemButtons.h"
#include "game/monetisation/ShopItemRotator.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/ShopObjectAnimation.h"
#include "game/monetisation/TarnwickIAPHelper.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using engine::SceneObject;
using engine::World;
using engine::ui::TextAnchor;
using ui_build::Frame;
using ui_build::Label;
using ui_build::Place;
using ui_build::Plate;

namespace {

constexpr Color kBackdrop{0.06f, 0.07f, 0.12f, 1};
constexpr Color kCard{0.14f, 0.16f, 0.26f, 1};
constexpr Color kCardEdge{0.32f, 0.36f, 0.55f, 1};
constexpr Color kTabIdle{0.20f, 0.23f, 0.36f, 1};
constexpr Color kCover{0.03f, 0.04f, 0.07f, 0.78f};
constexpr Color kPill{0, 0, 0, 0.35f};
constexpr float kPageTop = 560;  // below the header, the counters and the tabs
constexpr float kCardWidth = 960;

// A card with an edge; its top band carries the title.
SceneObject* Card(World& w, const std::string& name, SceneObject* parent, const Place& p, const std::string& title,
                  Color band) {
  auto* card = Plate(w, name, parent, p, kCard);
  SceneObject* c = &card->gameObject();
  Frame(w, name + "Edge", c, kCardEdge, 5);
  // The band is 10 narrower than the card and runs from 5 to 75 below its top, which leaves the 5
  // wide edge visible around it.
  Plate(w, name + "Band", c, {{0, 1}, {1, 1}, {0, -40}, {-10, 70}, {0.5f, 0.5f}}, band);
  Label(w, name + "Title", c, {{0, 1}, {1, 1}, {0, -40}, {-40, 70}, {0.5f, 0.5f}}, title, 44);
  return c;
}

// The price button of an item: the button holds the item component; "OWNED" covers the card.
template <class B>
B* ItemButton(World& w, const std::string& name, SceneObject* card, const Place& p, SceneObject* coverParent) {
  auto* button = ui_build::Button(w, name, card, p, "", ui_build::kGreen);
  auto* item = button->gameObject().template AddComponent<B>();
  // The button is created with an empty label, and that label becomes the price text.
  item->priceText = button->gameObject().GetComponentInChildren<engine::ui::Text>(true);
  item->trToPunch = card;
  // The cover is created after the button and therefore lies over it. It stays hidden until the
  // item component shows it through purchasedButtonCover.
  auto* cover = Plate(w, name + "Cover", coverParent, Place::Stretch(), kCover);
  Label(w, name + "CoverText", &cover->gameObject(), Place::Stretch(), "OWNED", 64, ui_build::kGold);
  cover->gameObject().SetActive(false);
  item->purchasedButtonCover = &cover->gameObject();
  return item;
}

engine::ui::Image* Icon(World& w, const std::string& name, SceneObject* parent, const Place& p, const std::string& sprite) {
  auto* icon = Plate(w, name, parent, p, Color::White());
  icon->SetSprite(sprite);
  icon->SetPreserveAspect(true);
  return icon;
}

// A scrolling page under the tabs; returns its content.
SceneObject* Page(World& w, const std::string& name, SceneObject* panel, float contentHeight, SceneObject*& page) {
  // The centre sits 260 below the panel's centre and the height is 600 less than the panel's, so
  // the page starts 560 below the top and ends 40 above the bottom. The nearly invisible image
  // gives the page a surface that a drag can hit between the cards.
  auto* port = ui_build::Image(w, name, panel, {{0, 0}, {1, 1}, {0, -kPageTop / 2 + 20}, {0, -kPageTop - 40}, {0.5f, 0.5f}},
                               {0, 0, 0, 0.001f});
  port->gameObject().AddComponent<engine::ui::RectMask2D>();
  page = &port->gameObject();
  // Anchor and pivot are at the top centre, so the content hangs down from the page's upper edge.
  // The caller's height must cover its last card, or the clamped scrolling stops short of it.
  SceneObject* content = ui_build::Rect(w, name + "Content", page, {{0.5f, 1}, {0.5f, 1}, {0, 0}, {kCardWidth, contentHeight}, {0.5f, 1}});
  auto* scroll = page->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::MovementType::Clamped;
  scroll->SetContent(&engine::ui::RequireRectTransform(*content));
  return content;
}

// What the builders share while the shop is put together. The tabs array is indexed in tab order:
// 0 bundles, 1 tickets, 2 heroes, 3 money.
struct Built {
  ShopManager* shop;
  SceneObject* panel;
  SceneObject* stage;  // the display stage: what the cards' pictures follow
  std::array<ShopTabHandler*, 4> tabs{};
};

// A picture on a card that shows a stage object.
ShopDisplayPicture* Follow(engine::ui::Image& picture, SceneObject& stand, float pixelsPerUnit) {
  auto* face = picture.gameObject().AddComponent<ShopDisplayPicture>();
  face->stand = &stand;
  face->pixelsPerUnit = pixelsPerUnit;
  return face;
}

// A sword that floats over its card, bobbing.
engine::ui::Image* FloatingSword(World& w, Built& b, const std::string& name, SceneObject* card, const Place& p) {
  // The glow is made first so that the sword is drawn over it.
  Plate(w, name + "SwordGlow", card, p, {1, 1, 1, 0.06f})->SetSprite("UiCircle");
  // The picture starts without a sprite; the caller hands the image to its bundle button as
  // arenaSwordImg.
  auto* picture = Icon(w, name + "SwordPicture", card, p, "");
  // Each sword has a stand of its own. At 40 canvas units per world unit, a rise of 0.1 lifts the
  // picture by 4.
  SceneObject* stand = w.CreateObject(name + "SwordStand", b.stage);
  stand->AddComponent<ShopObjectAnimation>();
  Follow(*picture, *stand, 40);
  return picture;
}

// Builds the three currency counters under the header and hands their icons and texts to the shop
// manager.
void Counters(World& w, Built& b) {
  struct Counter {
    const char* name;
    const char* sprite;
    float x;
  };
  const std::array<Counter, 3> counters = {{{"ShopCoin", "CoinIcon", -340}, {"ShopMoney", "DollarIcon", 0},
                                           {"ShopSkipIt", "SkipItIcon", 340}}};
  for (const Counter& c : counters) {
    auto* pill = Plate(w, std::string(c.name) + "Counter", b.panel, Place::At({0.5f, 1}, {c.x, -270}, {310, 96}), kPill);
    SceneObject* p = &pill->gameObject();
    auto* icon = Icon(w, std::string(c.name) + "Icon", p, Place::At({0, 0.5f}, {52, 0}, {72, 72}), c.sprite);
    // In a pill 310 wide the text is 200 wide and spans 100 to 300 from the left, clear of the
    // icon, which ends at 88.
    auto* text = Label(w, std::string(c.name) + "Text", p, {{0, 0}, {1, 1}, {45, 0}, {-110, 0}}, "0", 48, Color::White(),
                       TextAnchor::MiddleCenter);
    const std::string name = c.name;
    // The name chooses the manager's fields, and the last branch takes whatever is neither coin
    // nor money. A fourth counter would need its own branch, or it would overwrite the ticket
    // fields.
    if (name == "ShopCoin") {
      b.shop->shopCoinCurrencyIcon = &icon->gameObject();
      b.shop->shopCoinCurrencyText = text;
    } else if (name == "ShopMoney") {
      b.shop->shopMoneyCurrencyIcon = &icon->gameObject();
      b.shop->shopMoneyCurrencyText = text;
    } else {
      b.shop->skipItCurrencyIcon = &icon->gameObject();
      b.shop->shopSkipItTicketCurrencyText = text;
    }
  }
}

// Builds the tab row and fills both b.tabs, which the page builders use, and the shop manager's
// own list.
void Tabs(World& w, Built& b) {
  SceneObject* row = ui_build::Rect(w, "ShopTabs", b.panel, Place::At({0.5f, 1}, {0, -420}, {1040, 120}));
  const std::array<std::pair<const char*, const char*>, 4> tabs = {
      {{"BundleTab", "BUNDLES"}, {"SkipItTab", "TICKETS"}, {"CharacterTab", "HEROES"}, {"MoneyTab", "MONEY"}}};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // The centres fall at -390, -130, 130 and 390, so buttons 244 wide leave gaps of 16.
    auto* button = ui_build::Button(w, tabs[i].first, row, Place::At({0.5f, 0.5f}, {-390 + 260.0f * i, 0}, {244, 110}),
                                    tabs[i].second, kTabIdle);
    auto* tab = button->gameObject().AddComponent<ShopTabHandler>();
    // The index is cast straight to the tab type, so the order of this table must match the
    // enumerators of ShopTabType.
    tab->tabType = static_cast<ShopTabType>(i);
    tab->shopManager = b.shop;
    // The first tab starts selected, in step with InstallShop, which hides the pages of the other
    // three.
    tab->isSelected = i == 0;
    engine::Handle<ShopTabHandler> h(tab);
    button->onClick.Add([h] {
      if (auto* t = h.get()) t->OnTabClick();
    });
    b.tabs[i] = tab;
    b.shop->allTabs.emplace_back(tab);
  }
}

void SkipItPage(World& w, Built& b) {
  SceneObject* page = nullptr;
  // Three cards of 300 with steps of 330 need 960, and the content is 990 high.
  SceneObject* content = Page(w, "SkipItPage", b.panel, 3 * 330, page);
  b.tabs[1]->scrollRect = page;
  b.tabs[1]->scrollPage = content;
  const std::array<const char*, 3> titles = {"HANDFUL OF TICKETS", "STACK OF TICKETS", "VAULT OF TICKETS"};
  for (int i = 0; i < 3; ++i) {
    // The type is found by counting up from the first pack, so the three ticket packs must have
    // consecutive enum values in the order of the titles.
    const auto type = static_cast<IAPItemType>(static_cast<int>(IAPItemType::SkipItPack1) + i);
    const std::string name = IAPItemTypeName(type);
    // The type's name prefixes the names of the card's objects, which keeps them distinct from one
    // card to the next.
    SceneObject* card = Card(w, name + "Card", content, Place::At({0.5f, 1}, {0, -150 - 330.0f * i}, {kCardWidth, 300}),
                             titles[static_cast<std::size_t>(i)], ui_build::kBlue);
    Icon(w, name + "Picture", card, Place::At({0, 0.5f}, {150, -30}, {150, 150}), "SkipItIcon");
    // "x0" is only a starting text; the item component holds the label as amountText.
    auto* amount = Label(w, name + "Amount", card, Place::At({0.5f, 0.5f}, {-60, -30}, {340, 110}), "x0", 84, ui_build::kGold);
    auto* item = ItemButton<ShopSkipItButtonIAP>(w, name + "Button", card, Place::At({1, 0.5f}, {-170, -30}, {270, 120}), card);
    item->iapItemType = type;
    item->amountText = amount;
    // Registering the item with its tab is what makes it part of the page's item list; the card
    // alone is only a picture.
    b.tabs[1]->tabIAPItems.emplace_back(item);
  }
}

void MoneyPage(World& w, Built& b) {
  SceneObject* page = nullptr;
  SceneObject* content = Page(w, "MoneyPage", b.panel, 3 * 440, page);
  b.tabs[3]->scrollRect = page;
  b.tabs[3]->scrollPage = content;
  for (int i = 0; i < 3; ++i) {
    // Each row holds a money card on the left and a coin card on the right. At 242 either side of
    // the middle, cards 470 wide leave 14 between them and still fit the 960 wide content.
    for (int coin = 0; coin < 2; ++coin) {
      const auto first = coin ? IAPItemType::CoinPack1 : IAPItemType::MoneyPack1;
      // The money packs and the coin packs must each be consecutive in the enum, since the row
      // number is added to the first of its kind.
      const auto type = static_cast<IAPItemType>(static_cast<int>(first) + i);
      const std::string name = IAPItemTypeName(type);
      SceneObject* holder = ui_build::Rect(w, name + "Item", content,
                                           Place::At({0.5f, 1}, {coin ? 242.0f : -242.0f, -210 - 440.0f * i}, {470, 410}));
      SceneObject* card = Card(w, name + "Card", holder, Place::Stretch(), coin ? "COINS" : "MONEY",
                               coin ? ui_build::kOrange : ui_build::kGreen);
      // The picture grows with the pack: 100, 120 and 140 units.
      Icon(w, name + "Picture", card, Place::At({0.5f, 0.5f}, {0, 75}, {100 + 20.0f * i, 100 + 20.0f * i}),
           coin ? "CoinIcon" : "DollarIcon");
      auto* amount = Label(w, name + "Amount", card, Place::At({0.5f, 0.5f}, {0, -25}, {420, 70}), "0", 56, ui_build::kGold);
      // The two branches create different classes, so one is cast to the common base to give the
      // conditional a single type.
      ShopPackButtonIAP* item =
          coin ? static_cast<ShopPackButtonIAP*>(ItemButton<ShopCoinButtonIAP>(
                     w, name + "Button", card, Place::At({0.5f, 0}, {0, 62}, {300, 90}), card))
               : ItemButton<ShopMoneyButtonIAP>(w, name + "Button", card, Place::At({0.5f, 0}, {0, 62}, {300, 90}), card);
      item->iapItemType = type;
      item->amountText = amount;
      b.tabs[3]->tabIAPItems.emplace_back(item);
      // Money is the runner's, coins the hub's (seen once the hub was entered).
      auto* rule = holder->AddComponent<HubRelatedItem>();
      rule->isRunnerOnlyItem = !coin;
    }
  }
}

// Builds the three outfit cards. A null iap is accepted: the cards are still made, but their
// characterItemId keeps its default.
void CharacterPage(World& w, Built& b, TarnwickIAPManager* iap) {
  SceneObject* page = nullptr;
  SceneObject* content = Page(w, "CharacterPage", b.panel, 3 * 420, page);
  b.tabs[2]->scrollRect = page;
  b.tabs[2]->scrollPage = content;
  const auto& clothes = AssetLibrary::Shipped().LoadList<ClothesConfig>(GameAssets::Clothes);
  const std::array<int, 3> levels = {3, 5, 7};  // the outfits sold: knight, masked samurai, legend
  // The heroes stand on platforms that turn by themselves; a sideways drag over one turns them all.
  auto* rotator = b.stage->AddComponent<ShopItemRotator>();
  rotator->autoRotateSpeed = 40;
  rotator->dragRotateSpeed = -0.6f;  // the front follows the finger
  for (int i = 0; i < 3; ++i) {
    const std::string name = "CharacterCard" + std::to_string(i + 1);
    SceneObject* holder =
        ui_build::Rect(w, name + "Item", content, Place::At({0.5f, 1}, {0, -200 - 420.0f * i}, {kCardWidth, 390}));
    SceneObject* card = Card(w, name, holder, Place::Stretch(), "HERO OUTFIT", ui_build::kRed);
    auto* icon = Icon(w, name + "Picture", card, Place::At({0, 0.5f}, {165, -28}, {290, 290}), "");
    // The platform is a bare stage object; the card's image follows its angle by changing
    // pictures.
    SceneObject* platform = w.CreateObject(name + "Platform", b.stage);
    rotator->SetRotatingObject(*platform);
    // The lift factor is 0, so a hero turns but does not bob.
    Follow(*icon, *platform, 0);
    icon->SetRaycastTarget(true);  // a drag over the hero turns him
    icon->gameObject().AddComponent<ShopRotatorDragArea>()->rotator = rotator;
    auto* header = Label(w, name + "Header", card, Place::At({0.5f, 1}, {-10, -120}, {440, 70}), "", 56, ui_build::kGold);
    header->SetWordWrap(false);  // long outfit names shrink to one line
    header->SetEnableAutoSizing(true);
    header->SetFontSizeMin(28);
    header->SetFontSizeMax(56);
    // The stat lines fold out of the STATS button, one after another.
    auto* statsButton = ui_build::Button(w, name + "StatsButton", card, Place::At({0.5f, 1}, {-10, -182}, {300, 60}),
                                         "STATS", ui_build::kBlue);
    statsButton->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(36);
    std::vector<engine::Handle<engine::ui::Text>> stats;
    std::vector<engine::Handle<SceneObject>> rows;
    for (int s = 0; s < 4; ++s) {
      // The rows are centred 232, 274, 316 and 358 below the card's top. The last one ends at 379,
      // just inside the card's height of 390, so a fifth row would not fit.
      SceneObject* row = ui_build::Rect(w, name + "StatRow" + std::to_string(s), card,
                                        Place::At({0.5f, 1}, {-10, -232 - 42.0f * s}, {440, 42}));
      stats.emplace_back(Label(w, name + "Stat" + std::to_string(s), row, Place::Stretch(), "", 34, Color::White()));
      rows.emplace_back(row);
    }
    statsButton->transform().SetAsLastSibling();  // the folded lines sit under it
    // Its list is in place before it wakes: waking gathers the lines onto the button.
    auto* menu = w.Build([&] {
      auto* m = statsButton->gameObject().AddComponent<DropDownMenuButton>();
      m->dropTime = 0.2f;
      m->dropDownItemList = rows;
      return m;
    });
    // The click holds a handle to the menu, so a press after the menu is gone has no effect.
    engine::Handle<DropDownMenuButton> mh(menu);
    statsButton->onClick.Add([mh] {
      if (auto* m = mh.get()) m->DropItemOnClick();
    });
    auto* item = ItemButton<ShopCharacterButtonIAP>(w, name + "Button", card, Place::At({1, 0}, {-125, 75}, {210, 110}), card);
    // Made after the OWNED cover, so the WORN badge is drawn above it.
    auto* overlay = Plate(w, name + "Worn", card, Place::At({1, 1}, {-120, -40}, {200, 60}), ui_build::kGold);
    Label(w, name + "WornText", &overlay->gameObject(), Place::Stretch(), "WORN", 40, {0.2f, 0.14f, 0, 1});
    overlay->gameObject().SetActive(false);
    item->purchasedButtonOverlay = &overlay->gameObject();
    item->characterIcon = icon;
    item->characterHeaderText = header;
    item->characterStatTexts = stats;
    // The outfit is matched by its level and not by its place in the list. If no config has that
    // level, clothesConfig keeps its default.
    for (const ClothesConfig& c : clothes)
      if (c.clothLevel == levels[static_cast<std::size_t>(i)]) item->clothesConfig = &c;
    // The id list may be shorter than the card list; cards past its end keep their default id.
    if (iap && static_cast<std::size_t>(i) < iap->characterItemIds.size())
      item->characterItemId = iap->characterItemIds[static_cast<std::size_t>(i)];
    b.tabs[2]->tabIAPItems.emplace_back(item);
    holder->AddComponent<HubRelatedItem>()->isRunnerOnlyItem = true;
    // The stat lines start folded. This waits until the menu is awake and has its list, because it
    // acts on the menu's items.
    menu->SetItemsActive(false);
  }
}

// One row of the table that drives the bundle page: which button class to add, the words on the
// card, and the sword and outfit to show. The sword is an empty string when there is none, never
// null, because BundlePage reads its first character.
struct BundleLook {
  BundleMember member;
  const char* title;
  const char* contents;
  const char* sword;  // the blacksmith's sword it unlocks
  int outfit;         // the outfit level it gives, -1 none
  bool hubItem;       // seen once the hub was entered
};

// In the order the bundle page lists them: ads-off first, then the runner's, then the hub's.
constexpr std::array<BundleLook, 15> kBundles = {{
    {BundleMember::B9, "NO ADS", "NO MORE ADS, FOREVER", "", -1, false},
    {BundleMember::B10, "NO ADS + TICKETS", "NO ADS  +  TICKETS", "", -1, false},
    {BundleMember::B8, "DOUBLE SWORD", "TWO SWORDS ON EVERY RUN", "", -1, false},
    {BundleMember::B3, "RUNNER BEST SELLER", "MONEY  +  TICKETS", "", -1, false},
    {BundleMember::B6, "HERO PACK", "NO ADS  +  SAMURAI OUTFIT", "", 4, false},
    {BundleMember::B6_1, "HERO PACK", "SAMURAI OUTFIT", "", 4, false},
    {BundleMember::B1, "PREMIUM PACK", "NO ADS  +  KNIGHT SWORD  +  LEGEND OUTFIT", "Knight Sword", 7, true},
    {BundleMember::B1_1, "PREMIUM PACK", "KNIGHT SWORD  +  LEGEND OUTFIT", "Knight Sword", 7, true},
    {BundleMember::B2, "STARTER PACK", "NO ADS  +  IRON SWORD", "Iron Sword", -1, true},
    {BundleMember::B2_1, "STARTER PACK", "IRON SWORD", "Iron Sword", -1, true},
    {BundleMember::B4, "IDLE BEST SELLER", "COINS  +  TICKETS", "", -1, true},
    {BundleMember::B5, "LIMITED HERO PACK", "NO ADS  +  WARLORD OUTFIT", "", 6, true},
    {BundleMember::B5_1, "LIMITED HERO PACK", "WARLORD OUTFIT", "", 6, true},
    {BundleMember::B7, "SWORD PACK", "NO ADS  +  DRAGON SLAYER", "Dragon Slayer", -1, true},
    {BundleMember::B7_1, "SWORD PACK", "DRAGON SLAYER", "Dragon Slayer", -1, true},
}};

// Turns the table's enum value into a component class, which a template argument needs at compile
// time. The switch has no default, so a compiler that checks enum switches can point out a member
// added without a case.
ShopBundleItemButton* AddBundleButton(SceneObject& obj, BundleMember m) {
  switch (m) {
    case BundleMember::B1: return obj.AddComponent<ShopBundleItemButton_1>();
    case BundleMember::B1_1: return obj.AddComponent<ShopBundleItemButton_1_1>();
    case BundleMember::B2: return obj.AddComponent<ShopBundleItemButton_2>();
    case BundleMember::B2_1: return obj.AddComponent<ShopBundleItemButton_2_1>();
    case BundleMember::B3: return obj.AddComponent<ShopBundleItemButton_3>();
    case BundleMember::B4: return obj.AddComponent<ShopBundleItemButton_4>();
    case BundleMember::B5: return obj.AddComponent<ShopBundleItemButton_5>();
    case BundleMember::B5_1: return obj.AddComponent<ShopBundleItemButton_5_1>();
    case BundleMember::B6: return obj.AddComponent<ShopBundleItemButton_6>();
    case BundleMember::B6_1: return obj.AddComponent<ShopBundleItemButton_6_1>();
    case BundleMember::B7: return obj.AddComponent<ShopBundleItemButton_7>();
    case BundleMember::B7_1: return obj.AddComponent<ShopBundleItemButton_7_1>();
    case BundleMember::B8: return obj.AddComponent<ShopBundleItemButton_8>();
    case BundleMember::B9: return obj.AddComponent<ShopBundleItemButton_9>();
    case BundleMember::B10: return obj.AddComponent<ShopBundleItemButton_10>();
  }
  // Reached only by a value outside the listed members; it gives the caller a valid button instead
  // of a null pointer.
  return obj.AddComponent<ShopBundleItemButton_9>();
}

// Builds one card for each table row, in table order, and gives the view the content rectangle
// under two roles.
void BundlePage(World& w, Built& b, ShopPanelView* view) {
  SceneObject* page = nullptr;
  // Fifteen items 360 high with 24 between them: 15 * 384 makes 5760. A change to the number of
  // table rows has to be carried over here.
  SceneObject* content = Page(w, "BundlePage", b.panel, 15 * 384, page);
  b.tabs[0]->scrollRect = page;
  b.tabs[0]->scrollPage = content;
  view->bundleVerticalLayoutGroup = &engine::ui::RequireRectTransform(*content);
  view->bundleTabScrollRect = &engine::ui::RequireRectTransform(*content);
  const auto& clothes = AssetLibrary::Shipped().LoadList<ClothesConfig>(GameAssets::Clothes);
  for (const BundleLook& look : kBundles) {
    const IAPItemType type = ShopBundleItemButton::TypeOf(look.member);
    const std::string name = IAPItemTypeName(type);
    // The items start at the same place at the top, so this position does not stack them; the view
    // holds the content as its bundleVerticalLayoutGroup.
    SceneObject* item = ui_build::Rect(w, name + "Item", content, Place::At({0.5f, 1}, {0, -180}, {kCardWidth, 360}));
    // Three levels are nested here: the item, which is switched on and off as a whole, the holder,
    // and the card that is drawn.
    SceneObject* holder = ui_build::Rect(w, name + "Holder", item, Place::Stretch());
    SceneObject* card = Card(w, name + "Card", holder, Place::Stretch(), look.title, ui_build::kOrange);
    Label(w, name + "Contents", card, Place::At({0.5f, 1}, {0, -125}, {900, 60}), look.contents, 40, Color::White());
    // The amounts it credits, each beside its currency's icon.
    engine::ui::Text* coins = nullptr;
    engine::ui::Text* tickets = nullptr;
    // Each amount takes the current height and moves it down by 80. A bundle with money and
    // tickets puts the money at 165 and the tickets at 85; one with tickets alone puts them at
    // 165.
    float row = 165;
    auto amount = [&](const char* what, const char* sprite) {
      SceneObject* group = ui_build::Rect(w, name + what, card, Place::At({0, 0}, {230, row}, {400, 76}));
      Icon(w, name + what + "Icon", group, Place::At({0, 0.5f}, {40, 0}, {66, 66}), sprite);
      row -= 80;
      return Label(w, name + what + "Amount", group, {{0, 0}, {1, 1}, {45, 0}, {-90, 0}}, "", 54, ui_build::kGold,
                   TextAnchor::MiddleLeft);
    };
    if (ShopBundleItemButton::CreditsCoins(look.member)) coins = amount("Coin", "CoinIcon");
    // Coins and money share one label pointer and later one field, coinAmountText, so a member is
    // expected to credit only one of the two.
    if (ShopBundleItemButton::CreditsMoney(look.member)) coins = amount("Money", "DollarIcon");
    if (ShopBundleItemButton::CreditsTickets(look.member)) tickets = amount("SkipIt", "SkipItIcon");
    auto* button = AddBundleButton(
        ui_build::Button(w, name + "Button", card, Place::At({1, 0}, {-170, 90}, {280, 120}), "", ui_build::kGreen)->gameObject(),
        look.member);
    // Read straight from the new button, whose only text at this point is its empty label.
    button->priceText = button->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    button->trToPunch = card;
    auto* cover = Plate(w, name + "ButtonCover", card, Place::Stretch(), kCover);
    Label(w, name + "ButtonCoverText", &cover->gameObject(), Place::Stretch(), "OWNED", 64, ui_build::kGold);
    cover->gameObject().SetActive(false);
    button->purchasedButtonCover = &cover->gameObject();
    // The button gets the outermost object, so hiding the bundle takes the whole card with it.
    button->bundleObject = item;
    button->arenaSwordId = look.sword;
    // An empty sword id skips the picture. Otherwise the floating sword comes after the cover in
    // the card and is drawn above it.
    if (*look.sword) button->arenaSwordImg = FloatingSword(w, b, name, card, Place::At({0, 0}, {545, 100}, {190, 190}));
    // A level of -1 means no outfit, and charToPurchase is then left alone.
    if (look.outfit >= 0)
      for (const ClothesConfig& c : clothes)
        if (c.clothLevel == look.outfit) button->charToPurchase = &c;
    // Amount labels only for what the member credits (its defaults tell).
    button->coinAmountText = coins;
    button->skipItAmountText = tickets;
    b.tabs[0]->tabIAPItems.emplace_back(button);
    // The variant is recognised by the text of its type name, so changing that ending in
    // IAPItemTypeName would break both uses below.
    const bool variant = name.find("_WithoutNoAds") != std::string::npos;
    if (variant) item->SetActive(false);  // the variant rule shows it once ads are off
    // The runner's bundles (the hero pack's variant included) do not wait for the first hub entry.
    if (look.hubItem) item->AddComponent<HubRelatedItem>()->isWithoutNoAdsItem = variant;
  }
}

// A loading spinner: a ring turning on unscaled time while the store is not ready.
void Spinner(World& w, const std::string& name, SceneObject* parent, engine::Handle<engine::SceneObject>& out) {
  // Both shapes are round, and the dot at the rim is what makes the turning visible.
  auto* ring = Plate(w, name, parent, Place::At({1, 1}, {-20, -20}, {56, 56}), Color::White());
  ring->SetSprite("UiCircle");
  auto* dot = Plate(w, name + "Dot", &ring->gameObject(), Place::At({0.5f, 1}, {0, -8}, {16, 16}), ui_build::kBlue);
  dot->SetSprite("UiCircle");
  // A turn of -360 ends where it began, so the mode that allows full turns is needed for any
  // motion to show. The link ends the endless loop together with the ring.
  engine::tween::DOLocalRotate(ring->transform(), {0, 0, -360}, 1, engine::tween::RotateMode::FastBeyond360)
      .SetLoops(-1)
      .SetEase(engine::tween::Ease::Linear)
      .SetUpdate(true)
      .SetLink(&ring->gameObject());
  out = &ring->gameObject();
}

}  // namespace

// Builds the whole shop and connects its entry buttons. It needs a shop, an iap manager and a
// ViewManager in the scene; the hub may be absent and is only passed on.
void InstallShop(GamePart& scene, ShopManager* shop, TarnwickIAPManager* iap) {
  World& world = scene.world;
  ViewManager* views = scene.Get<ViewManager>();
  SceneObject* monetisation = &shop->gameObject();
  monetisation->AddComponent<TarnwickIAPHelper>();
  auto* flight = monetisation->AddComponent<ShopCurrencyAnimationHandler>();

  auto* canvas = ui_build::Canvas(world, "ShopCanvas", 40);
  auto* panelImage = ui_build::Image(world, "ShopPanel", &canvas->gameObject(), Place::Stretch(), kBackdrop);
  auto* panel = ui_build::AddView<ShopPanelView>(views, &panelImage->gameObject());
  // The display stage is created outside the canvas, since its objects are only measured and not
  // drawn.
  Built b{shop, &panelImage->gameObject(), world.CreateObject("ShopDisplayStage")};
  HubManager* hub = scene.Get<HubManager>();
  panel->hubManager = hub;
  shop->hubManager = hub;
  shop->shopPanelView = panel;
  shop->shopContainer = b.panel;

  Plate(world, "ShopHeader", b.panel, {{0, 1}, {1, 1}, {0, -110}, {0, 220}, {0.5f, 0.5f}}, {0.10f, 0.12f, 0.22f, 1});
  Label(world, "ShopTitle", b.panel, Place::At({0.5f, 1}, {0, -110}, {600, 130}), "SHOP", 110, ui_build::kGold);
  auto* close = ui_build::Button(world, "ShopCloseButton", b.panel, Place::At({1, 1}, {-95, -110}, {130, 130}), "X",
                                 ui_build::kRed);
  // Shared by the close button here and the entry button further down.
  engine::Handle<ShopManager> sh(shop);
  close->onClick.Add([sh] {
    if (auto* s = sh.get()) s->HideShopContainer();
  });
  Counters(world, b);
  // The tabs must come before the pages, because each page builder writes its scroll objects and
  // items into b.tabs.
  Tabs(world, b);
  BundlePage(world, b, panel);
  SkipItPage(world, b);
  CharacterPage(world, b, iap);
  MoneyPage(world, b);
  // Starts at 1, so the bundle page stays visible under the tab that is selected from the start.
  for (std::size_t i = 1; i < b.tabs.size(); ++i)
    if (auto* page = b.tabs[i]->scrollRect.get()) page->SetActive(false);
  // Last child: the flying icons pass over every card.
  flight->flightLayer = ui_build::Rect(world, "ShopFlightLayer", b.panel, Place::Stretch());
  // The shop starts closed, with its contents already built.
  b.panel->SetActive(false);

  // The entry buttons: not pressable (spinner turning) until the store is ready.
  ShopButtonView* entry = views->GetView<ShopButtonView>();
  std::vector<engine::Handle<engine::ui::Button>> hubButtons;
  // The search takes in inactive objects too, so a button on a hidden hub canvas is wired as well.
  for (HubShopButton* hubShop : world.FindObjectsOfType<HubShopButton>(true)) {
    hubShop->AssignViewManager(views);
    auto* button = hubShop->GetComponent<engine::ui::Button>();
    // A shop button without a Button component is passed over completely: no spinner, and no
    // opening when the hub shop is due.
    if (!button) continue;
    button->SetInteractable(false);
    engine::Handle<engine::SceneObject> spinner;
    Spinner(world, "HubShopButtonSpinner", &hubShop->gameObject(), spinner);
    engine::Handle<engine::SceneObject> keep = spinner;
    engine::Handle<engine::ui::Button> hb(button);
    // The signal works both ways. True makes the button pressable and hides the spinner; false
    // blocks the button and shows the spinner again.
    iap->onStoreReady.Add([hb, keep](bool ok) {
      if (auto* bt = hb.get()) bt->SetInteractable(ok);
      if (auto* s = keep.get()) s->SetActive(!ok);
    });
    engine::Handle<HubShopButton> hs(hubShop);
    // Another part can ask for the hub shop through this event, without a press on the button.
    shop->onHubShopDue.Add([hs] {
      if (auto* s = hs.get()) s->OpenShopView();
    });
  }
  if (entry) {
    auto* button = entry->GetComponent<engine::ui::Button>();
    // The view gets its button and its spinner before SetButtonInteractable is first called on it.
    entry->shopButton = button;
    Spinner(world, "ShopButtonSpinner", &entry->gameObject(), entry->shopLoadingSpinner);
    entry->SetButtonInteractable(false);
    if (button) button->onClick.Add([sh] {
        if (auto* s = sh.get()) s->ShowShopContainer();
      });
    engine::Handle<ShopButtonView> eh(entry);
    iap->onStoreReady.Add([eh](bool ok) {
      if (auto* e = eh.get()) e->SetButtonInteractable(ok);
    });
  }
}

// ---- the bundle offer pop-ups and the hub's side offers ----

namespace {

// The parts of a new pop-up that its builder still needs: the full-screen root, the card to put
// the offer on, and the component that runs it.
struct PopupShell {
  SceneObject* root = nullptr;
  SceneObject* card = nullptr;
  BundleOfferPopup* popup = nullptr;
};

// Builds the frame common to the offers: a dark background, a card with a ribbon and title, and
// the refusal button. V is the view class, which AddView registers, and the view is also collected
// in all so that the installer can sort it later.
template <class V>
PopupShell Popup(World& w, ViewManager* views, SceneObject* parent, const std::string& stem, const std::string& title,
                 std::vector<engine::Handle<BundleOfferView>>& all) {
  PopupShell s;
  s.root = ui_build::Rect(w, stem + "View", parent, Place::Stretch());
  auto* view = ui_build::AddView<V>(views, s.root);
  auto* bg = ui_build::Image(w, stem + "Background", s.root, Place::Stretch(), {0.02f, 0.03f, 0.06f, 0.8f});
  auto* cardImage = Plate(w, stem + "Card", s.root, Place::At({0.5f, 0.5f}, {0, 60}, {900, 1000}), kCard);
  s.card = &cardImage->gameObject();
  Frame(w, stem + "CardEdge", s.card, ui_build::kGold, 6);
  Plate(w, stem + "Ribbon", s.card, {{0, 1}, {1, 1}, {0, -70}, {-12, 130}, {0.5f, 0.5f}}, ui_build::kOrange);
  Label(w, stem + "Title", s.card, {{0, 1}, {1, 1}, {0, -70}, {-60, 120}, {0.5f, 0.5f}}, title, 64);
  s.popup = s.root->AddComponent<BundleOfferPopup>();
  s.popup->backgroundImage = bg;
  // Keeps the colour the background was built with, including its alpha of 0.8, so the pop-up
  // still knows it if the image's colour changes.
  s.popup->bgInitColor = bg->color();
  s.popup->content = s.card;
  // The card ends 440 below the middle and this button starts at 505, so it sits under the card,
  // on the root. Hiding the card's content would not hide it.
  auto* refusal = ui_build::Button(w, stem + "NoThanksButton", s.root, Place::At({0.5f, 0.5f}, {0, -560}, {420, 110}),
                                   "NO THANKS", {0.35f, 0.37f, 0.45f, 1});
  engine::Handle<BundleOfferPopup> p(s.popup);
  refusal->onClick.Add([p] {
    if (auto* popup = p.get()) popup->NoThanksButtonClicked();
  });
  all.emplace_back(view);
  // A pop-up starts hidden, and the offer content is added to it while it is inactive.
  s.root->SetActive(false);
  return s;
}

// An item of a pop-up: its description and its price button, on a holder (the variant).
template <class B>
B* OfferItem(World& w, SceneObject* holder, const std::string& name, const std::string& contents) {
  Label(w, name + "Contents", holder, Place::At({0.5f, 0.5f}, {0, 150}, {820, 200}), contents, 50, Color::White());
  // Unlike ItemButton, this makes no OWNED cover and sets no object to punch.
  auto* button = ui_build::Button(w, name, holder, Place::At({0.5f, 0.5f}, {0, -200}, {420, 140}), "", ui_build::kGreen);
  auto* item = button->gameObject().template AddComponent<B>();
  item->priceText = button->gameObject().GetComponentInChildren<engine::ui::Text>(true);
  item->isOfferButton = true;
  return item;
}

// Returns the button and hands the holder back through the last parameter, so the caller can
// switch text and button together.
template <class B>
B* Variant(World& w, SceneObject* card, const std::string& name, const std::string& contents, SceneObject*& holder) {
  holder = ui_build::Rect(w, name + "Holder", card, Place::Stretch());
  return OfferItem<B>(w, holder, name, contents);
}

// Builds one pop-up with two versions of an offer, with and without the ads-off part. Both fill
// the same card, so only one may be active at a time. For number 1 the buttons are
// "Bundle1OfferButton" and "Bundle1_WithoutNoAdsOfferButton". An empty sword and an outfit of -1
// mean that the offer has none.
template <class View, class WithAds, class WithoutAds>
void TwinPopup(World& w, ViewManager* views, SceneObject* parent, const std::string& stem, const std::string& title,
               const std::string& contents, const std::string& contentsWithout, int number,
               std::vector<engine::Handle<BundleOfferView>>& all, const char* sword, int outfit) {
  PopupShell s = Popup<View>(w, views, parent, stem, title, all);
  SceneObject* with = nullptr;
  SceneObject* without = nullptr;
  auto* a = Variant<WithAds>(w, s.card, "Bundle" + std::to_string(number) + "OfferButton", contents, with);
  auto* b = Variant<WithoutAds>(w, s.card, "Bundle" + std::to_string(number) + "_WithoutNoAdsOfferButton",
                                contentsWithout, without);
  const auto& clothes = AssetLibrary::Shipped().LoadList<ClothesConfig>(GameAssets::Clothes);
  // The casts give the list one element type, since the two buttons are different classes. Both
  // versions show the same sword and outfit.
  for (ShopBundleItemButton* item : {static_cast<ShopBundleItemButton*>(a), static_cast<ShopBundleItemButton*>(b)}) {
    item->arenaSwordId = sword;
    if (*sword)
      item->arenaSwordImg = Icon(w, item->gameObject().name() + "SwordPicture", item->gameObject().parent(),
                                 Place::At({0.5f, 0.5f}, {0, -35}, {190, 190}), "");
    for (const ClothesConfig& c : clothes)
      if (c.clothLevel == outfit) item->charToPurchase = &c;
  }
  // The version with ads-off is the one shown at first; the pop-up gets both holders so that it
  // can swap them.
  without->SetActive(false);
  s.popup->isWithNoAdsItem = true;
  s.popup->withNoAdsItem = with;
  s.popup->withoutNoAdsItem = without;
}

// Builds a pop-up with a single version of its offer and returns its component, so the caller can
// set further options on it.
template <class View, class Button>
BundleOfferPopup* SinglePopup(World& w, ViewManager* views, SceneObject* parent, const std::string& stem,
                              const std::string& title, const std::string& contents, const std::string& buttonName,
                              std::vector<engine::Handle<BundleOfferView>>& all) {
  PopupShell s = Popup<View>(w, views, parent, stem, title, all);
  SceneObject* holder = ui_build::Rect(w, buttonName + "Holder", s.card, Place::Stretch());
  Button* item = OfferItem<Button>(w, holder, buttonName, contents);
  // Checked at compile time, because only classes based on OfferBundleButton have a kind and the
  // part fields used below.
  if constexpr (std::is_base_of_v<OfferBundleButton, Button>) {
    // The starter packs' parts: ads-off and the tickets each shown only while they still give something.
    if (item->kind == OfferBundleKind::Starter3 || item->kind == OfferBundleKind::StarterWithoutNoAds ||
        item->kind == OfferBundleKind::Pack4) {
      // Pack4 gets the money and ticket parts but no ads-off line.
      if (item->kind != OfferBundleKind::Pack4)
        item->noAdsItem = &Label(w, buttonName + "NoAdsPart", holder, Place::At({0.5f, 0.5f}, {0, 250}, {700, 80}),
                                 "NO ADS", 64, ui_build::kGold)->gameObject();
      // The parts stand at 250, 140 and 30 above the middle, and the price button at 200 below it,
      // so they do not overlap.
      SceneObject* money = ui_build::Rect(w, buttonName + "MoneyPart", holder, Place::At({0.5f, 0.5f}, {0, 140}, {500, 90}));
      Icon(w, buttonName + "MoneyIcon", money, Place::At({0, 0.5f}, {45, 0}, {80, 80}), "DollarIcon");
      item->moneyAmountText = Label(w, buttonName + "MoneyAmount", money, {{0, 0}, {1, 1}, {50, 0}, {-100, 0}}, "", 60,
                                    ui_build::kGold);
      SceneObject* tickets = ui_build::Rect(w, buttonName + "SkipItPart", holder, Place::At({0.5f, 0.5f}, {0, 30}, {500, 90}));
      Icon(w, buttonName + "SkipItIcon", tickets, Place::At({0, 0.5f}, {45, 0}, {80, 80}), "SkipItIcon");
      item->skipItAmountText = Label(w, buttonName + "SkipItAmount", tickets, {{0, 0}, {1, 1}, {50, 0}, {-100, 0}}, "", 60,
                                     ui_build::kGold);
      // The whole ticket group is handed over, so its icon and amount disappear together.
      item->skipItItem = tickets;
    }
  }
  return s.popup;
}

// Builds the pop-up with the three ticket packs. It is used twice with different view classes,
// once on the runner's canvas and once on the arena's.
template <class View>
BundleOfferPopup* TicketPopup(World& w, ViewManager* views, SceneObject* parent, const std::string& stem,
                              std::vector<engine::Handle<BundleOfferView>>& all) {
  PopupShell s = Popup<View>(w, views, parent, stem, "OUT OF TICKETS", all);
  for (int i = 0; i < 3; ++i) {
    const auto type = static_cast<IAPItemType>(static_cast<int>(IAPItemType::SkipItPack1) + i);
    // The stem comes first, so the buttons of the two ticket pop-ups have different names although
    // they sell the same packs.
    const std::string name = stem + IAPItemTypeName(type) + "Button";
    SceneObject* row =
        &Plate(w, name + "Row", s.card, Place::At({0.5f, 1}, {0, -260 - 230.0f * i}, {800, 200}), kTabIdle)->gameObject();
    Icon(w, name + "Picture", row, Place::At({0, 0.5f}, {90, 0}, {110, 110}), "SkipItIcon");
    auto* amount = Label(w, name + "Amount", row, Place::At({0.5f, 0.5f}, {-60, 0}, {300, 100}), "x0", 72, ui_build::kGold);
    auto* button = ui_build::Button(w, name, row, Place::At({1, 0.5f}, {-150, 0}, {250, 120}), "", ui_build::kGreen);
    auto* item = button->gameObject().AddComponent<ShopSkipItButtonIAP>();
    item->priceText = button->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    item->iapItemType = type;
    item->amountText = amount;
    item->isOfferButton = true;
  }
  return s.popup;
}

}  // namespace

// Builds the ten bundle pop-ups and the two ticket pop-ups, then hands them to the offer manager.
// RunnerUICanvasView must already be registered, because eleven of them are its children.
void InstallBundleOfferPopups(GamePart& scene, ShopManager* shop, OfferManager* offers) {
  World& w = scene.world;
  ViewManager* views = scene.Get<ViewManager>();
  SceneObject* runner = &views->GetView<RunnerUICanvasView>()->gameObject();
  std::vector<engine::Handle<BundleOfferView>> all;
  TwinPopup<BundleOneOfferView, ShopBundleItemButton_1, ShopBundleItemButton_1_1>(
      w, views, runner, "BundleOneOffer", "PREMIUM PACK", "NO ADS\nKNIGHT SWORD + LEGEND OUTFIT\nCOINS + TICKETS",
      "KNIGHT SWORD + LEGEND OUTFIT\nCOINS + TICKETS", 1, all, "Knight Sword", 7);
  TwinPopup<BundleTwoOfferView, ShopBundleItemButton_2, ShopBundleItemButton_2_1>(
      w, views, runner, "BundleTwoOffer", "STARTER PACK", "NO ADS\nIRON SWORD\nMONEY + TICKETS",
      "IRON SWORD\nMONEY + TICKETS", 2, all, "Iron Sword", -1);
  SinglePopup<BundleThreeOfferView, OfferBundleItemButton_3>(w, views, runner, "BundleThreeOffer", "RUNNER BEST SELLER",
                                                              "", "Bundle3OfferButton", all);
  SinglePopup<BundleFourOfferView, OfferBundleItemButton_4>(w, views, runner, "BundleFourOffer", "IDLE BEST SELLER",
                                                             "", "Bundle4OfferButton", all);
  // Going by the texts, this offer differs from the page's fifth bundle, which lists the warlord
  // outfit. The numbers of the pop-ups and of the page do not stand for the same contents
  // throughout.
  SinglePopup<BundleFiveOfferView, OfferBundleItemButton_5>(w, views, runner, "BundleFiveOffer", "LIMITED OFFER",
                                                             "NO ADS\nDOUBLE SWORD", "Bundle5OfferButton", all);
  TwinPopup<BundleSixOfferView, ShopBundleItemButton_6, ShopBundleItemButton_6_1>(
      w, views, runner, "BundleSixOffer", "HERO PACK", "NO ADS\nSAMURAI OUTFIT\nTICKETS", "SAMURAI OUTFIT\nTICKETS", 6,
      all, "", 4);
  TwinPopup<BundleSevenOfferView, ShopBundleItemButton_7, ShopBundleItemButton_7_1>(
      w, views, runner, "BundleSevenOffer", "SWORD PACK", "NO ADS\nDRAGON SLAYER\nTICKETS", "DRAGON SLAYER\nTICKETS", 7,
      all, "Dragon Slayer", -1);
  SinglePopup<BundleEightOfferView, OfferBundleItemButton_8>(w, views, runner, "BundleEightOffer", "DOUBLE SWORD",
                                                              "TWO SWORDS ON EVERY RUN", "Bundle8OfferButton", all);
  SinglePopup<BundleNineOfferView, OfferBundleItemButton_9>(w, views, runner, "BundleNineOffer", "NO ADS",
                                                             "NO MORE ADS, FOREVER", "Bundle9OfferButton", all)
      ->smashesOtherViews = true;
  SinglePopup<BundleTenOfferView, OfferBundleItemButton_10>(w, views, runner, "BundleTenOffer", "NO ADS + TICKETS",
                                                             "NO MORE ADS\n+ TICKETS", "Bundle10OfferButton", all)
      ->smashesOtherViews = true;
  TicketPopup<BundleTicketOfferView>(w, views, runner, "TicketOffer", all);
  // The arena hides the runner's canvas: its ticket pop-up has a canvas of its own.
  auto* arenaCanvas = ui_build::Canvas(w, "ArenaOfferCanvas", 45);
  TicketPopup<BundleTicketOfferViewArena>(w, views, &arenaCanvas->gameObject(), "ArenaTicketOffer", all);
  // Without an offer manager the pop-ups exist but are not handed out, and the reload at the end
  // is skipped as well.
  if (!offers) return;
  for (const auto& v : all) {
    BundleOfferView* view = v.get();
    // The arena class is tested before the other ticket class, so the sorting holds even if one
    // derives from the other. The ten remaining views enter the list in the order they were built.
    if (dynamic_cast<BundleTicketOfferViewArena*>(view)) offers->arenaTicketOffer = view;
    else if (dynamic_cast<BundleTicketOfferView*>(view)) offers->runnerTicketOffer = view;
    else offers->allBundleOfferViews.emplace_back(view);
  }
  // The bundle page learns of the pop-ups' shop buttons at its next load.
  if (shop) shop->LoadAllShopItemStatesOnTabElements();
}

// Builds the hub's side buttons and keeps them up to date. Without the side view or the hub it
// does nothing; without iap it still builds them but does not hear of purchases.
void InstallHubSideOffers(GamePart& scene, TarnwickIAPManager* iap) {
  World& w = scene.world;
  ViewManager* views = scene.Get<ViewManager>();
  auto* side = views->GetView<HubSideButtonsView>();
  HubManager* hub = scene.Get<HubManager>();
  if (!side || !hub) return;
  // One group under the shop button; each button reopens a bundle seen before.
  SceneObject* group = ui_build::Rect(w, "HubSideOffers", &side->gameObject(), Place::At({0.5f, 1}, {0, -300}, {220, 260}));
  // The settings of one side button. The second type is the other version of the same bundle, or
  // the same type again where there is no other version.
  struct SideOffer {
    const char* name;
    const char* label;
    IAPItemType type, second;
    bool consumable, ignoreNoAds, includesNoAds;
  };
  const std::array<SideOffer, 3> offers = {{
      {"HubSideOfferPremium", "PREMIUM", IAPItemType::Bundle1, IAPItemType::Bundle1_WithoutNoAds, false, false, true},
      {"HubSideOfferPremiumNoAds", "PREMIUM", IAPItemType::Bundle1_WithoutNoAds, IAPItemType::Bundle1, false, false,
       false},
      {"HubSideOfferIdle", "BEST SELLER", IAPItemType::Bundle4, IAPItemType::Bundle4, true, true, false},
  }};
  auto* handler = group->AddComponent<HubSideOfferButtonsHandler>();
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const SideOffer& o = offers[i];
    SceneObject* holder = ui_build::Rect(w, std::string(o.name) + "Holder", group,
                                         Place::At({0.5f, 1}, {0, -60 - 130.0f * static_cast<float>(i % 2)}, {220, 120}));
    ui_build::Button(w, std::string(o.name) + "Button", holder, Place::Stretch(), o.label, ui_build::kGold);
    // The component sits on the holder, the parent of the visible button, and gets its whole
    // configuration before the handler collects it.
    auto* b = holder->AddComponent<HubSideOfferButton>();
    b->iapItemType = o.type;
    b->secondCheckIapItemType = o.second;
    b->isConsumable = o.consumable;
    b->ignoreNoAdsChecks = o.ignoreNoAds;
    b->isIncludeNoAds = o.includesNoAds;
  }
  // Must follow the loop, since buttons added later would not be gathered.
  handler->Collect();
  engine::Handle<HubSideOfferButtonsHandler> h(handler);
  // The same refresh runs when the hub has loaded, when an item was taken and when the hub canvas
  // is enabled again.
  handler->Listen(hub->onHubLoaded, [h] {
    if (auto* x = h.get()) x->LoadAllHubSideButtonsState();
  });
  if (iap)
    handler->Listen(iap->onItemTaken, [h](IAPItemType) {
      if (auto* x = h.get()) x->LoadAllHubSideButtonsState();
    });
  if (auto* canvasView = views->GetView<HubCanvasPointerView>())
    handler->Listen(canvasView->onEnabled, [h] {
      if (auto* x = h.get()) x->LoadAllHubSideButtonsState();
    });
  // Sets the first state at once, before one of the signals has arrived.
  handler->LoadAllHubSideButtonsState();
}
