#pragma once
// The kinds of currency and the change event every counter and price check listens to.
#include "engine/core/Event.h"
#include "game/foundation/EnumTable.h"

namespace CurrencySystem {

enum class CurrencyType { Null = 0, Soft = 1, Hard = 2 };
enum class SoftCurrencyType { Null = 0, Dollar = 1, Coin = 2, Diamond = 3, SpoilsOfWar = 4 };
enum class HardCurrencyType { Null = 0, SkipIt = 1 };

struct CurrencySO;

// Holder of the static change event (another two classes of the game are called EventManager).
class EventManager {
 public:
  // Raised after every change made through the currency manager: the currency's asset and its new amount.
  static engine::Event<const CurrencySO&, float>& OnCurrencyChanged() {
    static engine::Event<const CurrencySO&, float> event;
    return event;
  }
};

}  // namespace CurrencySystem

// The names data assets write.
template <>
struct EnumTable<CurrencySystem::CurrencyType> {
  static constexpr std::array<std::string_view, 3> names = {"Null", "Soft", "Hard"};
};
template <>
struct EnumTable<CurrencySystem::SoftCurrencyType> {
  static constexpr std::array<std::string_view, 5> names = {"Null", "Dollar", "Coin", "Diamond",
                                                            "SpoilsOfWar"};
};
template <>
struct EnumTable<CurrencySystem::HardCurrencyType> {
  static constexpr std::array<std::string_view, 2> names = {"Null", "SkipIt"};
};
