/*
 * Runs the shop's entry button and the shop panel. The button's visibility is worked out from the
 * remote config on enable and whenever its interactable state is set; on enable the level counter
 * and the play state can still hide it. The panel lays out its bundle page on level load and on
 * opening: the shown cards are stacked first, then the page takes its size from a reference or
 * from the stack.
 */
#include "game/monetisation/ShopViews.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/Tracker.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/ShopManager.h"
#include "game/ui/TweenHelper.h"

namespace tween = engine::tween;

// ---- the runner's shop button ----

void ShopButtonView::Awake() { SetButtonInteractable(false); }

void ShopButtonView::SetButtonInteractable(bool interactable) {
  if (auto* button = shopButton.get()) button->SetInteractable(interactable);
  if (auto* spinner = shopLoadingSpinner.get()) spinner->SetActive(!interactable);
  SetShopEnabledFromRemote();
}

void ShopButtonView::SetShopEnabledFromRemote() {
  // Without remote data the button stays shown; only a loaded config with the shop switched off
  // hides it.
  RemoteConfigData* remote = RemoteConfigData::Peek();
  gameObject().SetActive(!remote || remote->IAPConfig.value.isShopEnabled);
}

void ShopButtonView::OnEnable() {
  SetShopEnabledFromRemote();
  const GameMonetisationHost& host = GameMonetisationHost::Shared();
  auto* ui = Managers::UIManager::Peek();
  // This check has to follow SetShopEnabledFromRemote, which may set the object active and would
  // undo the hiding.
  if (host.LevelCounter() == 0 || (ui && ui->currentState == Managers::UIState::Playing)) gameObject().SetActive(false);
}

// ---- the shop panel ----

void ShopPanelView::Awake() {
  // The resting scale is read before OnEnable's first punch, which starts from it.
  initScale = transform().localScale();
  if (auto* levels = Managers::LevelManager::Find()) Listen(levels->OnLevelLoaded, [this] { OnLevelLoaded(); });
}

void ShopPanelView::OnLevelLoaded() {
  if (ShopManager* shop = ShopManager::Find()) shop->LoadAllHubRelatedItemStates();
  SetBundleScrollPageSizeOnItemsUpdated(false);
}

void ShopPanelView::OnEnable() {
  const int level = GameMonetisationHost::Shared().LevelCounter() + 1;
  if (Tracker* tracker = Tracker::Find()) tracker->Track("Shop_Opened", level);
  if (ShopManager* shop = ShopManager::Find()) {
    shop->UpdateShopCurrencyCoin(false);
    shop->UpdateShopCurrencyDollar(false);
    shop->UpdateShopCurrencySkipIt(false);
  }
  TweenHelper::PunchTransformAnim(transform(), initScale, 0.05f, 0.3f);
  // The resize below kills a running tween only on its way through SyncScrollPageToAnother;
  // without size references it returns earlier, so the tween is stopped here.
  if (auto* page = bundleTabScrollRect.get()) tween::Kill(&page->transform());
  SetBundleScrollPageSizeOnItemsUpdated(false);
}

void ShopPanelView::OnDisable() {
  if (GameMonetisationHost::Shared().CurrentPlaySceneType() != PlaySceneType::Hub) return;
  if (HubManager* hub = hubManager.get()) hub->HubCanvasSetActiveToggle(true);
}

int ShopPanelView::GetEnabledBundleItemCount() const {
  const engine::ui::RectTransform* group = bundleVerticalLayoutGroup.get();
  if (!group) return 0;
  int count = 0;
  for (const auto& child : group->gameObject().children()) count += child->activeSelf() ? 1 : 0;
  return count;
}

// Our bundle page has no layout group: the shown cards are stacked from the top here, and
// the page is as tall as the reference for that many cards.
void ShopPanelView::SetBundleScrollPageSizeOnItemsUpdated(bool isAnimating) {
  engine::ui::RectTransform* group = bundleVerticalLayoutGroup.get();
  if (!group) return;
  // Here y is the top edge of the next card. Cards 200 and 300 high land at -100 and -374 and
  // leave y at -548, so a page without references becomes 548 high, the last gap of 24 included.
  float y = 0;
  for (const auto& child : group->gameObject().children()) {
    if (!child->activeSelf()) continue;
    auto* rect = child->GetComponent<engine::ui::RectTransform>();
    if (!rect) continue;
    const float h = rect->sizeDelta().y;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y - h / 2});
    y -= h + 24;
  }
  engine::ui::RectTransform* source = bundleTabScrollRect.get();
  if (!source) return;
  if (bundleTabScrollSizeRefs.empty()) {  // no references: the page fits the stack
    source->SetSizeDelta({source->sizeDelta().x, -y});
    return;
  }
  const int n = GetEnabledBundleItemCount();
  // The references are indexed by the number of shown cards, entry 0 being for none. Counts past
  // the end use the last one: with 4 references, 6 cards give index 3.
  const int k = std::min(n, static_cast<int>(bundleTabScrollSizeRefs.size()) - 1);
  if (auto* target = bundleTabScrollSizeRefs[static_cast<std::size_t>(k)].get())
    SyncScrollPageToAnother(*source, *target, 0, isAnimating);
}

void ShopPanelView::SyncScrollPageToAnother(engine::ui::RectTransform& source, engine::ui::RectTransform& target,
                                            float, bool isAnimating) {
  tween::Kill(&source.transform());
  if (!isAnimating) {
    source.SetSizeDelta(target.sizeDelta());
    return;
  }
  // The tween holds a handle because the page may be gone before it ends. Its target is the same
  // transform that the Kill above uses, so a later call can stop it.
  engine::Handle<engine::ui::RectTransform> page(&source);
  const engine::Vec2 from = source.sizeDelta(), to = target.sizeDelta();
  tween::Float(0, 1, setScrollPageDuration, [page, from, to](float f) {
    if (auto* p = page.get()) p->SetSizeDelta(from + (to - from) * f);
  })
      .SetTarget(&source.transform())
      .SetUpdate(true);
}
