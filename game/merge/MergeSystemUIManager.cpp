/*
 * Fans one open or close request out to the merge panel's helpers; a helper whose handle is empty
 * is skipped. The dollar label has two writers: SetDollarText pulls the balance when the panel
 * opens, and a currency listener pushes later changes while this component is enabled.
 * OpenMergePanel runs ShowPanel first and hides the start screen's button after it.
 */
#include "game/merge/MergeSystemUIManager.h"

#include "game/data/CurrencySO.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/AbbrevationUtility.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/merge/BuyControllers.h"
#include "game/merge/MergeItems.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeTutorialManager.h"
#include "game/merge/MergeViews.h"

void MergeSystemUIManager::SetDollarText() {
  auto* currencies = CurrencySystem::CurrencyManager::I();
  if (auto* text = dollarText.get(); text && currencies)
    text->SetText("$" + AbbrevationUtility::KFormatNumber(currencies->GetCurrentDollarAmount()));
}

void MergeSystemUIManager::OnEnable() {
  currencyListener_ = CurrencySystem::EventManager::OnCurrencyChanged().Connect(
      [this](const CurrencySystem::CurrencySO& so, float amount) {
        // Changes to other currencies pass through the same event and must not overwrite the
        // dollar label.
        if (so.SoftCurrencyType != CurrencySystem::SoftCurrencyType::Dollar) return;
        if (auto* text = dollarText.get()) text->SetText("$" + AbbrevationUtility::KFormatNumber(amount));
      });
}

// The listener captures this, so it must not outlive the enabled state.
void MergeSystemUIManager::OnDisable() { currencyListener_.Disconnect(); }

void MergeSystemUIManager::ShowPanel() {
  LogHelper::Log("MergeSystemUIManager.ShowPanel()", engine::Color{1, 1, 1, 1});
  if (auto* panel = mergePanel.get()) panel->Show();
  Managers::UIManager::I()->SetState(Managers::UIState::MergePanelView);
  SetDollarText();
  if (auto* board = mergeSystemSaveManager.get()) board->ShowPanel();
  if (auto* spawner = itemSpawnManager.get()) spawner->ShowPanel();
  if (auto* tutorial = mergeTutorialManager.get()) tutorial->ShowPanel();
  if (auto* capacity = capacityBuyController.get()) capacity->CheckButton();
  if (auto* sword = itemBuyController.get()) sword->CheckButton();
  if (adService) adService->DisableBanner();
}

void MergeSystemUIManager::HidePanel() {
  // Switching the object off runs MergePanelView::OnDisable, which brings the start screen's
  // button back and ends the player's preview mode.
  if (auto* panel = mergePanel.get()) panel->gameObject().SetActive(false);
  if (auto* tutorial = mergeTutorialManager.get()) tutorial->ExitClick();
  // A player who bought ads off never sees the banner again.
  auto* save = SaveManager::I();
  // With no save manager, ads count as not bought and the banner returns.
  if (adService && !(save && save->isNoAdsPurchased)) adService->EnabledBanner();
  Managers::UIManager::I()->SetState(Managers::UIState::Init);
}

void MergeSystemUIManager::OpenMergePanel() {
  ShowPanel();
  if (auto* views = ViewManager::I())
    if (auto* button = views->GetView<MergeButtonView>()) views->Hide(button);
}
