#pragma once
// One currency's data asset. A soft currency carries HardCurrencyType Null and a hard one
// SoftCurrencyType Null: lookups compare all three types.
#include <string>

#include "game/data/CurrencyTypes.h"

namespace CurrencySystem {

struct CurrencySO {
  std::string name;
  // Qualified: the fields carry their types' names.
  CurrencySystem::CurrencyType CurrencyType = CurrencySystem::CurrencyType::Null;
  CurrencySystem::SoftCurrencyType SoftCurrencyType = CurrencySystem::SoftCurrencyType::Null;
  CurrencySystem::HardCurrencyType HardCurrencyType = CurrencySystem::HardCurrencyType::Null;
  std::string Icon;  // sprite name
  std::string Description;
  std::string DisplayName;
  std::string UniqueSaveKey;  // the amount is stored as a float under this key
  float InitialAmount = 0;    // the amount on a fresh install

  bool IsSameKind(const CurrencySO& other) const {
    return CurrencyType == other.CurrencyType && SoftCurrencyType == other.SoftCurrencyType &&
           HardCurrencyType == other.HardCurrencyType;
  }
};

}  // namespace CurrencySystem
