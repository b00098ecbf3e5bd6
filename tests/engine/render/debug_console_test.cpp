// The debug console over the game: hidden until toggled, then drawn over the frame with
// the log, taking the mouse that lands on it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/DebugConsole.h"

namespace render_test {
namespace {

class DebugConsoleTest : public RenderTest {
 protected:
  engine::render::Image Frame(engine::render::DebugConsole& console) {
    renderer().DrawFrame(world, Box());
    console.Draw();
    auto d = window_->drawableSize();
    return engine::render::ReadFramebuffer(static_cast<int>(d.x), static_cast<int>(d.y));
  }
  static int Differences(const engine::render::Image& a, const engine::render::Image& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
      n += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1];
    return n;
  }
};

TEST_F(DebugConsoleTest, ToggledConsoleDrawsOverTheFrameAndTakesTheMouseOverIt) {
  engine::render::DebugConsole console(*window_);
  engine::Log::Info("a line for the console");
  auto plain = Frame(console);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = kWidth / 2;
  click.button.y = 40;
  EXPECT_FALSE(console.ProcessEvent(click)) << "a closed console takes nothing";
  EXPECT_EQ(Differences(plain, Frame(console)), 0);

  console.Toggle();
  // ImGui learns where its window is on the first frame it draws.
  Frame(console);
  auto shown = Frame(console);
  EXPECT_GT(Differences(plain, shown), kWidth * 20);
  EXPECT_TRUE(console.ProcessEvent(click)) << "the click lands on the console, not the game";

  console.Toggle();
  EXPECT_EQ(Differences(plain, Frame(console)), 0);
}

}  // namespace
}  // namespace render_test
