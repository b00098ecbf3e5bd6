#pragma once
// String helpers of the studio framework. Text is UTF-8; every operation counts and
// compares whole characters (code points), never bytes, so a cut or a de-duplication
// cannot split a character.
#include <string>
#include <string_view>
#include <vector>

namespace TarnwickExtensionMethods::StringExt {

// `s` followed by `amount` capital letters A-Z, each drawn from the engine's generator.
std::string AddRandomText(std::string_view s, int amount);
// The first `maxLength` characters (all of `value` when it is not longer).
std::string CutString(std::string_view value, int maxLength);
// Split at `separator`, empty parts dropped, then each part trimmed of white space
// (so a part of blanks only stays, as an empty part).
std::vector<std::string> ToArrayBySeparator(std::string_view str, char separator);
inline std::vector<std::string> ToListBySeparator(std::string_view str, char separator) {
  return ToArrayBySeparator(str, separator);
}
std::string RemoveWhitespace(std::string_view str);
// Each character once, in order of first appearance.
std::string RemoveAllDuplicateCharacters(std::string_view str);
// Every run of one repeated character reduced to one.
std::string RemoveConsecutiveDuplicates(std::string_view str);

}  // namespace TarnwickExtensionMethods::StringExt
