#pragma once
// Loads and saves currency amounts, one float per currency under its asset's save key,
// through the storage facade.
#include <string>
#include <vector>

#include "game/flow/BaseCurrency.h"
#include "game/foundation/Singleton.h"

namespace CurrencySystem {

class CurrencySaveManager : public Singleton<CurrencySaveManager> {
 public:
  // Each currency takes its stored amount (its asset's initial amount on a fresh install);
  // then the storage facade re-reads whether tickets are unlimited.
  void SetInitialAmounts(std::vector<BaseCurrency>& currencies);
  static float LoadCurrency(const std::string& key, float defaultValue);
  static void SaveCurrency(const std::string& key, float amount);
};

}  // namespace CurrencySystem
