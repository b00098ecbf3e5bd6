/*
 * Formats floats from a string of decimal digits: SevenDigits rounds the value once, RoundHalfAway
 * shortens the digits, and Fixed or General lays them out as text. The public float functions
 * choose a unit, divide by it and add the suffix. Zero has a single form, an empty digit string
 * without a sign, which the later steps rely on.
 */
#include "game/foundation/AbbrevationUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace AbbrevationUtility {
namespace {

// A finite value as decimal digits: value = 0.d1 d2 d3 ... x 10^pointPos.
struct Decimal {
  bool negative = false;
  std::string digits;  // no trailing zeros; empty for zero
  int pointPos = 0;
};

// 12.5 prints as 1.250000e+01 and yields digits "125" with pointPos 2, that is 0.125 x 10^2.
Decimal SevenDigits(float value) {
  // "-d.dddddde+XX": the exact float rounded to 7 significant digits.
  std::string sci = fmt::format("{:.6e}", static_cast<double>(value));
  Decimal d;
  std::size_t i = 0;
  if (sci[i] == '-') {
    d.negative = true;
    ++i;
  }
  std::size_t e = sci.find('e');
  for (; i < e; ++i)
    if (sci[i] != '.') d.digits += sci[i];
  // The printed exponent places the point behind the first digit and pointPos places it in front,
  // hence the + 1.
  d.pointPos = std::atoi(sci.c_str() + e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Negative zero ends here too and loses its sign.
  if (d.digits.empty()) d = Decimal{};
  return d;
}

// Keeps `decimals` digits behind the point, rounding half away from zero.
Decimal RoundHalfAway(Decimal d, int decimals) {
  // Count of leading digits that survive. 0.125 at two decimals has pointPos 0, so keep is 2 and
  // the third digit, 5, turns 12 into 13.
  int keep = d.pointPos + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return d;
  // The first digit lies beyond the rounding place, as with 0.04 at zero decimals. A keep of 0
  // goes on, because 0.6 must still round up to 1.
  if (keep < 0) return Decimal{};
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // Reached when each kept digit was 9 or none was kept. 9.96 at one decimal turns 99 into 00,
      // then 100 with pointPos 2, which reads as 10.
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d = Decimal{};
  return d;
}

// Places outside the stored digits read as 0, which restores stripped trailing zeros and fills the
// gap behind the point in 0.05.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string Grouped(const std::string& integer) {
  std::string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 1234567 before indexes 1
    // and 4.
    if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out;
}

std::string NonFinite(float value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Fixed-point text with between minDecimals and maxDecimals digits behind the point.
// A value that rounds to zero carries no sign.
std::string Fixed(float value, int minDecimals, int maxDecimals, bool groups = false) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = RoundHalfAway(SevenDigits(value), maxDecimals);
  std::string integer;
  for (int i = 0; i < d.pointPos; ++i) integer += DigitAt(d, i);
  if (integer.empty()) integer = "0";
  std::string fraction;
  for (int i = 0; i < maxDecimals; ++i) fraction += DigitAt(d, d.pointPos + i);
  while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  out += groups ? Grouped(integer) : integer;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

// General format with 7 significant digits: fixed point for exponents -5 < x < 7,
// otherwise "d.dddE+XX".
std::string General(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = SevenDigits(value);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  int exponent = d.pointPos - 1;
  // 1234567 has exponent 6 and stays in fixed point; 12345678 has exponent 7 and gives
  // "1.234568E+07".
  if (exponent >= 7 || exponent <= -5) {
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  // 0.05 has pointPos -1, so one zero goes between the point and the 5.
  if (d.pointPos <= 0) return out + "0." + std::string(-d.pointPos, '0') + d.digits;
  for (int i = 0; i < d.pointPos; ++i) out += DigitAt(d, i);
  if (static_cast<int>(d.digits.size()) > d.pointPos) out += "." + d.digits.substr(d.pointPos);
  return out;
}

}  // namespace

const std::map<std::int64_t, std::string>& abbrevations() {
  static const std::map<std::int64_t, std::string> table = {
      {1000, "k"}, {1000000, "m"}, {1000000000, "b"}, {1000000000000, "t"}};
  return table;
}

std::string GeneralFormat(float number) { return General(number); }

std::string KFormatNumber(float number) {
  if (number < 1000) return General(number);
  return Fixed(number / 1000.0f, 0, 1) + "K";
}

std::string DotFormatNumber(int number) {
  // Widened first, because negating the lowest int would overflow.
  std::int64_t n = number;
  std::string digits = std::to_string(n < 0 ? -n : n);
  return (n < 0 ? "-" : "") + Grouped(digits);
}

std::string AbbreviateNumber(float number) {
  const auto& table = abbrevations();
  for (auto it = table.rbegin(); it != table.rend(); ++it) {
    auto unit = static_cast<float>(it->first);
    // Units run from largest to smallest, so the first fit wins. The absolute value lets -1500
    // find the thousands and give "$-1.5k".
    if (std::fabs(number) < unit) continue;
    // An exact multiple shows no decimal and anything else shows one, so 2000 gives "$2k" and 2040
    // gives "$2.0k".
    bool whole = std::fmod(number, unit) == 0;
    std::string text = Fixed(number / unit, whole ? 0 : 1, whole ? 0 : 1);
    std::replace(text.begin(), text.end(), ',', '.');
    return "$" + text + it->second;
  }
  std::string text = Fixed(number, 0, 0);
  std::replace(text.begin(), text.end(), ',', '.');
  return "$" + text;
}

std::string AbbreviateIntNumber(float number) {
  const auto& table = abbrevations();
  for (auto it = table.rbegin(); it != table.rend(); ++it) {
    auto unit = static_cast<float>(it->first);
    // Grouping shows only above the largest unit, where 1234 trillion reads "1,234.00t"; below it
    // the quotient normally stays under 1000.
    if (std::fabs(number) >= unit) return Fixed(number / unit, 2, 2, true) + it->second;
  }
  return Fixed(number, 2, 2, true);
}

}  // namespace AbbrevationUtility
