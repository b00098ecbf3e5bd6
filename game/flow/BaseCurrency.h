#pragma once
// A currency at run time: its asset and its amount. Amounts are floats, never clamped:
// a caller that spends without checking can take one below zero.
#include "game/data/CurrencySO.h"

namespace CurrencySystem {

class BaseCurrency {
 public:
  explicit BaseCurrency(const CurrencySO& currencySo) : CurrencySo(&currencySo) {}

  const CurrencySO* CurrencySo;
  float currentAmount = 0;

  // The changes below save at once unless told otherwise.
  void IncreaseAmount(float amount);
  void DecreaseAmount(float amount);
  void SetAmount(float amount, bool shouldSave);
  void SetAmountUnconditionally(float amount);
  void SaveAmount() const;
  bool HasAmount(float amount) const { return amount <= currentAmount; }
  float GetAmount() const { return currentAmount; }
};

}  // namespace CurrencySystem
