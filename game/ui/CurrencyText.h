#pragma once
// What the two currency bars share: amounts in the K format, "Limitless!" for unlimited
// tickets, and filling a counter's label and icon when they are wired.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CurrencySO.h"

namespace CurrencyText {

inline constexpr const char* kLimitless = "Limitless!";

// The K format of the amount (1500 -> "1.5K").
std::string Amount(float amount);
// "Limitless!" for the unlimited amount -1, else the K format.
std::string Tickets(float amount);

// The counter a change notification is for. Undefined types or sub-types throw
// std::out_of_range naming the field.
enum class Counter { None, Dollar, Coin, Diamond, SpoilsOfWar, SkipIt };
Counter CounterOf(const CurrencySystem::CurrencySO& currencySo);

void SetLabel(const engine::Handle<engine::ui::Text>& text, const std::string& value);
// The currency asset's icon; nothing without an asset.
void SetIcon(const engine::Handle<engine::ui::Image>& image, const CurrencySystem::CurrencySO* currencySo);

}  // namespace CurrencyText
