// Text measured and laid out from the installed TrueType font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace {

using engine::render::Font;
using engine::render::FontStyle;
using engine::render::GlyphQuad;

// One font is loaded for the whole suite and shared by its tests, which only measure with it, lay
// text out and read its atlas.
class FontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { font_ = Font::Load(error_); }
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so the bodies can dereference font_
    // without a check of their own.
    if (!font_) GTEST_SKIP() << error_;
  }
  // Layout hands over its quads one at a time through the callback. The text starts at x 100 on a
  // baseline at y 50, the numbers that position checks are written against.
  std::vector<GlyphQuad> Quads(const std::string& s, float size) {
    std::vector<GlyphQuad> out;
    font_->Layout(s, size, FontStyle::Regular, {100, 50}, [&](const GlyphQuad& q) { out.push_back(q); });
    return out;
  }
  static inline std::unique_ptr<Font> font_;
  static inline std::string error_;
};

// Not a FontTest, so it runs even where the installed font cannot be loaded.
TEST(FontLoadTest, MissingFontFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_EQ(Font::Load(error, "/nonexistent/Face.ttf"), nullptr);
  EXPECT_NE(error.find("/nonexistent/Face.ttf"), std::string::npos) << error;
}

TEST_F(FontTest, WidthsGrowWithSizeAndTextAndBoldIsWider) {
  float w36 = font_->Measure("Level 12", 36);
  EXPECT_GT(w36, 36 * 2.5f);
  // Width scales with size: twice 36 must give twice the width, within one percent of w36.
  EXPECT_NEAR(font_->Measure("Level 12", 72), 2 * w36, 0.01f * w36);
  EXPECT_GT(font_->Measure("WWW", 36), font_->Measure("iii", 36));
  EXPECT_GT(font_->Measure("Level 12", 36, FontStyle::Bold), w36);
  EXPECT_EQ(font_->Measure("", 36), 0);
}

TEST_F(FontTest, AnyBytesMeasureWithoutFailingAndUnknownGlyphsTakeAPlace) {
  float e = font_->Measure("\xC3\xA9", 36);  // é: one glyph from two bytes
  EXPECT_GT(e, 0);
  // Reading each byte as a character of its own would take two places, so staying narrower than
  // two letters shows that the bytes were joined.
  EXPECT_LT(e, font_->Measure("ee", 36));
  // Bytes that are never valid UTF-8, sequences cut short, a four-byte character and an embedded
  // zero. The explicit length 3 keeps that last string from ending at its zero.
  const std::string odd[] = {"\xFF\xFE", "abc\xC3", "\xE2\x82", "\xF0\x9F\x98\x80", std::string("a\0b", 3)};
  for (const auto& s : odd) EXPECT_GE(font_->Measure(s, 36), 0) << s.size();
  EXPECT_GT(font_->Measure("\xE4\xB8\xAD", 36), 0);  // a CJK letter the atlas lacks shows as '?'
}

TEST_F(FontTest, GlyphsSitOnTheBaselineWithinTheLineAdvance) {
  float advance = font_->Measure("Tg", 40);
  auto quads = Quads("Tg", 40);
  // Fatal, since the lines below index both quads.
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_GE(quads[0].p0.x, 100 - 1);
  EXPECT_LE(quads[1].p1.x, 100 + advance + 2);
  EXPECT_NEAR(quads[0].p0.y, 50, 1.5f);       // T rests on the baseline
  // At size 40 the limit is 50 - 6 = 44, so the tail has to reach clearly under the baseline.
  EXPECT_LT(quads[1].p0.y, 50 - 40 * 0.15f);  // g hangs below it
  EXPECT_LE(quads[0].p1.y, 50 + font_->Ascent(40) + 1);
  EXPECT_TRUE(Quads(" ", 40).empty()) << "a space draws nothing";
  for (auto& q : quads) {
    EXPECT_LT(q.uv0.x, q.uv1.x);
    EXPECT_GT(q.uv0.y, q.uv1.y) << "atlas rows run down, the quad's y runs up";
  }
}

TEST_F(FontTest, AtlasHasAWhiteTexelAndABakedGlyph) {
  const auto& a = font_->atlas();
  auto at = [&](engine::Vec2 uv) {
    // Rows are stored one after another, and the casts round down to a texel. Both coordinates
    // must stay below 1: a v of 1 would index past the last row.
    return a.pixels[static_cast<std::size_t>(uv.y * a.height) * a.width +
                    static_cast<std::size_t>(uv.x * a.width)];
  };
  EXPECT_EQ(at(a.whiteUv), 255);
  EXPECT_EQ(at((a.discUv0 + a.discUv1) * 0.5f), 255);
  auto q = Quads("O", 48)[0];
  int covered = 0;
  // Moves one texel at a time along the glyph's middle row and counts those more than half
  // covered.
  for (float u = q.uv0.x; u < q.uv1.x; u += 1.0f / a.width) covered += at({u, (q.uv0.y + q.uv1.y) / 2}) > 128;
  EXPECT_GE(covered, 4) << "the middle row of an O crosses its stroke twice";
}

}  // namespace
