// The real game binary with its window: offscreen (EGL, no display) and under a private
// X server with real X mouse events.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "StoreFixture.h"
#include "XServer.h"
#include "engine/render/Screenshot.h"

namespace desktop_test {
namespace {

bool Required() {
  const char* v = std::getenv("TARNWICK_REQUIRE_WINDOW_TESTS");
  return v && *v && std::string(v) != "0";
}

#define SKIP_OR_FAIL(why)          \
  do {                             \
    if (Required()) FAIL() << why; \
    GTEST_SKIP() << why;           \
  } while (0)

// Output of a shell command (stdout only).
std::string Capture(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

class DesktopTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::string data() const { return (dir.path() / "data").string(); }
  std::string report() const { return (dir.path() / "report.json").string(); }
  std::vector<std::string> Game(std::vector<std::string> extra) const {
    std::vector<std::string> argv = {TARNWICK_BINARY, "--data-dir", data(), "--report", report()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
  }
  nlohmann::json Report() const {
    std::ifstream in(report());
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
};

// The window check canvas: a 600 x 240 button in the middle of a 1080 x 1920 screen, shown
// in the default 540 x 960 window at half size.
constexpr int kButtonLeftInWindow = 270 - 150;
constexpr int kButtonRightInWindow = 270 + 150;
constexpr int kButtonMiddleInWindow = 480;

TEST_F(DesktopTest, OffscreenRunDrawsTheCanvasAndWritesItAsAPngAfterTheGivenSeconds) {
  std::string shot = (dir.path() / "shot.png").string();
  ChildProcess game(Game({"--seconds", "0.5", "--screenshot", shot, "--window-check"}),
                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  auto code = game.Wait(60);
  ASSERT_TRUE(code.has_value()) << game.output();
  if (*code != 0 && game.output().find("cannot") != std::string::npos && !Required())
    GTEST_SKIP() << "no offscreen GL: " << game.output();
  ASSERT_EQ(*code, 0) << game.output();
  auto img = engine::render::ReadImageFile(shot);
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  auto green = [&](int x, int y) {
    const auto* p = img.at(x, y);
    return p[1] > 150 && p[0] < 80 && p[2] < 120;
  };
  // The button is drawn exactly over its rectangle, and nowhere beside it.
  EXPECT_TRUE(green(kButtonLeftInWindow + 4, kButtonMiddleInWindow));
  EXPECT_TRUE(green(kButtonRightInWindow - 4, kButtonMiddleInWindow));
  EXPECT_FALSE(green(kButtonLeftInWindow - 4, kButtonMiddleInWindow));
  EXPECT_FALSE(green(kButtonRightInWindow + 4, kButtonMiddleInWindow));
  auto r = Report();
  ASSERT_TRUE(r.is_object()) << game.output();
  EXPECT_GE(r["time"].get<double>(), 0.5);

  // The same picture comes out of another run, to the bit.
  std::string again = (dir.path() / "again.png").string();
  ChildProcess second(Game({"--frames", "3", "--screenshot", again, "--window-check"}),
                      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(second.Wait(60), 0) << second.output();
  EXPECT_EQ(engine::render::ReadImageFile(again).rgb, img.rgb);
}

TEST_F(DesktopTest, RealMouseClickUnderXFiresTheDrawnButtonAndSigtermQuitsThroughTheGame) {
  if (!OnPath("Xvfb") || !OnPath("xdotool"))
    SKIP_OR_FAIL("Xvfb and xdotool are needed (tools/packages-window.txt)");
  XServer x;
  if (x.display().empty()) SKIP_OR_FAIL("Xvfb did not start: " << x.log());
  ChildProcess game(Game({"--window-check"}),
                    {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(game.started());
  const std::string xdo = "DISPLAY=" + x.display() + " timeout 60 xdotool ";
  std::string window = Capture(xdo + "search --sync --onlyvisible --name '^Tarnwick$' 2>/dev/null");
  ASSERT_FALSE(window.empty()) << game.output();
  window = window.substr(0, window.find('\n'));
  // A click beside the button hits the backdrop; one inside it fires the button.
  std::string click = " click --window " + window + " 1";
  ASSERT_EQ(
      std::system((xdo + "mousemove --window " + window + " " + std::to_string(kButtonLeftInWindow - 10) +
                   " " + std::to_string(kButtonMiddleInWindow) + click)
                      .c_str()),
      0);
  ASSERT_EQ(
      std::system((xdo + "mousemove --window " + window + " " + std::to_string(kButtonLeftInWindow + 10) +
                   " " + std::to_string(kButtonMiddleInWindow) + click)
                      .c_str()),
      0);
  EXPECT_TRUE(game.WaitForOutput("window check: button clicked", 60)) << game.output();
  game.Signal(SIGTERM);
  auto code = game.Wait(60);
  ASSERT_TRUE(code.has_value()) << "the game did not quit on SIGTERM\n" << game.output();
  EXPECT_EQ(*code, 0) << game.output();
  const std::string& out = game.output();
  EXPECT_EQ(out.find("window check: button clicked"), out.rfind("window check: button clicked"))
      << "only the click on the button fires it\n"
      << out;
  EXPECT_TRUE(Report().is_object()) << "the quit path writes the report\n" << out;
}

}  // namespace
}  // namespace desktop_test
