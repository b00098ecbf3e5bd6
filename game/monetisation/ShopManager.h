#pragma once
// The shop: its tabs and pages, the three counters at its top (coins, money, tickets), the
// rules that show or hide its items, and its self-opening at two landing points (in the
// runner at the remote landing level, in the hub at the remote count of hub entries; no
// flag remembers an earlier opening: the shop opens every time a call finds its landing
// point).
//
// The shop's root (shopContainer) sits on a canvas of its own above the runner's and the
// hub's, so the same shop serves both: ShowShopContainer opens it from the runner, the hub's
// shop button through OpenShopPanel; HideShopContainer closes it.
#include <string>
#include <vector>

#include "engine/di/Container.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/EnumTable.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"
#include "game/monetisation/IAPButtonBase.h"
#include "game/monetisation/MonetisationHost.h"

class HubManager;
class ShopManager;
class ShopPanelView;

enum class ShopTabType { Bundle = 0, SkipIt = 1, Character = 2, Money = 3 };

template <>
struct EnumTable<ShopTabType> {
  static constexpr std::array<std::string_view, 4> names = {"Bundle", "SkipIt", "Character", "Money"};
};

// One tab: selecting it deselects its sibling tabs, shows only its own page and slides the
// tab 35 units down (0.25 s, OutBack); clicking the selected tab again does nothing.
class ShopTabHandler : public engine::Component {
 public:
  bool isSelected = false;
  ShopTabType tabType = ShopTabType::Bundle;
  std::vector<engine::Handle<IAPButtonBase>> tabIAPItems;
  engine::Handle<engine::SceneObject> scrollRect;  // the tab's page
  engine::Handle<ShopManager> shopManager;
  engine::Vec3 tabInitPosition{0, 0, 0};
  engine::Vec3 tabIsSelectedPosition{0, 0, 0};
  engine::Vec3 scrollPageDefPos{0, 0, 0};
  engine::Handle<engine::SceneObject> scrollPage;  // the page's content
  // The tab's look while selected and not.
  engine::Color selectedColor{0.95f, 0.55f, 0.15f, 1}, idleColor{0.20f, 0.23f, 0.36f, 1};

  void OnTabClick();
  void SetTabOnClick();
  void SetTabItemsEnabled(bool isSelectedTab);
  void TabOnClickAnim(bool selected);
  void ResetScrollPagePosition();

  void Awake() override;
  void OnEnable() override;
};

// Shows or hides one shop item by play scene, by whether the hub was ever entered and by
// whether the item was taken.
class HubRelatedItem : public engine::Component {
 public:
  bool isWithoutNoAdsItem = false;
  bool neverShowOnRunner = false;
  bool isRunnerOnlyItem = false;

  void LoadHubRelatedItemState();
};

class ShopManager : public Singleton<ShopManager>, public engine::di::Injectable, public IShopService {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  engine::Handle<HubManager> hubManager;
  std::vector<engine::Handle<ShopTabHandler>> allTabs;
  engine::Handle<engine::SceneObject> skipItCurrencyIcon, shopCoinCurrencyIcon, shopMoneyCurrencyIcon;
  engine::Handle<engine::ui::Text> shopCoinCurrencyText, shopMoneyCurrencyText, shopSkipItTicketCurrencyText;
  engine::Handle<ShopPanelView> shopPanelView;
  engine::Handle<engine::SceneObject> shopContainer;
  std::vector<engine::Handle<HubRelatedItem>> hubRelatedItems;
  // Raised when the hub's shop is due (the hub's shop button opens the shop).
  engine::Event<> onHubShopDue;

  // Called whenever the game flow sets up the next runner level and when the hub has faded in.
  void AutoShowShop() override;
  void ShowShopContainer();
  void HideShopContainer();
  // The hub's shop button: the shop over the hub.
  void OpenShopPanel() override;
  bool IsShopOpenOnHub() const;
  bool IsShopOpen() const;

  void UpdateShopCurrencyCoin(bool isAnimated);
  void UpdateShopCurrencyDollar(bool isAnimated);
  void UpdateShopCurrencySkipIt(bool isAnimated);
  void LoadAllHubRelatedItemStates();
  void LoadItemStatesOnTabElements(ShopTabType type);
  void LoadBundleItemStates() { LoadItemStatesOnTabElements(ShopTabType::Bundle); }
  void LoadAllShopItemStatesOnTabElements();
  ShopTabHandler* GetTabWithTabType(ShopTabType type) const;
  ShopTabHandler* SelectedTab() const;
  void SetTabItemsStates(ShopTabType type, ShopItemState state);
  void EnableTabWitIndex(int tabIndex);
  void SetBundleTabScrollSize();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void UpdateShopCurrency(bool isAnimated, engine::ui::Text* text, float amount);
  engine::Event<>::Id hubLoaded_ = 0;
};
