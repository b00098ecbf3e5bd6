#pragma once
// An offscreen window with a renderer for drawing tests (SDL's offscreen driver, EGL,
// no display). Where no GL driver is available the tests skip, unless
// TARNWICK_REQUIRE_WINDOW_TESTS is set (CI), where they fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Window.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace render_test {

// Channels 0..255 of a pixel.
struct Rgb {
  int r, g, b;
};
inline Rgb PixelAt(const engine::render::Image& img, int x, int y) {
  const auto* p = img.at(x, y);
  return {p[0], p[1], p[2]};
}
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
inline Rgb ToRgb(engine::Color c) {
  auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b)};
}
inline std::ostream& operator<<(std::ostream& o, Rgb c) {
  return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The battle's camera, behind and above the arena's ground, as the main camera.
inline void ArenaBattleCamera(engine::World& world) {
  auto* cam = world.CreateObject("Main Camera");
  cam->SetTag(engine::camera::kMainCameraTag);
  cam->transform().SetPosition({0, 14, -12});
  cam->transform().SetLocalEulerAngles({48, 0, 0});
  cam->AddComponent<engine::camera::Camera>()->lens.fieldOfView = 50;
}

inline bool WindowTestsRequired() {
  const char* v = std::getenv("TARNWICK_REQUIRE_WINDOW_TESTS");
  return v && *v && std::string(v) != "0";
}

class RenderTest : public testing_support::UiTest {
 protected:
  static constexpr int kWidth = 270;  // a small portrait window: half of the default
  static constexpr int kHeight = 480;

  static void SetUpTestSuite() { OpenWindow(kWidth, kHeight); }
  // The suite's offscreen window and renderer (sprites: a folder of PNGs, or none).
  static void OpenWindow(int width, int height, std::string sprites = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::platform::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    window_ = engine::platform::Window::Open(settings, error_);
    if (window_) renderer_ = engine::render::Renderer::Create(error_, std::move(sprites));
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    UiTest::SetUp();
    if (renderer_) return;
    if (WindowTestsRequired()) FAIL() << "no offscreen GL: " << error_;
    GTEST_SKIP() << "no offscreen GL: " << error_;
  }

  // The game's screen (pixels) shown in the window.
  engine::render::Letterbox Box(engine::Vec2 screen = {1080, 1920}) const {
    return {screen, window_->drawableSize(), window_->size()};
  }
  engine::render::Image Draw(const engine::render::Letterbox& box) { return Draw(world, box); }
  engine::render::Image Draw(engine::World& world, const engine::render::Letterbox& box) {
    renderer_->DrawFrame(world, box);
    engine::Vec2 d = window_->drawableSize();
    return engine::render::ReadFramebuffer(static_cast<int>(d.x), static_cast<int>(d.y));
  }
  engine::render::Renderer& renderer() { return *renderer_; }
  // The pixel drawn at a point of the game's screen.
  Rgb At(const engine::render::Image& img, engine::Vec2 screen) {
    engine::Vec2 p = Box().ScreenToImage(screen);
    return PixelAt(img, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // With TARNWICK_SHOT_DIR set, the frame is also written there as the PNG file `name`.
  void Shot(const engine::render::Image& img, const std::string& name) {
    const char* shots = std::getenv("TARNWICK_SHOT_DIR");
    if (!shots) return;
    std::string error;
    EXPECT_TRUE(engine::render::WritePng(std::string(shots) + "/" + name, img, error)) << error;
  }

  static inline std::unique_ptr<engine::platform::Window> window_;
  static inline std::unique_ptr<engine::render::Renderer> renderer_;
  static inline std::string error_;
};

}  // namespace render_test
