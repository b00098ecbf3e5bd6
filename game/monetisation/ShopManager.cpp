/*
 * Coordinates the shop's container, currency counters, tabs and item states. Awake subscribes to
 * the hub's loaded event, Start collects the hub-related items and loads the item states, and
 * later purchases or hub loads refresh those states again. Loading applies the hub rules first and
 * then lets each tab's buttons read their own saved state. The tab handlers manage selection among
 * themselves through their common parent.
 */
#include "game/monetisation/ShopManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/ShopReport.h"
#include "game/ui/TweenHelper.h"

namespace tween = engine::tween;
using CurrencySystem::CurrencyType;
using CurrencySystem::HardCurrencyType;
using CurrencySystem::SoftCurrencyType;

namespace {
// Without a statistics manager the hub counts as never entered, which keeps hub items hidden.
int EnteredHubCount() {
  StatisticsManager* stats = StatisticsManager::Find();
  return stats ? stats->enteredHubCount : 0;
}
}  // namespace

// ---- landing points, opening and closing ----

void ShopManager::AutoShowShop() {
  RemoteConfigData* remote = RemoteConfigData::I();
  if (!remote) return;
  const IAPConfig& config = remote->IAPConfig.value;
  const PlaySceneType scene = IMonetisationHost::Or(host).CurrentPlaySceneType();
  // The level counter is one behind the configured level: a landing level of 3 opens the shop when
  // the counter reads 2.
  if (scene == PlaySceneType::Runner &&
      config.runnerShopLandingLevel == IMonetisationHost::Or(host).LevelCounter() + 1)
    ShowShopContainer();
  // The hub doesn't open the shop directly but signals its listeners. The count must equal the
  // threshold exactly, so a later visit doesn't trigger it again.
  if (scene == PlaySceneType::Hub && onHubShopDue.HasListeners()) {
    StatisticsManager* stats = StatisticsManager::I();
    if (stats && config.arenaShopLandingThreshold == stats->enteredHubCount) onHubShopDue.Invoke();
  }
}

void ShopManager::ShowShopContainer() {
  if (engine::SceneObject* container = shopContainer.get()) container->SetActive(true);
  if (auto* ads = AdIntegration::AdManager::I()) ads->DisableBanner();
  const PlaySceneType scene = IMonetisationHost::Or(host).CurrentPlaySceneType();
  if (Tracker* tracker = Tracker::I())
    tracker->Track("shop_tapped", IMonetisationHost::Or(host).LevelCounter() + 1,
                   {{"play_scene_type", std::string(PlaySceneTypeName(scene))}});
}

void ShopManager::HideShopContainer() {
  if (auto* ads = AdIntegration::AdManager::Find()) ads->OnBrenxoBannerLoaded();
  if (engine::SceneObject* container = shopContainer.get()) container->SetActive(false);
  // Control of the joystick is given back only in the hub scene, and only if a hub manager is
  // assigned.
  if (IMonetisationHost::Or(host).CurrentPlaySceneType() == PlaySceneType::Hub)
    if (HubManager* hub = hubManager.get()) hub->JoystickActiveToggle(true);
}

// Opens the container together with the panel view. Unlike ShowShopContainer it neither touches
// the banner nor tracks an event.
void ShopManager::OpenShopPanel() {
  if (engine::SceneObject* container = shopContainer.get()) container->SetActive(true);
  if (auto* views = ViewManager::I())
    if (auto* panel = views->GetView<ShopPanelView>()) panel->Show();
}

bool ShopManager::IsShopOpenOnHub() const {
  const ShopPanelView* panel = shopPanelView.get();
  return panel && panel->gameObject().activeInHierarchy();
}

// Both parts must be active, because the container can be open while the panel is hidden.
bool ShopManager::IsShopOpen() const {
  const engine::SceneObject* container = shopContainer.get();
  return container && container->activeInHierarchy() && IsShopOpenOnHub();
}

// ---- counters ----

void ShopManager::UpdateShopCurrency(bool isAnimated, engine::ui::Text* text, float amount) {
  // Writes a counter directly or counts it up or down over one second, starting from the number on
  // screen.
  if (!text) return;
  // Fractions are cut off, so 12.9 shows as 12.
  const int target = static_cast<int>(amount);
  if (!isAnimated) {
    text->SetText(std::to_string(target));
    return;
  }
  const std::string shown = text->text();
  int from = 0;
  // Reads the leading digits of the current text. If it doesn't start with a number, from stays 0
  // and the count begins there.
  std::from_chars(shown.data(), shown.data() + shown.size(), from);
  // The text may be destroyed while the animation runs, so the callbacks hold a handle and test it
  // instead of keeping the raw pointer.
  engine::Handle<engine::ui::Text> handle(text);
  tween::Float(static_cast<float>(from), static_cast<float>(target), 1, [handle](float v) {
    if (auto* t = handle.get()) t->SetText(std::to_string(static_cast<int>(std::lround(v))));
  })
      .SetUpdate(false)
      .SetLink(&text->gameObject())
      .OnComplete([handle, target] {
        // Ends on the exact target, whatever value the last step left on screen.
        if (auto* t = handle.get()) t->SetText(std::to_string(target));
      });
}

