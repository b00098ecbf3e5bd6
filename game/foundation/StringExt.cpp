/*
 * Trims, cuts, splits and de-duplicates UTF-8 text by stepping through it in units, each one
 * character or one malformed byte. UnitLength measures a unit, Units lists them as views into the
 * input, and CodePoint decodes one for the white-space test. The views are valid only while the
 * input lives, so results are built as new strings.
 */
#include "game/foundation/StringExt.h"

#include <unordered_set>

#include "engine/core/Random.h"

namespace TarnwickExtensionMethods::StringExt {
namespace {

// Byte length of the character starting at `pos`; a malformed byte counts as one character.
std::size_t UnitLength(std::string_view s, std::size_t pos) {
  // Plain char may be signed; without the cast 0xC3 could be negative and pass the < 0x80 test.
  auto lead = static_cast<unsigned char>(s[pos]);
  // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
  // continuation byte such as 0xA9 fits no pattern and gets 1.
  std::size_t len = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
  // Also keeps the loop below from reading past the end when the last character is cut short.
  if (pos + len > s.size()) return 1;
  for (std::size_t i = 1; i < len; ++i)
    if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) return 1;
  return len;
}

std::vector<std::string_view> Units(std::string_view s) {
  std::vector<std::string_view> out;
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t len = UnitLength(s, pos);
    out.push_back(s.substr(pos, len));
    pos += len;
  }
  return out;
}

// The unit must not be empty. For the bytes C3 A9 the result is (0x03 << 6) | 0x29 = 0xE9.
char32_t CodePoint(std::string_view unit) {
  auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(unit[i])); };
  switch (unit.size()) {
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default:
      return b(0);
  }
}

// The Unicode white-space characters (separators, tabs, line and paragraph breaks).
bool IsWhiteSpace(std::string_view unit) {
  char32_t c = CodePoint(unit);
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string Trim(std::string_view s) {
  auto units = Units(s);
  // In text of white space only, first meets last and the result is empty.
  std::size_t first = 0, last = units.size();
  while (first < last && IsWhiteSpace(units[first])) ++first;
  while (last > first && IsWhiteSpace(units[last - 1])) --last;
  std::string out;
  for (std::size_t i = first; i < last; ++i) out += units[i];
  return out;
}

}  // namespace

std::string AddRandomText(std::string_view s, int amount) {
  std::string out(s);
  for (int i = 0; i < amount; ++i) out += static_cast<char>('A' + engine::Random::Range(0, 26));
  return out;
}

std::string CutString(std::string_view value, int maxLength) {
  if (maxLength <= 0) return {};
  std::size_t pos = 0;
  // Each step covers a whole unit: for "née" and 2, pos goes 1, 3 and the cut gives "né".
  for (int n = 0; n < maxLength && pos < value.size(); ++n) pos += UnitLength(value, pos);
  return std::string(value.substr(0, pos));
}

std::vector<std::string> ToArrayBySeparator(std::string_view str, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // After the last part start is size() + 1, which ends the loop. "a,,b" yields "a" and "b"; the
  // empty range at 2 is skipped.
  while (start <= str.size()) {
    std::size_t end = str.find(separator, start);
    if (end == std::string_view::npos) end = str.size();
    if (end > start) parts.push_back(Trim(str.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

std::string RemoveWhitespace(std::string_view str) {
  std::string out;
  for (auto u : Units(str))
    if (!IsWhiteSpace(u)) out += u;
  return out;
}

std::string RemoveAllDuplicateCharacters(std::string_view str) {
  std::string out;
  std::unordered_set<std::string_view> seen;
  for (auto u : Units(str))
    if (seen.insert(u).second) out += u;
  return out;
}

std::string RemoveConsecutiveDuplicates(std::string_view str) {
  std::string out;
  // An empty view equals no unit, so the first one is kept. Only neighbours are compared: "aabba"
  // gives "aba".
  std::string_view previous;
  for (auto u : Units(str)) {
    if (u != previous) out += u;
    previous = u;
  }
  return out;
}

}  // namespace TarnwickExtensionMethods::StringExt
