/*
 * Keeps the four counters of the hub currency bar in step with what the player holds, and switches
 * the bar between its two layouts. Awake takes the currency manager from the hub driver and
 * subscribes to changes, Start fills in the icons and first amounts, and from then on an event
 * rewrites just the label of the currency it names. The layout methods only switch objects on and
 * off; amounts keep being updated while a counter is hidden.
 */
#include "game/hub/HubCurrencyPanelView.h"

#include "game/flow/CurrencyManager.h"
#include "game/hub/HubManager.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/HubUpgradeManager.h"
#include "game/ui/CurrencyText.h"

using CurrencySystem::CurrencySO;
using CurrencySystem::CurrencyType;
using CurrencySystem::HardCurrencyType;
using CurrencySystem::SoftCurrencyType;
using CurrencyText::SetIcon;
using CurrencyText::SetLabel;

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

// All three are optional, so the methods below test each pointer before using it.
void HubCurrencyPanelView::Inject(engine::di::Injector& in) {
  in.OptionalField(hubManager);
  in.OptionalField(hubUpgradeManager);
  in.OptionalField(arenaSwordProgressionManager);
}

void HubCurrencyPanelView::Awake() {
  // Without a hub driver the currency manager stays null, and Start then leaves the bar as it was
  // built.
  if (hubManager) currencyManager = hubManager->currencyManager.get();
  // The callback holds a bare this pointer, so OnDestroy has to cut the connection before the view
  // is gone.
  currencySubscription_ = CurrencySystem::EventManager::OnCurrencyChanged().Connect(
      [this](const CurrencySO& so, float amount) { OnCurrencyChanged(so, amount); });
}

void HubCurrencyPanelView::OnDestroy() {
  currencySubscription_.Disconnect();
}

void HubCurrencyPanelView::Start() {
  // This skips only the icons and first amounts. The subscription made in Awake stays, so a later
  // change still writes its label.
  if (hubManager && hubManager->disableCurrencySystemInHub) return;
  if (!currencyManager) return;
  CurrencySystem::CurrencyManager& m = *currencyManager;
  SetIcon(softCurrencyDiamondImage, m.GetCurrencySO(CurrencyType::Soft, SoftCurrencyType::Diamond));
  SetIcon(softCurrencyCoinImage, m.GetCurrencySO(CurrencyType::Soft, SoftCurrencyType::Coin));
  SetIcon(softCurrencySpoilsOfWarImage, m.GetCurrencySO(CurrencyType::Soft, SoftCurrencyType::SpoilsOfWar));
  // A hard currency has no soft sub-type, so Null fills that place and the third argument picks
  // the currency.
  SetIcon(hardCurrencySkipItImage,
          m.GetCurrencySO(CurrencyType::Hard, SoftCurrencyType::Null, HardCurrencyType::SkipIt));
  SetLabel(softCurrencyDiamondText, CurrencyText::Amount(m.GetCurrentDiamondAmount()));
  SetLabel(softCurrencyCoinText, CurrencyText::Amount(m.GetCurrentCoinAmount()));
  SetLabel(softCurrencySpoilsOfWarText, CurrencyText::Amount(m.GetCurrentSpoilsOfWarAmount()));
  SetLabel(hardCurrencySkipItText, CurrencyText::Tickets(m.GetCurrentSkipItAmount()));
}

void HubCurrencyPanelView::RefreshHubPurchases() {
  if (hubUpgradeManager) hubUpgradeManager->LoadAllUpgrades();
  if (arenaSwordProgressionManager) arenaSwordProgressionManager->LoadAllSwordUpgrades();
}

void HubCurrencyPanelView::OnCurrencyChanged(const CurrencySO& currencySo, float amount) {
  switch (CurrencyText::CounterOf(currencySo)) {
    case CurrencyText::Counter::SkipIt:
      SetLabel(hardCurrencySkipItText, CurrencyText::Tickets(amount));
      RefreshHubPurchases();
      break;
    case CurrencyText::Counter::Coin:
      SetLabel(softCurrencyCoinText, CurrencyText::Amount(amount));
      RefreshHubPurchases();
      break;
    case CurrencyText::Counter::Diamond:
      SetLabel(softCurrencyDiamondText, CurrencyText::Amount(amount));
      break;
    case CurrencyText::Counter::SpoilsOfWar:
      SetLabel(softCurrencySpoilsOfWarText, CurrencyText::Amount(amount));
      break;
    default:  // money is the runner bar's
      break;
  }
}

// Both layout methods set the same six objects, so either can follow the other, or itself,
// whatever was shown before.
void HubCurrencyPanelView::SetUIElementsActivesForArena() {
  SetActive(softCurrencySpoilsOfWarObject, true);
  SetActive(softCurrencyDiamondObject, true);
  SetActive(hardCurrencySkipItObject, true);
  SetActive(hubSideButtons, false);
  SetActive(hubRunwayButton, false);
  SetActive(softCurrencyCoinObject, false);
}

void HubCurrencyPanelView::SetUIElementsActiveForHub() {
  SetActive(hubSideButtons, true);
  SetActive(hubRunwayButton, true);
  SetActive(softCurrencyCoinObject, true);
  SetActive(softCurrencySpoilsOfWarObject, true);
  SetActive(softCurrencyDiamondObject, true);
  SetActive(hardCurrencySkipItObject, true);
}
