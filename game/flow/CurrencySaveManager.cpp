#include "game/flow/CurrencySaveManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/foundation/SaveManager.h"

namespace CurrencySystem {

void CurrencySaveManager::SetInitialAmounts(std::vector<BaseCurrency>& currencies) {
  for (BaseCurrency& currency : currencies)
    currency.SetAmount(LoadCurrency(currency.CurrencySo->UniqueSaveKey, currency.CurrencySo->InitialAmount),
                       false);
  if (SaveManager* saves = SaveManager::I()) saves->LoadSkipItCurrencyStatus();
}

float CurrencySaveManager::LoadCurrency(const std::string& key, float defaultValue) {
  float amount = SaveManager::LoadValue(key, defaultValue);
  if (std::isfinite(amount)) return amount;
  // An amount no purchase or sale can work with; the store may hold one another writer put there.
  engine::Log::Warning("the saved currency \"" + key + "\" is not a finite amount; " +
                       std::to_string(defaultValue) + " is used");
  return defaultValue;
}

void CurrencySaveManager::SaveCurrency(const std::string& key, float amount) {
  SaveManager::SaveValue(key, amount);
}

}  // namespace CurrencySystem
