/*
 * Fills the bar once in Start from the currency manager and from then on changes single labels as
 * notifications arrive. The subscription runs from Awake to OnDestroy, not from enable to disable,
 * so a hidden bar is up to date when it is shown again. Whether the diamond counter shows is
 * decided anew on each enable.
 */
#include "game/ui/RunnerCurrencyPanelView.h"

#include "game/flow/CurrencyManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/ui/CurrencyText.h"

using CurrencySystem::CurrencyManager;
using CurrencySystem::CurrencySO;
using CurrencySystem::CurrencyType;
using CurrencySystem::HardCurrencyType;
using CurrencySystem::SoftCurrencyType;

using CurrencyText::SetIcon;
using CurrencyText::SetLabel;

void RunnerCurrencyPanelView::Awake() {
  currencySubscription_ = CurrencySystem::EventManager::OnCurrencyChanged().Connect(
      [this](const CurrencySO& so, float amount) { OnCurrencyChanged(so, amount); });
}

void RunnerCurrencyPanelView::OnDestroy() {
  currencySubscription_.Disconnect();
}

void RunnerCurrencyPanelView::OnEnable() {
  if (!softCurrencyDiamondParent) return;
  // The saved flag is asked first, and the statistics only if it is unset. With neither the flag
  // nor a statistics manager the counter stays hidden.
  bool shown = SaveManager::LoadValue(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false);
  if (!shown) {
    StatisticsManager* statistics = StatisticsManager::I();
    shown = statistics && statistics->HasPlayerEnteredHubArea();
  }
  softCurrencyDiamondParent->SetActive(shown);
}

void RunnerCurrencyPanelView::Start() {
  CurrencyManager* currencies = CurrencyManager::I();
  // Without a manager, icons and labels keep what the scene gave them until a notification comes.
  if (!currencies) return;
  SetIcon(softCurrencyDiamondImage, currencies->GetCurrencySO(CurrencyType::Soft, SoftCurrencyType::Diamond));
  SetIcon(softCurrencyDollarImage, currencies->GetCurrencySO(CurrencyType::Soft, SoftCurrencyType::Dollar));
  // A hard currency is looked up with the soft sub-type set to Null, as only the sub-type of its
  // own kind applies.
  SetIcon(hardCurrencySkipItImage,
          currencies->GetCurrencySO(CurrencyType::Hard, SoftCurrencyType::Null, HardCurrencyType::SkipIt));
  SetLabel(softCurrencyDiamondText, CurrencyText::Amount(currencies->GetCurrentDiamondAmount()));
  SetDollarText(currencies->GetCurrentDollarAmount());
  // Tickets go through their own formatter because -1 means unlimited here; the other two amounts
  // have no such value.
  SetLabel(hardCurrencySkipItText, CurrencyText::Tickets(currencies->GetCurrentSkipItAmount()));
}

void RunnerCurrencyPanelView::SetDollarText(float amount) {
  // With the prefix "$", an amount of 1500 reads "$1.5K".
  SetLabel(softCurrencyDollarText, softCurrencyDollarPrefix + CurrencyText::Amount(amount));
}

void RunnerCurrencyPanelView::OnCurrencyChanged(const CurrencySO& currencySo, float amount) {
  // The counter is worked out before a label is touched, so an exception from here leaves the bar
  // as it was.
  switch (CurrencyText::CounterOf(currencySo)) {
    case CurrencyText::Counter::SkipIt:
      SetLabel(hardCurrencySkipItText, CurrencyText::Tickets(amount));
      break;
    case CurrencyText::Counter::Dollar:
      SetDollarText(amount);
      break;
    case CurrencyText::Counter::Diamond:
      SetLabel(softCurrencyDiamondText, CurrencyText::Amount(amount));
      break;
    default:  // coins and spoils are the hub bar's
      break;
  }
}
