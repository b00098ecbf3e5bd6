/*
 * Keeps the run-time balances and the totals earned in the current level. A named operation picks
 * a currency asset, SelectTargetCurrency finds its balance, and the change is saved before
 * OnCurrencyChanged announces the new amount. Awake prepares the balances and subscribes to level
 * loading; Start takes the conversion rates from the remote config. Each level load reports the
 * dollar and diamond totals, then clears the level's counters.
 */
#include "game/flow/CurrencyManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Math.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/AbbrevationUtility.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"

namespace CurrencySystem {
std::vector<const CurrencySO*> CurrencyManager::ShippedCurrencies() {
  std::vector<const CurrencySO*> list;
  // Iterates by reference, so the stored addresses are those of the list's own elements and not of
  // a loop copy.
  for (const CurrencySO& asset : AssetLibrary::Shipped().LoadList<CurrencySO>(GameAssets::Currencies))
    list.push_back(&asset);
  return list;
}

// --- creation ---

void CurrencyManager::Awake() {
  if (IsCurrencySystemDisabled()) return;
  // The list must be filled before SetInitialAmounts receives it.
  SetBaseCurrencyListIfEmpty();
  CurrencySaveManager* saves = currencySaveManager ? currencySaveManager.get() : CurrencySaveManager::I();
  if (saves) saves->SetInitialAmounts(currencies);
  levelManager = Managers::LevelManager::Find();
  if (levelManager)
    levelLoadedSubscription_ = levelManager->OnLevelLoaded.Connect([this] { LevelCurrencyReport(); });
}

void CurrencyManager::Start() {
  RemoteConfigData* remote = RemoteConfigData::I();
  // Without a remote config both multipliers keep the values they already have. The rates are
  // copied once here, so a later change to the config does not reach them.
  if (!remote) return;
  const CurrencyConfig& rates = remote->currencyConfig.value;
  diamondToCoinConversionMultiplier = static_cast<float>(rates.gemToCoinRate);
  spoilsOfWarToCoinConversionMultiplier = static_cast<float>(rates.spoilToCoinRate);
}

void CurrencyManager::OnDestroy() {
  levelLoadedSubscription_.Disconnect();
}

bool CurrencyManager::IsCurrencySystemDisabled() const {
  return disableCurrencySystemInHub || (hubCurrencySwitch && hubCurrencySwitch->IsCurrencySystemDisabledInHub());
}

// --- lookups ---

void CurrencyManager::SetBaseCurrencyListIfEmpty() {
  // Balances are built once, from the assets listed at that moment. A filled list is left alone,
  // since rebuilding it would lose the amounts held in memory.
  if (!currencies.empty()) return;
  currencies.reserve(CurrencySOList.size());
  for (const CurrencySO* asset : CurrencySOList)
    if (asset) currencies.emplace_back(*asset);
}

// Finds the balance by kind, not by address, so another asset object of the same kind reaches the
// same balance; the first match wins. The list is filled on demand, which lets lookups work before
// Awake has run. The returned pointer goes into the currencies vector and holds only until that
// vector reallocates.
BaseCurrency* CurrencyManager::SelectTargetCurrency(const CurrencySO* asset) {
  SetBaseCurrencyListIfEmpty();
  if (!asset) return nullptr;
  for (BaseCurrency& currency : currencies)
    if (currency.CurrencySo->IsSameKind(*asset)) return &currency;
  return nullptr;
}

// Only the subtype that belongs to currencyType is compared: a Soft lookup ignores
// hardCurrencyType, and a Hard one ignores softCurrencyType. Null, or a kind that is not listed,
// gives nullptr.
const CurrencySO* CurrencyManager::GetCurrencySO(CurrencyType currencyType, SoftCurrencyType softCurrencyType,
                                                 HardCurrencyType hardCurrencyType) {
  auto first = [this](auto&& matches) -> const CurrencySO* {
    for (const CurrencySO* asset : CurrencySOList)
      if (asset && matches(*asset)) return asset;
    return nullptr;
  };
  switch (currencyType) {
    case CurrencyType::Null:
      return nullptr;
    case CurrencyType::Soft:
      return first([&](const CurrencySO& a) {
        return a.CurrencyType == CurrencyType::Soft && a.SoftCurrencyType == softCurrencyType;
      });
    case CurrencyType::Hard:
      return first([&](const CurrencySO& a) {
        return a.CurrencyType == CurrencyType::Hard && a.HardCurrencyType == hardCurrencyType;
      });
  }
  // Reached only by a value outside the enumeration, as each case above returns.
  throw std::out_of_range("currencyType");
}

float CurrencyManager::GetAmount(CurrencyType currencyType, SoftCurrencyType softCurrencyType,
                                 HardCurrencyType hardCurrencyType) {
  return GetAmount(GetCurrencySO(currencyType, softCurrencyType, hardCurrencyType));
}

// --- changes by asset ---

void CurrencyManager::IncreaseAmount(const CurrencySO* asset, float amount) {
  BaseCurrency* currency = SelectTargetCurrency(asset);
  if (!currency) return;
  currency->IncreaseAmount(amount);
  // Listeners get the balance's own asset, which may be a different object from the one passed in,
  // along with the total after the change.
  EventManager::OnCurrencyChanged().Invoke(*currency->CurrencySo, currency->currentAmount);
}

void CurrencyManager::DecreaseAmount(const CurrencySO* asset, float amount) {
  BaseCurrency* currency = SelectTargetCurrency(asset);
  if (!currency) return;
  currency->DecreaseAmount(amount);
  EventManager::OnCurrencyChanged().Invoke(*currency->CurrencySo, currency->currentAmount);
}

void CurrencyManager::SetAmount(const CurrencySO* asset, float amount) {
  BaseCurrency* currency = SelectTargetCurrency(asset);
  if (!currency) return;
  currency->SetAmountUnconditionally(amount);
  EventManager::OnCurrencyChanged().Invoke(*currency->CurrencySo, currency->currentAmount);
}

float CurrencyManager::GetAmount(const CurrencySO* asset) {
  BaseCurrency* currency = SelectTargetCurrency(asset);
  return currency ? currency->GetAmount() : 0.0f;
}

bool CurrencyManager::HasAmount(const CurrencySO* asset, float amount) {
  BaseCurrency* currency = SelectTargetCurrency(asset);
  // A currency without a balance counts as holding 0, matching GetAmount: asking for 0 succeeds,
  // asking for 1 fails.
  return currency ? currency->HasAmount(amount) : amount <= 0.0f;
}

// --- named operations ---

void CurrencyManager::IncreaseMoney(float amount, bool increaseMoneyInLevel) {
  // The boost goes into the balance but not into the level total: with a boost of 5,
  // IncreaseMoney(10, true) adds 15 to the balance and 10 to moneyInLevel.
  IncreaseAmount(Soft(SoftCurrencyType::Dollar), amount + IncomeBoost());
  if (increaseMoneyInLevel) moneyInLevel += amount;
}

void CurrencyManager::IncreaseDiamond(float amount, bool increaseDiamondInLevel) {
  IncreaseAmount(Soft(SoftCurrencyType::Diamond), amount);
  if (increaseDiamondInLevel) diamondInLevel += amount;
}

void CurrencyManager::IncreaseCoin(float amount) { IncreaseAmount(Soft(SoftCurrencyType::Coin), amount); }

void CurrencyManager::DecreaseCoin(float amount) { DecreaseAmount(Soft(SoftCurrencyType::Coin), amount); }

void CurrencyManager::IncreaseSpoilsOfWar(float amount) {
  IncreaseAmount(Soft(SoftCurrencyType::SpoilsOfWar), amount);
  // Counted for every call, with no flag to leave it out as money and diamonds have.
  spoilsOfWarInLevel += amount;
}

void CurrencyManager::DecreaseSpoilsOfWar(float amount) {
  DecreaseAmount(Soft(SoftCurrencyType::SpoilsOfWar), amount);
}

void CurrencyManager::IncreaseSkipIt(float amount) {
  // A grant of tickets must not turn unlimited tickets into a count.
  if (!IsUnlimitedSkipIt(GetCurrentSkipItAmount())) IncreaseAmount(Hard(HardCurrencyType::SkipIt), amount);
  // Fires even when unlimited tickets left the balance unchanged, so listeners must not take it as
  // proof of a new amount.
  onSkipItPurchased.Invoke();
}

void CurrencyManager::DecreaseSkipIt(float amount) {
  if (!IsUnlimitedSkipIt(GetCurrentSkipItAmount())) DecreaseAmount(Hard(HardCurrencyType::SkipIt), amount);
  onSkipItDecreased.Invoke();
}

void CurrencyManager::SetSkipIt(float amount) {
  // Has no check for unlimited tickets, so this call can switch that state on with -1 or replace
  // it with a count.
  SetAmount(Hard(HardCurrencyType::SkipIt), amount);
  onSkipItPurchased.Invoke();
}

bool CurrencyManager::HaveSkipIt(int skipItPrice) {
  if (IsCurrencySystemDisabled()) return false;
  float tickets = GetCurrentSkipItAmount();
  // The second test is needed because the unlimited marker is negative: with -1 tickets and a
  // price of 3, the comparison alone would refuse.
  return tickets >= static_cast<float>(skipItPrice) || IsUnlimitedSkipIt(tickets);
}

bool CurrencyManager::IsUnlimitedSkipIt(float amount) {
  // Truncation drops the fraction, so -1.4 still counts as unlimited while -0.9 and -2 do not.
  return std::isfinite(amount) && std::trunc(amount) == -1.0f;
}

float CurrencyManager::GetCurrentDollarAmount() { return GetAmount(Soft(SoftCurrencyType::Dollar)); }
float CurrencyManager::GetCurrentCoinAmount() { return GetAmount(Soft(SoftCurrencyType::Coin)); }
float CurrencyManager::GetCurrentDiamondAmount() { return GetAmount(Soft(SoftCurrencyType::Diamond)); }
float CurrencyManager::GetCurrentSpoilsOfWarAmount() {
  return GetAmount(Soft(SoftCurrencyType::SpoilsOfWar));
}
float CurrencyManager::GetCurrentSkipItAmount() { return GetAmount(Hard(HardCurrencyType::SkipIt)); }

// Leaves moneyInLevel alone; that total is cleared by LevelCurrencyReport.
void CurrencyManager::ResetArenaCurrencies() {
  diamondInLevel = 0;
  spoilsOfWarInLevel = 0;
}

int CurrencyManager::GetConvertedCoinAmountFromDiamond() {
  // Only computes the coins and leaves the diamonds in place. With 7 diamonds and a rate of 1.25,
  // the product 8.75 gives 9 coins.
  return engine::RoundToInt(GetCurrentDiamondAmount() * diamondToCoinConversionMultiplier);
}

int CurrencyManager::GetConvertedCoinAmountFromSpoilsOfWar() {
  return engine::RoundToInt(GetCurrentSpoilsOfWarAmount() * spoilsOfWarToCoinConversionMultiplier);
}

// --- level report ---

void CurrencyManager::SendLevelCurrencyData(int levelCounter, PlaySceneType playSceneType) const {
  Tracker* tracker = Tracker::I();
  if (!tracker) return;
  auto send = [&](const char* type, float amount) {
    Tracker::Parameters parameters{{"reached_level", levelCounter},
                                   {"play_scene_type", std::string(PlaySceneTypeName(playSceneType))},
                                   {"type", std::string(type)},
                                   {"amount", AbbrevationUtility::GeneralFormat(amount)}};
    // The tracker gets levelCounter + 1 as its own argument, while reached_level carries the plain
    // counter: for counter 4 they are 5 and 4.
    tracker->Track("level_currency_data", levelCounter + 1, parameters);
  };
  send("dollar", moneyInLevel);
  send("diamond", diamondInLevel);
}

void CurrencyManager::LevelCurrencyReport() {
  int levelCounter = levelManager ? levelManager->levelCounter : 0;
  Managers::GameManager* game = Managers::GameManager::I();
  // Must come before the resets below, because it reads the totals they clear. A missing level
  // manager reports level 0, and a missing game manager reports the Runner scene type.
  SendLevelCurrencyData(levelCounter, game ? game->GetPlaySceneType() : PlaySceneType::Runner);
  // Cleared with the others although it is not part of the report. The resets run even when there
  // is no tracker, so totals never carry over into the next level's report.
  spoilsOfWarInLevel = 0;
  moneyInLevel = 0;
  diamondInLevel = 0;
}

}  // namespace CurrencySystem
