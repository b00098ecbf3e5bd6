// The real game binary with its window: offscreen (EGL, no display) and under a private
// X server with real X mouse events.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "StartPanel.h"
#include "StoreFixture.h"
#include "XServer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screenshot.h"
#include "engine/platform/Window.h"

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

// A run that could not open its window says so (and is skipped where no GL exists).
bool NoWindow(const ChildProcess& game) {
  return game.output().find("cannot open a window") != std::string::npos;
}

// The start panel's merge button in the default 540 x 960 window (window pixels, origin
// top left), from the game booted in this process.
std::optional<engine::ui::Rect> MergeButtonInWindow(const std::string& dataDir) {
  auto r = StartPanelButtonRect(dataDir, kMergeButton);
  if (!r) return std::nullopt;
  engine::render::Letterbox box({1080, 1920}, {540, 960}, {540, 960});
  engine::Vec2 a = box.ScreenToImage(r->min()), b = box.ScreenToImage(r->max());
  return engine::ui::Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

TEST_F(DesktopTest, OffscreenRunShowsTheStartPanelInTheScreenshotAfterTheGivenSeconds) {
  auto button = MergeButtonInWindow((dir.path() / "layout").string());
  ASSERT_TRUE(button) << "the game shows no start panel";
  SeedSecondLevel(data());
  std::string shot = (dir.path() / "shot.png").string();
  ChildProcess game(Game({"--seconds", "4", "--screenshot", shot}),
                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  auto code = game.Wait(120);
  ASSERT_TRUE(code.has_value()) << game.output();
  if (*code != 0 && NoWindow(game) && !Required()) GTEST_SKIP() << "no offscreen GL: " << game.output();
  ASSERT_EQ(*code, 0) << game.output();
  auto img = engine::render::ReadImageFile(shot);
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  // The button is drawn over its rectangle in one colour, unlike what lies beside it.
  const auto& r = *button;
  auto pixel = [&](float x, float y) {
    const auto* p = img.at(static_cast<int>(x), static_cast<int>(y));
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  auto inside = pixel(r.x + 5, r.y + 5);
  EXPECT_EQ(pixel(r.x + r.width - 5, r.y + r.height - 5), inside);
  EXPECT_EQ(pixel(r.x + 5, r.y + r.height - 5), inside);
  EXPECT_NE(pixel(r.x - 5, r.center().y), inside);
  auto report = Report();
  ASSERT_TRUE(report.is_object()) << game.output();
  EXPECT_GE(report["time"].get<double>(), 4.0);
  EXPECT_EQ(report["uiState"], "Init") << "the start panel is up";
}

TEST_F(DesktopTest, RealMouseClickUnderXFiresTheStartPanelsButton) {
  if (!OnPath("Xvfb") || !OnPath("xdotool"))
    SKIP_OR_FAIL("Xvfb and xdotool are needed (tools/packages-window.txt)");
  auto button = MergeButtonInWindow((dir.path() / "layout").string());
  ASSERT_TRUE(button) << "the game shows no start panel";
  SeedSecondLevel(data());
  XServer x;
  if (x.display().empty()) SKIP_OR_FAIL("Xvfb did not start: " << x.log());
  // Long enough for the click to land well before the run ends by itself.
  ChildProcess game(Game({"--seconds", "8"}),
                    {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(game.started());
  const std::string xdo = "DISPLAY=" + x.display() + " timeout 60 xdotool ";
  std::string window = Capture(xdo + "search --sync --onlyvisible --name '^Tarnwick$' 2>/dev/null");
  ASSERT_FALSE(window.empty()) << game.output();
  window = window.substr(0, window.find('\n'));
  ASSERT_TRUE(game.WaitForOutput(kLevelLoaded, 60)) << game.output();
  // Asking for the pointer afterwards makes sure the X server has sent the click on.
  engine::Vec2 c = button->center();
  std::string where =
      Capture(xdo + "mousemove --window " + window + " " + std::to_string(static_cast<int>(c.x)) + " " +
              std::to_string(static_cast<int>(c.y)) + " click 1 getmouselocation");
  ASSERT_NE(where.find("x:"), std::string::npos) << where;
  auto code = game.Wait(120);
  ASSERT_TRUE(code.has_value()) << game.output();
  EXPECT_EQ(*code, 0) << game.output();
  auto report = Report();
  ASSERT_TRUE(report.is_object()) << game.output();
  EXPECT_EQ(report["uiState"], "MergePanelView") << "the click opened the merge panel\n" << game.output();
}

TEST_F(DesktopTest, SigtermQuitsTheWindowThroughTheGamesQuitPath) {
  ChildProcess game(Game({}), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(game.started());
  if (!game.WaitForOutput(kLevelLoaded, 60)) {
    if (!Required() && NoWindow(game)) GTEST_SKIP() << "no offscreen GL: " << game.output();
    FAIL() << game.output();
  }
  game.Signal(SIGTERM);
  auto code = game.Wait(60);
  ASSERT_TRUE(code.has_value()) << "the game did not quit on SIGTERM\n" << game.output();
  EXPECT_EQ(*code, 0) << game.output();
  EXPECT_TRUE(Report().is_object()) << "the quit path writes the report\n" << game.output();
}

// The window opens with the driver the display check found answering, not with SDL's own
// order (which may settle on a driver that shows nothing).
TEST(WindowDriverTest, TheWindowOpensWithTheDriverTheDisplayCheckFound) {
  if (!OnPath("Xvfb")) SKIP_OR_FAIL("Xvfb is needed (tools/packages-window.txt)");
  XServer x;
  if (x.display().empty()) SKIP_OR_FAIL("Xvfb did not start: " << x.log());
  struct Env {
    std::string name;
    std::optional<std::string> old;
    explicit Env(std::string n, const char* value) : name(std::move(n)) {
      if (const char* v = std::getenv(name.c_str())) old = v;
      value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }
    ~Env() { old ? setenv(name.c_str(), old->c_str(), 1) : unsetenv(name.c_str()); }
  };
  Env display("DISPLAY", x.display().c_str()), wayland("WAYLAND_DISPLAY", nullptr),
      driver("SDL_VIDEODRIVER", nullptr);
  ASSERT_EQ(engine::platform::Window::MissingDisplay(), "");
  std::string error;
  engine::platform::WindowSettings settings;
  settings.vsync = false;
  auto window = engine::platform::Window::Open(settings, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_EQ(window->videoDriver(), "x11");
}

}  // namespace
}  // namespace desktop_test