// Without a currency manager the counter shows 0; the dollar and ticket counters do the same.
void ShopManager::UpdateShopCurrencyCoin(bool isAnimated) {
  auto* c = CurrencySystem::CurrencyManager::Find();
  UpdateShopCurrency(isAnimated, shopCoinCurrencyText.get(),
                     c ? c->GetAmount(CurrencyType::Soft, SoftCurrencyType::Coin) : 0.0f);
}

void ShopManager::UpdateShopCurrencyDollar(bool isAnimated) {
  auto* c = CurrencySystem::CurrencyManager::Find();
  UpdateShopCurrency(isAnimated, shopMoneyCurrencyText.get(),
                     c ? c->GetAmount(CurrencyType::Soft, SoftCurrencyType::Dollar) : 0.0f);
}

void ShopManager::UpdateShopCurrencySkipIt(bool isAnimated) {
  auto* c = CurrencySystem::CurrencyManager::Find();
  UpdateShopCurrency(isAnimated, shopSkipItTicketCurrencyText.get(),
                     c ? c->GetAmount(CurrencyType::Hard, SoftCurrencyType::Null, HardCurrencyType::SkipIt) : 0.0f);
}

// ---- item states ----

void ShopManager::LoadAllHubRelatedItemStates() {
  for (const auto& item : hubRelatedItems)
    if (HubRelatedItem* i = item.get()) i->LoadHubRelatedItemState();
}

void ShopManager::LoadItemStatesOnTabElements(ShopTabType type) {
  // Hub rules go first so that a button's own visibility rule, run by LoadItemState, is applied
  // after them.
  LoadAllHubRelatedItemStates();
  if (ShopTabHandler* tab = GetTabWithTabType(type))
    for (const auto& item : tab->tabIAPItems)
      if (IAPButtonBase* b = item.get()) b->LoadItemState();
}

void ShopManager::LoadAllShopItemStatesOnTabElements() {
  LoadAllHubRelatedItemStates();
  for (const auto& tab : allTabs)
    if (ShopTabHandler* t = tab.get())
      for (const auto& item : t->tabIAPItems)
        if (IAPButtonBase* b = item.get()) b->LoadItemState();
}

ShopTabHandler* ShopManager::GetTabWithTabType(ShopTabType type) const {
  // If several tabs share a type, the last one in the list is returned, whereas SelectedTab
  // returns the first match.
  ShopTabHandler* found = nullptr;
  for (const auto& tab : allTabs)
    if (ShopTabHandler* t = tab.get(); t && t->tabType == type) found = t;
  return found;
}

ShopTabHandler* ShopManager::SelectedTab() const {
  for (const auto& tab : allTabs)
    if (ShopTabHandler* t = tab.get(); t && t->isSelected) return t;
  return nullptr;
}

// Puts the given state on the buttons directly, without consulting what has been purchased.
void ShopManager::SetTabItemsStates(ShopTabType type, ShopItemState state) {
  if (ShopTabHandler* tab = GetTabWithTabType(type))
    for (const auto& item : tab->tabIAPItems)
      if (IAPButtonBase* b = item.get()) b->SetShopItemState(state);
}

// Closes all pages before opening one, so an index out of range leaves none open. The tabs'
// isSelected flags don't change.
void ShopManager::EnableTabWitIndex(int tabIndex) {
  for (const auto& tab : allTabs)
    if (ShopTabHandler* t = tab.get())
      if (auto* page = t->scrollRect.get()) page->SetActive(false);
  if (tabIndex < 0 || tabIndex >= static_cast<int>(allTabs.size())) return;
  if (ShopTabHandler* t = allTabs[static_cast<std::size_t>(tabIndex)].get())
    if (auto* page = t->scrollRect.get()) page->SetActive(true);
}

void ShopManager::SetBundleTabScrollSize() {
  if (ShopPanelView* panel = shopPanelView.get()) panel->SetBundleScrollPageSizeOnItemsUpdated(true);
}

