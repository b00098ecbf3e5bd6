// The debug console over the game: hidden until toggled, then drawn over the frame with
// the log, taking the mouse that lands on it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderFixture.h"
#include "SdlEvents.h"
#include "engine/core/Log.h"
#include "engine/platform/DebugConsole.h"

namespace render_test {
namespace {

class DebugConsoleTest : public RenderTest {
 protected:
  // Where the console first opens in the test window: below the top bar, its title bar first.
  static constexpr int kTitleY = kHeight * 22 / 100 + 8;

  // Draws the game first and the console second, since the other order would paint the console
  // over, then reads the result back. The size comes from the drawable, which can have more pixels
  // than the window has units on a high-density display.
  engine::render::Image Frame(engine::platform::DebugConsole& console) {
    renderer().DrawFrame(world, Box());
    console.Draw();
    auto d = window_->drawableSize();
    return engine::render::ReadFramebuffer(static_cast<int>(d.x), static_cast<int>(d.y));
  }
  // Counts differing pixels, not channels, hence the step of three. Both images must have the same
  // size, because the length of the first bounds the index into the second.
  static int Differences(const engine::render::Image& a, const engine::render::Image& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
      n += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1];
    return n;
  }
};

TEST_F(DebugConsoleTest, ToggledConsoleDrawsOverTheFrameAndTakesTheMouseOverIt) {
  engine::platform::DebugConsole console(*window_);
  engine::Log::Info("a line for the console");
  // The reference picture is taken with the console closed. The world is never stepped in this
  // test, so any later difference comes from the console.
  auto plain = Frame(console);
  SDL_Event click = testing_support::MouseEvent(SDL_MOUSEBUTTONDOWN, kWidth / 2, kTitleY + 30);
  EXPECT_FALSE(console.ProcessEvent(click)) << "a closed console takes nothing";
  EXPECT_EQ(Differences(plain, Frame(console)), 0);

  console.Toggle();
  // ImGui learns where its window is on the first frame it draws.
  Frame(console);
  auto shown = Frame(console);
  // At least twenty full rows' worth of pixels must change, so a few stray ones are not enough.
  EXPECT_GT(Differences(plain, shown), kWidth * 20);
  EXPECT_TRUE(console.ProcessEvent(click)) << "the click lands on the console, not the game";

  console.Toggle();
  EXPECT_EQ(Differences(plain, Frame(console)), 0);
}

// Pixels that differ between two frames inside a rectangle.
int DifferencesIn(const engine::render::Image& a, const engine::render::Image& b, int x0, int y0, int x1,
                  int y1) {
  // The right and bottom edges are exclusive: a band from kTitleY - 4 to kTitleY + 4 is eight
  // rows. The tolerance of 0 makes slight changes count too.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += !Near(PixelAt(a, x, y), PixelAt(b, x, y), 0);
  return n;
}

class DebugConsoleMouseTest : public DebugConsoleTest {
 protected:
  // A frame follows each event because ImGui acts on its input when a frame is drawn; sent
  // together, the steps of a drag would not be seen one by one.
  void Mouse(engine::platform::DebugConsole& console, Uint32 type, int x, int y) {
    console.ProcessEvent(testing_support::MouseEvent(type, x, y));
    Frame(console);
  }
  // Presses at `from`, moves to `to` in a few steps and lets go there.
  void Drag(engine::platform::DebugConsole& console, engine::Vec2 from, engine::Vec2 to) {
    // The pointer has to be over its target before the press, as ImGui picks what is grabbed from
    // what is hovered.
    Mouse(console, SDL_MOUSEMOTION, static_cast<int>(from.x), static_cast<int>(from.y));
    Mouse(console, SDL_MOUSEBUTTONDOWN, static_cast<int>(from.x), static_cast<int>(from.y));
    // These are fractions of the whole way: a drag of 150 passes 37.5 and 75 before it reaches
    // 150. The last must be 1 so that the button is released where the movement ended.
    for (float k : {0.25f, 0.5f, 1.0f}) {
      engine::Vec2 p = from + (to - from) * k;
      Mouse(console, SDL_MOUSEMOTION, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Mouse(console, SDL_MOUSEBUTTONUP, static_cast<int>(to.x), static_cast<int>(to.y));
  }
};

TEST_F(DebugConsoleMouseTest, OpensBelowTheTopBarAndIsMovedByItsTitleAndResizedByItsCorner) {
  engine::platform::DebugConsole console(*window_);
  auto plain = Frame(console);
  console.Toggle();
  Frame(console);
  auto shown = Frame(console);
  // The strip checked ends at 20% of the height, just above the 22% at which the console opens.
  EXPECT_EQ(DifferencesIn(plain, shown, 0, 0, kWidth, kHeight / 5), 0) << "the top bar stays in sight";
  EXPECT_GT(DifferencesIn(plain, shown, 0, kTitleY - 4, kWidth, kTitleY + 4), kWidth);

  // Only y changes, so the title must leave its old band of eight rows and appear in the same band
  // 150 lower.
  Drag(console, {kWidth / 2.0f, kTitleY}, {kWidth / 2.0f, kTitleY + 150});
  auto moved = Frame(console);
  EXPECT_EQ(DifferencesIn(plain, moved, 0, kTitleY - 4, kWidth, kTitleY + 4), 0) << "it left its place";
  EXPECT_GT(DifferencesIn(plain, moved, 0, kTitleY + 146, kWidth, kTitleY + 154), kWidth)
      << "its title is here";

  // The lower right corner, 150 lower now, dragged 100 to the left: the right part is free.
  const int bottom = kHeight * 22 / 100 + kHeight * 42 / 100 + 150, right = kWidth - 8;
  // This row lies above the corner being dragged but still inside the console, so it crosses the
  // body both before and after the resize.
  const int middle = bottom - 60;
  EXPECT_GT(DifferencesIn(plain, moved, right - 80, middle - 10, right - 10, middle + 10), 100);
  // Grabs the corner 3 pixels inside both edges and keeps y, so only the width changes. The right
  // edge ends up 100 further left, which clears the sampled strip from right - 80 to right - 10.
  Drag(console, {right - 3.0f, bottom - 3.0f}, {right - 103.0f, bottom - 3.0f});
  auto resized = Frame(console);
  EXPECT_EQ(DifferencesIn(plain, resized, right - 80, middle - 10, right - 10, middle + 10), 0);
  EXPECT_GT(DifferencesIn(plain, resized, 20, middle - 10, 90, middle + 10), 100)
      << "the rest is still there";
}

TEST_F(DebugConsoleTest, FaceHasTheSymbolsOfTheGamesLogLines) {
  engine::platform::DebugConsole console(*window_);
  // The font can be asked before the console has ever been opened or drawn.
  for (char32_t c : {U'\u27A1', U'\u2192', U'\u2026', U'\u00E9', U'A'})
    EXPECT_TRUE(console.DrawsCharacter(c)) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace render_test

namespace {

using engine::platform::ConsolePiece;

// Every character one unit wide.
float OneEach(std::string_view) { return 1; }

// Joins the pieces of each row and drops their colours. The first piece opens a row even without
// rowStart, and no pieces give no rows, as the empty text expects.
std::vector<std::string> Rows(const std::vector<ConsolePiece>& pieces) {
  std::vector<std::string> rows;
  for (const auto& p : pieces) {
    if (p.rowStart || rows.empty()) rows.emplace_back();
    rows.back() += p.text;
  }
  return rows;
}

// A word exactly as wide as the row stays whole: 'levelConfig' with its quotes is 13 wide and is
// cut only at width 12. Blanks at a break vanish, while leading ones stay as indentation.
// Characters of several bytes are measured and kept as one, and a width of 0 still yields the
// character instead of looping or losing it.
TEST(WrapRunsTest, BreaksAtBlanksAndInsideOnlyWordsLongerThanARow) {
  const engine::Color white = engine::Color::White();
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> rows;
  } cases[] = {
      {"short line", 20, {"short line"}},
      {"the key 'levelConfig' does not exist", 13, {"the key", "'levelConfig'", "does not", "exist"}},
      {"a 'levelConfig'", 12, {"a", "'levelConfig", "'"}},
      {"one  two   three", 5, {"one", "two", "three"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"\xE2\x9E\xA1 \xE2\x9E\xA1\xE2\x9E\xA1", 2, {"\xE2\x9E\xA1", "\xE2\x9E\xA1\xE2\x9E\xA1"}},
      {"  indented", 20, {"  indented"}},
      {"x", 0, {"x"}},
      {"", 10, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Rows(engine::platform::WrapRuns({{c.text, white}}, c.width, OneEach)), c.rows) << c.text;
}

TEST(WrapRunsTest, ColoursStayWithTheirTextAcrossRows) {
  const engine::Color red = engine::Color::Red(), blue = engine::Color::Blue();
  // "red words " takes 10 units and "blue" 4, which fills the row of 14 exactly. The next word
  // therefore wraps, and the blank before it is dropped, while the blank after "red words" stays
  // because its row goes on.
  auto pieces = engine::platform::WrapRuns({{"red words ", red}, {"blue words", blue}}, 14, OneEach);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].text, "red words ");
  EXPECT_EQ(pieces[0].color, red);
  EXPECT_EQ(pieces[1].text, "blue");
  EXPECT_FALSE(pieces[1].rowStart) << "a colour change is no new row";
  EXPECT_EQ(pieces[1].color, blue);
  EXPECT_EQ(pieces[2].text, "words");
  EXPECT_TRUE(pieces[2].rowStart);
  EXPECT_EQ(pieces[2].color, blue);
}

}  // namespace
