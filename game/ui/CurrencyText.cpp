/*
 * Turns amounts into label text and currency assets into the counter they belong to, so that
 * callers format and route them alike. CounterOf looks at the main type first and then only at the
 * sub-type field that goes with it. The two setters skip an empty handle, so a canvas may leave a
 * counter unwired.
 */
#include "game/ui/CurrencyText.h"

#include <stdexcept>

#include "game/foundation/AbbrevationUtility.h"

namespace CurrencyText {

std::string Amount(float amount) { return AbbrevationUtility::KFormatNumber(amount); }

// The comparison is exact: only -1 itself reads as unlimited, while -2 goes through the K format
// like other amounts.
std::string Tickets(float amount) { return amount == -1.0f ? kLimitless : Amount(amount); }

Counter CounterOf(const CurrencySystem::CurrencySO& so) {
  using CurrencySystem::CurrencyType;
  using CurrencySystem::HardCurrencyType;
  using CurrencySystem::SoftCurrencyType;
  switch (so.CurrencyType) {
    case CurrencyType::Null:
      return Counter::None;
    case CurrencyType::Hard:
      switch (so.HardCurrencyType) {
        case HardCurrencyType::Null:
          return Counter::None;
        case HardCurrencyType::SkipIt:
          return Counter::SkipIt;
      }
      // Reached only by a value that none of the cases names, since each case returns. A Null
      // sub-type is no error and gives None.
      throw std::out_of_range("HardCurrencyType");
    case CurrencyType::Soft:
      switch (so.SoftCurrencyType) {
        case SoftCurrencyType::Null:
          return Counter::None;
        case SoftCurrencyType::Dollar:
          return Counter::Dollar;
        case SoftCurrencyType::Coin:
          return Counter::Coin;
        case SoftCurrencyType::Diamond:
          return Counter::Diamond;
        case SoftCurrencyType::SpoilsOfWar:
          return Counter::SpoilsOfWar;
      }
      throw std::out_of_range("SoftCurrencyType");
  }
  throw std::out_of_range("CurrencyType");
}

void SetLabel(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetIcon(const engine::Handle<engine::ui::Image>& image, const CurrencySystem::CurrencySO* currencySo) {
  if (image && currencySo) image->SetSprite(currencySo->Icon);
}

}  // namespace CurrencyText
