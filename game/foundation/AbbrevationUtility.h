#pragma once
// Short labels for amounts. One fixed culture everywhere: '.' decimal point, ','
// between thousands, "NaN"/"Infinity" for non-numbers, no dependence on the device.
//
// Floats are written the way the interface always wrote them: the value is first
// taken to 7 significant digits, and any shorter format then rounds those digits
// half away from zero (so 1.05 at one decimal is 1.1, 1.25 is 1.3).
#include <cstdint>
#include <map>
#include <string>

namespace AbbrevationUtility {

// Unit -> suffix, ascending: 1000 "k", 1000000 "m", 1000000000 "b", 1000000000000 "t".
const std::map<std::int64_t, std::string>& abbrevations();

// The float's default text: at most 7 significant digits, fixed point for exponents -5 < x < 7,
// otherwise "d.dddE+XX": 12.5 -> "12.5", 0 -> "0".
std::string GeneralFormat(float number);
// Below 1000 (negatives included) the plain number (at most 7 significant digits);
// from 1000 the number / 1000 with at most one decimal and "K": 1500 -> "1.5K".
std::string KFormatNumber(float number);
// The number with ',' between thousands and no decimals: 1234567 -> "1,234,567".
std::string DotFormatNumber(int number);
// "$" label with the largest fitting suffix: 1500 -> "$1.5k", 2000 -> "$2k", 999.4 -> "$999".
std::string AbbreviateNumber(float number);
// Two decimals and the largest fitting suffix: 1500 -> "1.50k", 999 -> "999.00".
std::string AbbreviateIntNumber(float number);

}  // namespace AbbrevationUtility
