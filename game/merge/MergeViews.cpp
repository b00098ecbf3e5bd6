/*
 * Carries the offered sword from a tap to the grant, beside the merge button, the panel view and
 * the direct buttons. IapItemOnClick passes the item to MergePanelView, which hands it to the take
 * button and fills the offer panel. The take button sends a store request, and a Success leads
 * through GrantItem to BuyItem, which puts a real item in the offer's cell. The views hide or
 * restore the buttons behind them as they are enabled and disabled.
 */
#include "game/merge/MergeViews.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/AppStore.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/merge/ItemContainerSo.h"
#include "game/merge/MergeCells.h"
#include "game/merge/MergeItems.h"
#include "game/merge/MergeSystemUIManager.h"
#include "game/runner/player/PlayerController.h"

void MergeButtonView::OnEnable() {
  // On the first level the button hides itself and the hammer routine is never started.
  if (MergeLevelNumber() <= 1) {
    Hide();
    return;
  }
  StartRoutine(HammerStrikes());
}

engine::Routine MergeButtonView::HammerStrikes() {
  for (;;) {
    // The wait comes before the strike, so the first one plays a full interval after enabling. It
    // runs on real time, so a changed time scale does not alter the rhythm.
    co_await engine::WaitForSecondsRealtime{hammerInterval};
    PlayParticleConditionally();
  }
}

void MergeButtonView::PlayParticleConditionally() {
  // Without an offer manager no offer is taken to be showing; likewise, without a UI manager the
  // state check is passed over.
  if (offerManager && offerManager->IsAnyOfferDisplaying()) return;
  auto* ui = Managers::UIManager::Find();
  if (ui && ui->currentState != Managers::UIState::Init) return;
  if (auto* vfx = mergeButtonHammerVfx.get()) vfx->Play();
}

void MergePanelView::OnEnable() {
  if (auto* button = mergePanelButton.get()) button->SetActive(false);
  // Peek may find no player, in which case only the button changes.
  if (auto* player = PlayerController::Peek()) player->PreviewModeEnabled(true);
}

void MergePanelView::OnDisable() {
  if (auto* button = mergePanelButton.get()) button->SetActive(true);
  if (auto* player = PlayerController::Peek()) player->PreviewModeEnabled(false);
}

void MergePanelView::ShowMergeSwordOfferPanel(MergePanelIapItemController* item) {
  // The take button gets the item before the panel is shown, so a purchase made there has a sword
  // to grant.
  if (auto* button = mergeSwordItemButton.get()) button->SetIapItem(item);
  if (auto* offer = mergeSwordOfferPanelView.get()) {
    offer->SetPanelStats(item);
    offer->Show();
  }
}

// The offer item.

void MergePanelIapItemController::SetCell(UICell* cell, float) {
  // Without a cell or item data nothing changes, so currentCell and previousCell keep their last
  // values.
  if (!cell || !itemSo) return;
  if (auto* i = icon.get()) i->SetColor(itemSo->icon);
  if (auto* t = level.get()) t->SetText(std::to_string(itemSo->level));
  if (auto* b = squareBackground.get()) b->SetColor(itemSo->background);
  previousCell = currentCell;
  currentCell = cell;
  transform().SetPosition(cell->WorldPosition());
}

void MergePanelIapItemController::IapItemOnClick() {
  LogHelper::Log("IAP ITEM ON CLICK", engine::Color{0, 1, 0, 1});
  if (auto* view = mergePanelView.get()) view->ShowMergeSwordOfferPanel(this);
}

void MergePanelIapItemController::BuyItem() {
  LogHelper::Log("IAP ITEM CLAIMED", engine::Color{0, 1, 0, 1});
  // Item data counts levels from 1 while the spawner is handed one less: a level 5 offer passes 4.
  // The cell is read here, before this object is destroyed.
  if (auto* spawner = itemSpawnManager.get(); spawner && itemSo)
    spawner->SpawnItemAtDedicatedCell(currentCell.get(), itemSo->level - 1);
  world().Destroy(&gameObject());
}

// The offer panel.

int MergeSwordOfferPanelView::GetMinDamageBySwordLevelIndex(int swordLevel) {
  // Takes a zero-based level. A missing config or an index outside the list gives 0: with four
  // entries, 0 to 3 are valid and 4 returns 0.
  auto* remote = RemoteConfigData::Peek();
  if (!remote) return 0;
  const auto& damages = remote->collectableSwordConfig.value.collectableSwordMinDamages;
  if (swordLevel < 0 || swordLevel >= static_cast<int>(damages.size())) return 0;
  return damages[static_cast<std::size_t>(swordLevel)];
}

