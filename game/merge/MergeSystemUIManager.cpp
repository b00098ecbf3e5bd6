#include "game/merge/MergeSystemUIManager.h"

#include "game/flow/CurrencyManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/AbbrevationUtility.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeViews.h"
#include "game/monetisation/AdManager.h"

void MergeSystemUIManager::ShowPanel() {
  if (mergePanel) mergePanel->Show();
  Managers::UIManager::I()->SetState(Managers::UIState::MergePanelView);
  if (dollarText && CurrencySystem::CurrencyManager::I())
    dollarText->SetText("$" + AbbrevationUtility::KFormatNumber(
                                  CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount()));
  if (auto* board = MergeSystemSaveManager::I()) board->ShowPanel();
  if (auto* ads = AdIntegration::AdManager::I()) ads->DisableBanner();
}

void MergeSystemUIManager::HidePanel() {
  if (mergePanel) mergePanel->gameObject().SetActive(false);
  if (auto* ads = AdIntegration::AdManager::I()) ads->EnabledBanner();
  Managers::UIManager::I()->SetState(Managers::UIState::Init);
}
