#include "game/flow/CurrencySaveManager.h"

#include "game/foundation/SaveManager.h"

namespace CurrencySystem {

void CurrencySaveManager::SetInitialAmounts(std::vector<BaseCurrency>& currencies) {
  for (BaseCurrency& currency : currencies)
    currency.SetAmount(LoadCurrency(currency.CurrencySo->UniqueSaveKey, currency.CurrencySo->InitialAmount),
                       false);
  if (SaveManager* saves = SaveManager::I()) saves->LoadSkipItCurrencyStatus();
}

float CurrencySaveManager::LoadCurrency(const std::string& key, float defaultValue) {
  return SaveManager::LoadValue(key, defaultValue);
}

void CurrencySaveManager::SaveCurrency(const std::string& key, float amount) {
  SaveManager::SaveValue(key, amount);
}

}  // namespace CurrencySystem
