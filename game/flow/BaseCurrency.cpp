/*
 * Changes the amount in memory first, then writes the new total under the asset's UniqueSaveKey,
 * so the save holds the balance and not the change. Only SetAmount can skip the write.
 */
#include "game/flow/BaseCurrency.h"

#include "game/flow/CurrencySaveManager.h"

namespace CurrencySystem {

void BaseCurrency::IncreaseAmount(float amount) {
  currentAmount += amount;
  SaveAmount();
}

void BaseCurrency::DecreaseAmount(float amount) {
  currentAmount -= amount;
  SaveAmount();
}

void BaseCurrency::SetAmount(float amount, bool shouldSave) {
  currentAmount = amount;
  if (shouldSave) SaveAmount();
}

void BaseCurrency::SetAmountUnconditionally(float amount) { SetAmount(amount, true); }

void BaseCurrency::SaveAmount() const {
  CurrencySaveManager::SaveCurrency(CurrencySo->UniqueSaveKey, currentAmount);
}

}  // namespace CurrencySystem
