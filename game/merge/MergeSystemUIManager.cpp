#include "game/merge/MergeSystemUIManager.h"

#include "game/flow/CurrencyManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/AbbrevationUtility.h"
#include "game/foundation/ViewManager.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeViews.h"

void MergeSystemUIManager::ShowPanel() {
  if (mergePanel) mergePanel->Show();
  Managers::UIManager::I()->SetState(Managers::UIState::MergePanelView);
  if (dollarText && CurrencySystem::CurrencyManager::I())
    dollarText->SetText("$" + AbbrevationUtility::KFormatNumber(
                                  CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount()));
  if (auto* board = MergeSystemSaveManager::I()) board->ShowPanel();
  if (adService) adService->DisableBanner();
}

void MergeSystemUIManager::HidePanel() {
  if (mergePanel) mergePanel->gameObject().SetActive(false);
  if (adService) adService->EnabledBanner();
  Managers::UIManager::I()->SetState(Managers::UIState::Init);
}

void MergeSystemUIManager::OpenMergePanel() {
  ShowPanel();
  if (auto* views = ViewManager::I())
    if (auto* button = views->GetView<MergeButtonView>()) views->Hide(button);
}