// ---- lifecycle ----

void ShopManager::Awake() {
  ForgetShopReportSnapshot();
  // The callback captures this manager, so the returned token is kept for OnDestroy to remove it
  // before the pointer goes stale.
  if (HubManager* hub = hubManager.get()) hubLoaded_ = hub->onHubLoaded.Add([this] { LoadBundleItemStates(); });
}

void ShopManager::OnDestroy() {
  if (HubManager* hub = hubManager.get()) hub->onHubLoaded.Remove(hubLoaded_);
}

void ShopManager::Start() {
  // The list has to be filled before the states are loaded, as the loading walks it.
  hubRelatedItems.clear();
  for (HubRelatedItem* item : world().FindObjectsOfType<HubRelatedItem>(true)) hubRelatedItems.emplace_back(item);
  LoadAllShopItemStatesOnTabElements();
}

// Amounts may have changed while the shop was closed, so the counters jump to the current values
// without animating.
void ShopManager::OnEnable() {
  UpdateShopCurrencyCoin(false);
  UpdateShopCurrencyDollar(false);
  UpdateShopCurrencySkipIt(false);
}

// ---- tabs ----

void ShopTabHandler::Awake() {
  // Both positions derive from where the scene placed the tab, the selected one 35 units lower: a
  // tab at y 100 moves to 65.
  tabInitPosition = transform().localPosition();
  tabIsSelectedPosition = tabInitPosition - engine::Vec3(0, 35, 0);
}

// Applies a selection that was preset or made earlier, which OnTabClick would ignore because the
// flag is already set.
void ShopTabHandler::OnEnable() {
  if (isSelected) SetTabOnClick();
}

void ShopTabHandler::OnTabClick() {
  if (isSelected) return;
  // Must be set here, since SetTabOnClick clears the flag on the siblings but doesn't set it on
  // this tab.
  isSelected = true;
  SetTabOnClick();
}

void ShopTabHandler::SetTabOnClick() {
  engine::SceneObject* parent = gameObject().parent();
  if (!parent) return;
  auto siblings = parent->GetComponentsInChildren<ShopTabHandler>(false);
  // Flags are cleared on all siblings before any page is switched, so only one tab is marked
  // selected when the pages change.
  for (ShopTabHandler* tab : siblings)
    if (tab != this) tab->isSelected = false;
  engine::Log::Warning("SetTabAreaScrollable");
  for (ShopTabHandler* tab : siblings) tab->SetTabItemsEnabled(tab == this);
  TabOnClickAnim(true);
}

void ShopTabHandler::SetTabItemsEnabled(bool isSelectedTab) {
  TabOnClickAnim(isSelectedTab);
  if (auto* image = GetComponent<engine::ui::Image>()) image->SetColor(isSelectedTab ? selectedColor : idleColor);
  if (auto* page = scrollRect.get()) page->SetActive(isSelectedTab);
}

void ShopTabHandler::TabOnClickAnim(bool selected) {
  engine::Transform& t = transform();
  // Stops a move still in progress, so that two animations don't pull the tab toward different
  // positions after quick clicks.
  tween::Kill(&t);
  tween::DOLocalMove(t, selected ? tabIsSelectedPosition : tabInitPosition, 0.25f)
      .SetEase(tween::Ease::OutBack)
      .SetUpdate(true);
}

void ShopTabHandler::ResetScrollPagePosition() {
  if (auto* page = scrollPage.get()) page->transform().SetLocalPosition(scrollPageDefPos);
}

// ---- item visibility ----

void HubRelatedItem::LoadHubRelatedItemState() {
  const PlaySceneType scene = GameMonetisationHost::Shared().CurrentPlaySceneType();
  engine::SceneObject& item = gameObject();
  // A runner-only item depends on the scene alone and skips the hub and purchase checks below.
  if (isRunnerOnlyItem) {
    item.SetActive(true);
    if (scene != PlaySceneType::Runner) item.SetActive(false);
    return;
  }
  if (EnteredHubCount() <= 0) {
    item.SetActive(false);
  } else {
    IAPButtonBase* button = GetComponentInChildren<IAPButtonBase>(true);
    // Shows an unpurchased item only. Variants without ads-off are left out because their button's
    // own rule decides when they appear; in the cases not shown here, the item keeps its current
    // state.
    if (button && !button->IsItemPurchasedBefore() && !isWithoutNoAdsItem) item.SetActive(true);
  }
  // Comes last so that it overrides an item just made visible above.
  if (neverShowOnRunner && scene == PlaySceneType::Runner) item.SetActive(false);
}