void MergeSwordOfferPanelView::SetPanelStats(MergePanelIapItemController* item) {
  if (!item || !item->itemSo) return;
  const MergeItemSo& so = *item->itemSo;
  if (auto* img = offeredSwordImg.get()) img->SetColor(so.icon);
  if (auto* t = swordLevelText.get()) t->SetText("Lvl." + std::to_string(so.level));
  // The label shows the level from 1 and the damage lookup counts from 0, so "Lvl.5" reads entry
  // 4.
  if (auto* t = swordDamageText.get()) t->SetText("+" + std::to_string(GetMinDamageBySwordLevelIndex(so.level - 1)));
  if (auto* t = headerText.get()) t->SetText(so.name);
}

void MergeSwordOfferPanelView::OnEnable() {
  if (auto* row = mergePanelButtons.get()) row->SetActive(false);
}

void MergeSwordOfferPanelView::OnDisable() {
  if (auto* row = mergePanelButtons.get()) row->SetActive(true);
}

// The take button.

void MergeSwordItemButton::InitializeItemPrice() {
  // Without remote config the price keeps its current value, and the label is still refreshed.
  if (auto* remote = RemoteConfigData::Peek()) price = remote->mergePanelConfig.value.mergeSwordItemPrice;
  UpdateItemPriceText();
}

void MergeSwordItemButton::UpdateItemPriceText() {
  // The {:g} format drops trailing zeros: 2.5 shows as "$2.5" and 3 as "$3" with the default
  // prefix and suffix.
  if (auto* t = priceText.get()) t->SetText(pricePrefix + fmt::format("{:g}", price) + priceSuffix);
}

void MergeSwordItemButton::Awake() {
  using engine::services::PurchaseResult;
  Listen(world().Service<engine::services::AppStore>().onPurchaseResult,
         [this](PurchaseResult result, engine::services::AppStore::RequestId request, const std::string&) {
           // The store reports every purchase to this listener, so answers to requests this button
           // did not make are ignored.
           auto mine = std::find(outstanding_.begin(), outstanding_.end(), request);
           if (mine == outstanding_.end()) return;
           // Removed before the grant, so one request can be answered only once.
           outstanding_.erase(mine);
           if (result == PurchaseResult::Success) GrantItem();
           StopWaiting();
         });
}

void MergeSwordItemButton::OnClick() {
  // A second click while an answer is pending must not send a second purchase.
  if (waiting_ || !gameObject().activeInHierarchy()) return;
  if (auto* button = GetComponent<engine::ui::Button>()) button->SetInteractable(false);
  waiting_ = true;
  // The id is kept apart from waiting_, because a timeout ends the waiting but not the request.
  outstanding_.push_back(world().Service<engine::services::AppStore>().Purchase(kProductId));
  wait_ = StartRoutine(WaitForAnswer());
}

engine::Routine MergeSwordItemButton::WaitForAnswer() {
  co_await engine::WaitForSecondsRealtime{kPurchaseWaitSeconds};
  // Cleared first so that StopWaiting does not try to stop the routine it is being called from.
  wait_ = {};
  StopWaiting();
}

// Shared end of the wait for an answer, a timeout and the button being disabled. It leaves
// outstanding_ alone, which is what lets a late Success still be matched.
void MergeSwordItemButton::StopWaiting() {
  if (wait_) StopRoutine(wait_);
  wait_ = {};
  waiting_ = false;
  if (auto* button = GetComponent<engine::ui::Button>()) button->SetInteractable(true);
}

void MergeSwordItemButton::GrantItem() {
  if (auto* item = spawnedMergePanelIapItem.get()) item->BuyItem();
  // With the handle cleared, a further Success finds no item and cannot grant the same sword
  // twice.
  spawnedMergePanelIapItem = nullptr;
  if (auto* views = ViewManager::I())
    if (auto* offer = views->GetView<MergeSwordOfferPanelView>()) views->Hide(offer);
}

// The panel's direct buttons.

void ButtonController::OnClick() {
  // The level number goes into the tracking events; the two buy actions send none from here.
  const int n = MergeLevelNumber();
  switch (actionType) {
    case ActionType::BuyCapacity:
      if (auto* ring = radialCellManager.get()) ring->UnlockNextCell();
      return;
    case ActionType::BuySword:
      if (auto* spawner = itemSpawnManager.get()) spawner->BuyItemAtFirstAvailableCell();
      return;
    case ActionType::AutoFill:
      if (auto* fill = fillManager.get()) fill->FillCellsWithItems();
      if (auto* tracker = Tracker::I()) tracker->Track("SwordMergePanel_Auto_Fill", n);
      return;
    case ActionType::ShowPanel:
      if (auto* ui = mergeSystemUIManager.get()) ui->ShowPanel();
      if (auto* tracker = Tracker::I()) tracker->Track("SwordMergePanel_Show_Panel_Click", n);
      return;
  }
}
