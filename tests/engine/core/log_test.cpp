/*
 * Runs a table of tagged strings through engine::AnsiColored and compares each result with the
 * exact escape sequences expected.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnsiColoredTest, ColourTagsBecomeTerminalColoursAndAllElseStays) {
  // The hex pairs turn into decimal channels, so FFEB04 reads 255;235;4. A closing tag brings back
  // the enclosing colour, or plain at the outermost level; the alpha pair in FF0000CC has no
  // effect on the output.
  const std::string yellow = "\x1b[38;2;255;235;4m", red = "\x1b[38;2;255;0;0m", plain = "\x1b[39m";
  struct Case {
    const char* text;
    std::string expected;
  } cases[] = {
      {"<color=#FFEB04>[[A.B] [Line:3]] \xE2\x9E\xA1 hi</color>",
       yellow + "[[A.B] [Line:3]] \xE2\x9E\xA1 hi" + plain},
      {"no tags at all", "no tags at all"},
      {"<color=#ffeb04>a<color=#FF0000CC>b</color>c</color>d",
       yellow + "a" + red + "b" + yellow + "c" + plain + "d"},
      {"<color=#FF0000>never closed", red + "never closed" + plain},
      {"stray </color> and <b>bold</b>", "stray </color> and <b>bold</b>"},
      {"<color=red>named</color>", "<color=red>named</color>"},
      {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
      {"a < b <color=#FF0000", "a < b <color=#FF0000"},
      {"List<int> <<color=#FF0000>>", "List<int> <" + red + ">" + plain},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::AnsiColored(c.text), c.expected) << c.text;
}

}  // namespace
