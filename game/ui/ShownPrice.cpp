/*
 * Parses a label's text as one whole integer and gives no value for anything else.
 */
#include "game/ui/ShownPrice.h"

#include <charconv>
#include <string>

#include "engine/ui/Text.h"

std::optional<int> ShownPrice(const engine::ui::Text* priceText) {
  if (!priceText) return std::nullopt;
  const std::string& s = priceText->text();
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const auto last = s.find_last_not_of(" \t\r\n");
  int value = 0;
  const char* begin = s.data() + first;
  const char* end = s.data() + last + 1;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The number must use up the trimmed text: " 250 " gives 250, while "250$" stops at the $ and
  // gives none, as does a number too large for int.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}
