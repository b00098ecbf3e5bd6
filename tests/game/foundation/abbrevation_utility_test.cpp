/*
 * Pins the exact text of the four number formatters and the order of the unit table they are named
 * after. Each formatter has its own rules for decimals, rounding, signs and units, so the tables
 * concentrate on values where these differ or where rounding crosses a unit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/foundation/AbbrevationUtility.h"

namespace {

template <class T>
struct Case {
  T in;
  const char* out;
};

TEST(AbbrevationUtility, KFormatNumber) {
  // One decimal is kept and a zero decimal is dropped: 1049 becomes 1.049, then 1.0, then 1K. The
  // unit is settled before rounding, so 999950 gives 1000K.
  const Case<float> cases[] = {
      {999.9f, "999.9"},
      {1000, "1K"},
      {1049, "1K"},
      {1050, "1.1K"},  // 1.05 is taken to 7 digits first, then rounded half away
      {1250, "1.3K"},  // an exact half goes away from zero
      {1500, "1.5K"},
      {12340, "12.3K"},
      {2500000, "2500K"},  // no step above K
      {999950, "1000K"},
      {-5000, "-5000"},  // negatives stay plain
      {12.5f, "12.5"},
      {999, "999"},
      {0, "0"},
      {-0.5f, "-0.5"},
      {123.456789f, "123.4568"},  // at most 7 significant digits
      {1.0f / 3.0f, "0.3333333"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {-12345678, "-1.234568E+07"},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbrevationUtility::KFormatNumber(c.in), c.out) << c.in;
}

TEST(AbbrevationUtility, DotFormatNumber) {
  // INT_MIN has no positive counterpart in int, so plain negation before grouping would overflow.
  const Case<int> cases[] = {
      {1234567, "1,234,567"},
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {100000, "100,000"},
      {-1234, "-1,234"},
      {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbrevationUtility::DotFormatNumber(c.in), c.out) << c.in;
}

TEST(AbbrevationUtility, AbbreviateNumber) {
  // The unit is chosen before rounding, so 999.5 gives $1000 and not $1k. The float nearest 1e12
  // is 999999995904, slightly below the unit, and must still read $1t. A value that rounds to zero
  // loses its minus sign.
  const Case<float> cases[] = {
      {1500, "$1.5k"},    {2000, "$2k"},  // whole multiples have no decimal
      {2500000, "$2.5m"}, {1000000, "$1m"}, {1500000, "$1.5m"}, {1e9f, "$1b"},
      {1e12f, "$1t"},     {1049, "$1.0k"},  // not whole: always one decimal
      {1050, "$1.1k"},    {1250, "$1.3k"},  {-1500, "$-1.5k"},  {999.4f, "$999"},
      {999.5f, "$1000"},  {0, "$0"},        {-0.4f, "$0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.in), c.out) << c.in;
}

TEST(AbbrevationUtility, AbbreviateIntNumber) {
  // Two decimals are kept in every row, even without a unit. 999999 is 999.999 thousand and rounds
  // to 1,000.00k, with a group separator, instead of moving up to m.
  const Case<float> cases[] = {
      {1500, "1.50k"},       {999, "999.00"},   {0, "0.00"},     {1234567, "1.23m"},
      {999999, "1,000.00k"}, {-1500, "-1.50k"}, {1125, "1.13k"}, {2.5e9f, "2.50b"},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateIntNumber(c.in), c.out) << c.in;
}

TEST(AbbrevationUtility, UnitTableIsAscending) {
  // Copying into a vector keeps the table's own iteration order, so the comparison covers order as
  // well as content.
  std::vector<std::pair<std::int64_t, std::string>> table(AbbrevationUtility::abbrevations().begin(),
                                                          AbbrevationUtility::abbrevations().end());
  const std::vector<std::pair<std::int64_t, std::string>> expected{
      {1000, "k"}, {1000000, "m"}, {1000000000, "b"}, {1000000000000, "t"}};
  EXPECT_EQ(table, expected);
}

}  // namespace
