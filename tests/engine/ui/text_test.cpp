/*
 * Checks how a label chooses its font size inside its box and how its markup is split into styled
 * runs. The sizing tests compare the resolved size with the box limits, using the static text
 * metrics that all labels share, and one test replaces those metrics with simple arithmetic. The
 * markup test covers both the parsed runs and the plain text that remains.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using namespace engine::ui;
using namespace testing_support;
using engine::Vec2;
using engine::Vec3;

class TextTest : public UiTest {
 protected:
  // The metrics are static and outlive a test, so a replacement left in place would change the
  // sizes in the tests after it.
  void TearDown() override { Text::ResetMetrics(); }
  Text* MakeText(Vec2 size, const std::string& s) {
    // Made on first use and shared by later labels of the same test. A new fixture object per test
    // starts it at null again.
    if (!canvas) canvas = MakeCanvas();
    auto* t = MakeRect("Label", Obj(canvas), {{0, 0}, size})->AddComponent<Text>();
    t->SetText(s);
    t->SetEnableAutoSizing(true);
    t->SetFontSizeMin(18);
    t->SetFontSizeMax(72);
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
  Text* shortText = MakeText({300, 300}, "COMBO");
  EXPECT_FLOAT_EQ(shortText->ResolvedFontSize(), 72);

  Text* longText =
      MakeText({300, 300}, "Sharpening the swords and filling the chests with money for the road");
  float size = longText->ResolvedFontSize();
  EXPECT_GT(size, 18);
  EXPECT_LT(size, 72);
  // Works out the fit apart from the resolver: the wrapped lines' total height and each line's
  // width must stay within 300 px. Wrapping is redone for the size asked about, since a larger
  // font can need more lines.
  auto fits = [&](float s) {
    auto lines = longText->Lines(s);
    if (lines.size() * s * Text::metrics().lineHeight > 300) return false;
    for (auto& l : lines)
      if (Text::metrics().measure(l, s) > 300) return false;
    return true;
  };
  EXPECT_TRUE(fits(size));
  // Half a pixel more must overflow; without this check any fitting size above 18 would pass.
  EXPECT_FALSE(fits(size + 0.5f));

  Text* tiny = MakeText({20, 20}, "Polishing the armors...");
  // The text does not fit 20 px at 18 either, so here the minimum wins over the box.
  EXPECT_FLOAT_EQ(tiny->ResolvedFontSize(), 18);  // never below the minimum
  tiny->SetEnableAutoSizing(false);
  tiny->SetFontSize(40);
  EXPECT_FLOAT_EQ(tiny->ResolvedFontSize(), 40);
}

TEST_F(TextTest, RendererMetricsDriveTheLayout) {
  Text* t = MakeText({300, 300}, "AAAA");
  // Every glyph as wide as the font is tall: four glyphs fit 300 px at 75, capped at 72.
  Text::SetMetrics({[](std::string_view s, float size) { return static_cast<float>(s.size()) * size; }, 1});
  EXPECT_FLOAT_EQ(t->ResolvedFontSize(), 72);
  t->SetText("AAAAAAAAAA");  // ten: 30 px on one line, or wrapped never (one word)
  // Ten glyphs, each as wide as the font size, fill 300 px at exactly 30.
  EXPECT_NEAR(t->ResolvedFontSize(), 30, 0.01f);
}

TEST_F(TextTest, RichTextColourTagsBecomeRuns) {
  engine::Color base{1, 1, 1, 0.5f};
  auto runs = ParseRichText("Get <color=#FF0000>10</color> <b>coins</b> <sprite=1> <color=zzz>", base);
  // Stops the test on a wrong count, because the checks below index up to runs[4].
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "Get ");
  EXPECT_EQ(runs[0].color, base);
  EXPECT_EQ(runs[1].text, "10");
  EXPECT_EQ(runs[1].color, (engine::Color{1, 0, 0, 0.5f}));  // the text's own alpha still applies
  EXPECT_EQ(runs[2].text, " ");
  // The space between the two tagged words is a run of its own: a closed colour on one side and
  // bold on the other keep it from joining either.
  EXPECT_EQ(runs[3].text, "coins");
  EXPECT_TRUE(runs[3].bold);
  EXPECT_EQ(runs[4].text, " <sprite=1> <color=zzz>");  // unknown or broken tags stay text

  Text* t = MakeText({300, 100}, "<color=yellow>LEVEL UP!</color>");
  EXPECT_EQ(t->PlainText(), "LEVEL UP!");
  // With markup off, the tags count as ordinary characters and come back in the plain text.
  t->SetRichText(false);
  EXPECT_EQ(t->PlainText(), "<color=yellow>LEVEL UP!</color>");
}

}  // namespace
