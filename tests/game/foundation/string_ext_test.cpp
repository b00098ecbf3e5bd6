/*
 * Checks the string helpers with tables of inputs and expected outputs: cutting, splitting,
 * removing characters and appending random capitals. Several rows hold non-ASCII text, so the
 * helpers must work on whole characters and not on bytes. The random test seeds the engine's
 * shared generator itself, which makes its result repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/StringExt.h"

namespace {

using namespace TarnwickExtensionMethods;
using Parts = std::vector<std::string>;

TEST(StringExt, CutString) {
  struct Case {
    const char* in;
    int max;
    const char* out;
  };
  const Case cases[] = {
      {"abcdef", 3, "abc"},
      {"ab", 3, "ab"},
      {"abc", 3, "abc"},
      {"", 3, ""},
      {"abc", 0, ""},
      {"abc", -1, ""},
      {"h\u00e9llo", 2, "h\u00e9"},  // never splits a character
  };
  // The limit counts characters: cutting the accented word at 2 keeps three UTF-8 bytes. Zero and
  // negative limits both give an empty string.
  for (const Case& c : cases) EXPECT_EQ(StringExt::CutString(c.in, c.max), c.out) << c.in << " " << c.max;
}

// The order shows in "a, ,b": the middle part is one blank, survives the empty check and is
// trimmed to an empty string afterwards. In ",," the parts are empty from the start, so the result
// has no parts.
TEST(StringExt, SplitDropsEmptyPartsBeforeTrimming) {
  struct Case {
    const char* in;
    char separator;
    Parts out;
  };
  const Case cases[] = {
      {"a, ,b", ',', {"a", "", "b"}},  // blanks only: trimmed after dropping, so it stays
      {"a,,b", ',', {"a", "b"}},
      {" x , y ", ',', {"x", "y"}},
      {"", ',', {}},
      {",,", ',', {}},
      {"one", ',', {"one"}},
      {"\ta;\u00a0b\u3000;c\n", ';', {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    // Both functions must agree on each row, including the one whose parts are padded with a
    // no-break space and an ideographic space.
    EXPECT_EQ(StringExt::ToArrayBySeparator(c.in, c.separator), c.out) << c.in;
    EXPECT_EQ(StringExt::ToListBySeparator(c.in, c.separator), c.out) << c.in;
  }
}

TEST(StringExt, RemovingCharacters) {
  struct Case {
    const char* in;
    const char* noWhitespace;
    const char* noDuplicates;
    const char* noRuns;
  };
  // "aabbba" separates the two duplicate rules: keeping first occurrences gives "ab", while
  // collapsing runs gives "aba" because the last a starts a new run. A plain space and a no-break
  // space count as different characters.
  const Case cases[] = {
      {"aabbba", "aabbba", "ab", "aba"},
      {"", "", "", ""},
      {"a", "a", "a", "a"},
      {"a b\tc\nd", "abcd", "a b\tc\nd", "a b\tc\nd"},
      {"x  \u00a0y", "xy", "x \u00a0y", "x \u00a0y"},
      {"\u00e9\u00e9a\u00e9", "\u00e9\u00e9a\u00e9", "\u00e9a", "\u00e9a\u00e9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExt::RemoveWhitespace(c.in), c.noWhitespace) << c.in;
    EXPECT_EQ(StringExt::RemoveAllDuplicateCharacters(c.in), c.noDuplicates) << c.in;
    EXPECT_EQ(StringExt::RemoveConsecutiveDuplicates(c.in), c.noRuns) << c.in;
  }
}

TEST(StringExt, AddRandomTextAppendsCapitalsFromTheEngineGenerator) {
  engine::Random::Seed(3);
  std::string expected = "id-";
  // This repeats the expected draws one by one. The upper bound 26 is exclusive, so the largest
  // offset is 25 and 'A' + 25 is 'Z'.
  for (int i = 0; i < 12; ++i) expected += static_cast<char>('A' + engine::Random::Range(0, 26));

  // Seeding again rewinds the generator. Without it the call would continue after the 12 draws
  // above and give other letters.
  engine::Random::Seed(3);
  EXPECT_EQ(StringExt::AddRandomText("id-", 12), expected);
  EXPECT_EQ(StringExt::AddRandomText("id-", 0), "id-");
  EXPECT_EQ(StringExt::AddRandomText("id-", -2), "id-");

  // With 2000 even draws over 26 letters, missing a given one has a chance of about 1 in 10^34, so
  // finding both A and Z shows that the ends of the range are reachable.
  std::string many = StringExt::AddRandomText("", 2000);
  ASSERT_EQ(many.size(), 2000u);
  for (char ch : many) ASSERT_TRUE(ch >= 'A' && ch <= 'Z') << ch;
  EXPECT_NE(many.find('A'), std::string::npos);
  EXPECT_NE(many.find('Z'), std::string::npos);
}

}  // namespace
