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
#include <vector>

#include "ChildProcess.h"
#include "StartPanel.h"
#include "StoreFixture.h"
#include "XServer.h"
#include "engine/platform/Window.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/CanvasQueries.h"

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

// Centres of the start screen's merge button and of the named merge panel objects (once the
// button opened the panel) in the default 540 x 960 window (window pixels), from the game
// booted in this process.
std::vector<engine::Vec2> MergePanelPointsInWindow(const std::string& dataDir,
                                                   const std::vector<std::string>& names) {
  SeedSecondLevel(dataDir);
  engine::World world;
  game::GameSetup setup;
  setup.dataDir = dataDir;
  game::Game session(world, setup);
  engine::render::Letterbox box({1080, 1920}, {540, 960}, {540, 960});
  auto centre = [&](const char* name) {
    return box.ScreenToImage(ScreenRect(*engine::ui::FindCanvasObject(world, name)).center());
  };
  std::vector<engine::Vec2> points;
  engine::Log::SetStderrEnabled(false);
  if (session.Boot() && StepUntilShown(world, kMergeButton)) {
    points.push_back(centre(kMergeButton));
    // Clicked once nothing covers it any more (the start panel's buttons settle in first).
    for (int i = 0; i < 20 * 60 && !engine::ui::CanClickByName(world, kMergeButton); ++i) world.Step(1.0f / 60.0f);
    if (engine::ui::ClickByName(world, kMergeButton) && StepUntilShown(world, names.back().c_str()))
      for (const auto& name : names) points.push_back(centre(name.c_str()));
  }
  engine::Log::SetStderrEnabled(true);
  return points;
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

// The window's mouse drags a sword across the merge board: pressed on it, moved in steps,
// released over another sword of its level, it merges there.
TEST_F(DesktopTest, RealMouseDragUnderXMergesTheSwordWhereItIsDropped) {
  if (!OnPath("Xvfb") || !OnPath("xdotool"))
    SKIP_OR_FAIL("Xvfb and xdotool are needed (tools/packages-window.txt)");
  auto points = MergePanelPointsInWindow((dir.path() / "layout").string(), {"GridCell0", "GridCell5"});
  ASSERT_EQ(points.size(), 3u) << "the game shows no merge panel";
  SeedSecondLevel(data());
  {
    auto store = engine::KeyedStore::Open(data());
    std::string ring = R"([{"isUnlocked":true,"isFull":false,"level":-1})";
    for (int i = 1; i < 8; ++i)
      ring += i < 3 ? R"(,{"isUnlocked":true,"isFull":false,"level":-1})"
                    : R"(,{"isUnlocked":false,"isFull":false,"level":-1})";
    store->SaveJson("characterCellList", ring + "]");
    std::string grid = "[";
    for (int i = 0; i < 12; ++i)
      grid +=
          std::string(i ? "," : "") + (i == 0 || i == 5 ? R"({"isUnlocked":true,"isFull":true,"level":1})"
                                                        : R"({"isUnlocked":true,"isFull":false,"level":-1})");
    store->SaveJson("inventoryCellList", grid + "]");
  }
  XServer x;
  if (x.display().empty()) SKIP_OR_FAIL("Xvfb did not start: " << x.log());
  ChildProcess game(Game({}), {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(game.started());
  const std::string xdo = "DISPLAY=" + x.display() + " timeout 60 xdotool ";
  std::string window = Capture(xdo + "search --sync --onlyvisible --name '^Tarnwick$' 2>/dev/null");
  ASSERT_FALSE(window.empty()) << game.output();
  window = window.substr(0, window.find('\n'));
  auto at = [&](engine::Vec2 p) {
    return " mousemove --window " + window + " " + std::to_string(static_cast<int>(p.x)) + " " +
           std::to_string(static_cast<int>(p.y));
  };
  ASSERT_TRUE(game.WaitForOutput(kLevelLoaded, 60)) << game.output();
  Capture(xdo + at(points[0]) + " click 1 getmouselocation");
  ASSERT_TRUE(game.WaitForOutput("SwordMergePanel_Show_Panel_Click", 60)) << game.output();
  // The panel slides in first: the drag starts once it stands.
  std::string drag = xdo + "sleep 2" + at(points[1]) + " mousedown 1";
  for (int i = 1; i <= 10; ++i)
    drag += at(points[1] + (points[2] - points[1]) * (static_cast<float>(i) / 10)) + " sleep 0.05";
  Capture(drag + " mouseup 1 getmouselocation");
  EXPECT_TRUE(game.WaitForOutput("SwordMergePanel_Sword_Merge", 60)) << "the drop merged nothing\n"
                                                                     << game.output();
  game.Signal(SIGTERM);
  auto code = game.Wait(60);
  ASSERT_TRUE(code.has_value()) << game.output();
  EXPECT_EQ(*code, 0) << game.output();
  auto store = engine::KeyedStore::Open(data());
  auto grid = nlohmann::json::parse(store->LoadJson("inventoryCellList").value_or("[]"), nullptr, false);
  ASSERT_TRUE(grid.is_array() && grid.size() == 12) << grid.dump();
  EXPECT_EQ(grid[0]["level"], -1) << "the dragged sword left its cell\n" << grid.dump();
  EXPECT_EQ(grid[5]["level"], 2) << "the two swords merged where it was dropped\n" << grid.dump();
}

// The first frame the window shows of the game is the loading screen as it stays: its
// backdrop, the title and an empty bar; never the renderer's light sky, never a full bar.
TEST_F(DesktopTest, TheFirstFrameIsTheLoadingScreensOwn) {
  std::string shot = (dir.path() / "first.png").string();
  ChildProcess game(Game({"--frames", "1", "--screenshot", shot}),
                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  auto code = game.Wait(120);
  ASSERT_TRUE(code.has_value()) << game.output();
  if (*code != 0 && NoWindow(game) && !Required()) GTEST_SKIP() << "no offscreen GL: " << game.output();
  ASSERT_EQ(*code, 0) << game.output();
  auto img = engine::render::ReadImageFile(shot);
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  auto pixel = [&](int x, int y) {
    const auto* p = img.at(x, y);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  const std::array<int, 3> backdrop{18, 20, 31};  // the loading panel's colour
  EXPECT_EQ(pixel(10, 10), backdrop);
  EXPECT_EQ(pixel(270, 480), backdrop);
  EXPECT_EQ(pixel(530, 950), backdrop);
  // The bar's right end (0.5 +- 400 / 1080 across, 0.22 up) shows the empty track, not the fill.
  const auto track = pixel(440, static_cast<int>(960 * 0.78));
  EXPECT_NE(track, backdrop);
  EXPECT_LT(track[1], 80) << "a full green bar";
  int sky = 0;
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) {
      auto p = pixel(x, y);
      if (p[2] > 180 && p[0] > 100 && p[0] < 170) ++sky;
    }
  EXPECT_EQ(sky, 0) << "the renderer's own background shows";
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
