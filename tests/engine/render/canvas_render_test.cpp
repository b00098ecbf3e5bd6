// The canvas drawn offscreen: images, a button and texts land where their rectangles say,
// in their colours and draw order, and the mouse hits them where they are drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderFixture.h"
#include "engine/platform/DesktopInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontChoice.h"
#include "engine/ui/Text.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vec2;
using testing_support::Layout;

constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1};
constexpr Color kPanel{0.1f, 0.15f, 0.45f, 1};

class CanvasRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    canvas = MakeCanvas();
    auto* panel = MakeImage("Panel", Obj(canvas), {{0, 300}, {900, 700}});
    panel->SetColor(kPanel);
    title = MakeRect("Title", &panel->gameObject(), {{0, 0}, {900, 200}})->AddComponent<engine::ui::Text>();
    title->SetText("TARNWICK");
    title->SetFontSize(110);
    title->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    button = MakeButton("PlayButton", Obj(canvas), {{0, -450}, {520, 200}});
    button->GetComponent<engine::ui::Image>()->SetColor(kGreen);
    auto* label =
        MakeRect("Label", &button->gameObject(), {{0, 0}, {520, 200}})->AddComponent<engine::ui::Text>();
    label->SetText("PLAY");
    label->SetFontSize(90);
    label->SetColor(Color::Black());
    label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    Step();
  }

  // The drawn pixel at a screen point.
  Rgb At(const engine::render::Image& img, Vec2 screen) {
    Vec2 p = Box().ScreenToImage(screen);
    return PixelAt(img, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Pixels of a screen rectangle close to a colour.
  int Count(const engine::render::Image& img, engine::ui::Rect r, Rgb colour, int tolerance = 40) {
    int n = 0;
    for (float y = r.y; y < r.y + r.height; y += 4)
      for (float x = r.x; x < r.x + r.width; x += 4) n += Near(At(img, {x, y}), colour, tolerance);
    return n;
  }

  engine::ui::Canvas* canvas = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Button* button = nullptr;
};

TEST_F(CanvasRenderTest, ButtonIsDrawnInItsColourExactlyOverItsRectangle) {
  auto img = Draw(Box());
  auto r = ScreenRectOf(&button->gameObject());
  const Rgb green = ToRgb(kGreen);
  // Inside its edges: the button's colour (the label sits in the middle, so look near the edges).
  for (Vec2 p : {Vec2(r.x + 12, r.y + 12), Vec2(r.x + r.width - 12, r.y + r.height - 12),
                 Vec2(r.x + 12, r.center().y)})
    EXPECT_TRUE(Near(At(img, p), green)) << At(img, p);
  // Just outside them: the background.
  const Rgb sky = ToRgb(renderer().background);
  for (Vec2 p :
       {Vec2(r.x - 12, r.center().y), Vec2(r.x + r.width + 12, r.center().y), Vec2(r.center().x, r.y - 12)})
    EXPECT_TRUE(Near(At(img, p), sky)) << At(img, p);
}

TEST_F(CanvasRenderTest, TextsAreDrawnInTheirColoursInsideTheirRectangles) {
  auto img = Draw(Box());
  auto titleRect = ScreenRectOf(&title->gameObject());
  auto buttonRect = ScreenRectOf(&button->gameObject());
  EXPECT_GT(Count(img, titleRect, {255, 255, 255}), 40) << "white title letters on the panel";
  EXPECT_GT(Count(img, buttonRect, {0, 0, 0}), 20) << "black label letters on the button";
  // Centred: the title's ink is balanced about the rectangle's middle.
  auto half = titleRect;
  half.width /= 2;
  int left = Count(img, half, {255, 255, 255});
  half.x += half.width;
  int right = Count(img, half, {255, 255, 255});
  EXPECT_NEAR(left, right, (left + right) / 5);
}

TEST_F(CanvasRenderTest, FillsGroupAlphaAndDrawOrderShowAsSet) {
  auto* bar = MakeImage("Bar", Obj(canvas), {{0, -800}, {800, 60}});
  bar->SetColor(Color::Red());
  bar->SetType(engine::ui::ImageType::Filled);
  bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
  bar->SetFillAmount(0.25f);
  auto* faded = MakeImage("Faded", Obj(canvas), {{-400, 800}, {120, 120}});
  faded->SetColor(Color::White());
  faded->gameObject().AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
  // A later sibling covers an earlier one; a canvas sorted higher covers both.
  MakeImage("Under", Obj(canvas), {{400, 800}, {160, 160}})->SetColor(Color::Red());
  MakeImage("Over", Obj(canvas), {{440, 800}, {160, 160}})->SetColor(Color::Blue());
  auto* top = MakeCanvas("Top", 5);
  MakeImage("Topmost", Obj(top), {{480, 800}, {40, 40}})->SetColor(Color::Yellow());
  Step();
  auto img = Draw(Box());
  const Rgb sky = ToRgb(renderer().background);
  auto r = ScreenRectOf(&bar->gameObject());
  EXPECT_TRUE(Near(At(img, {r.x + r.width * 0.1f, r.center().y}), {255, 0, 0}));
  EXPECT_TRUE(Near(At(img, {r.x + r.width * 0.6f, r.center().y}), sky));
  Rgb half = At(img, ScreenRectOf(&faded->gameObject()).center());
  EXPECT_TRUE(Near(half, {(255 + sky.r) / 2, (255 + sky.g) / 2, (255 + sky.b) / 2}, 4)) << half;
  const float y = 960 + 800;
  EXPECT_TRUE(Near(At(img, {540 + 340, y}), {255, 0, 0}));       // only Under
  EXPECT_TRUE(Near(At(img, {540 + 420, y + 40}), {0, 0, 255}));  // Over on Under
  EXPECT_TRUE(Near(At(img, {540 + 480, y}), ToRgb(Color::Yellow())));
}

TEST_F(CanvasRenderTest, MouseClickOnTheDrawnButtonFiresIt) {
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  auto box = Box();
  engine::platform::DesktopInput input(world, [&](const engine::platform::PointerInput& p) {
    auto& es = events();
    if (p.phase == engine::platform::PointerPhase::Down) es.PointerDown(p.screen);
    if (p.phase == engine::platform::PointerPhase::Move) es.PointerMove(p.screen);
    if (p.phase == engine::platform::PointerPhase::Up) es.PointerUp(p.screen);
  });
  auto img = Draw(box);
  // Find the button by its colour in the picture, then click that window pixel.
  auto r = ScreenRectOf(&button->gameObject());
  Vec2 pixel = box.ScreenToImage({r.x + 20, r.center().y});
  ASSERT_TRUE(Near(PixelAt(img, static_cast<int>(pixel.x), static_cast<int>(pixel.y)), ToRgb(kGreen)));
  auto mouse = [&](Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    return input.Handle(e, box);
  };
  EXPECT_TRUE(mouse(SDL_MOUSEBUTTONDOWN, pixel));
  EXPECT_TRUE(mouse(SDL_MOUSEBUTTONUP, pixel));
  EXPECT_EQ(clicks, 0) << "input waits for the frame step";
  Step();
  EXPECT_EQ(clicks, 1);
  // A press on the letterbox-free sky next to it clicks nothing.
  Vec2 beside = box.ScreenToImage({r.x - 30, r.center().y});
  mouse(SDL_MOUSEBUTTONDOWN, beside);
  mouse(SDL_MOUSEBUTTONUP, beside);
  Step();
  EXPECT_EQ(clicks, 1);
}

// The canvas keeps what it drew between frames; changes after quiet frames are drawn all the same.
TEST_F(CanvasRenderTest, ChangesAfterQuietFramesAreDrawn) {
  for (int i = 0; i < 3; ++i) {
    Draw(Box());
    Step();
  }
  auto titleRect = ScreenRectOf(&title->gameObject());
  auto buttonRect = ScreenRectOf(&button->gameObject());
  auto before = Draw(Box());
  ASSERT_GT(Count(before, titleRect, {255, 255, 255}), 40);
  ASSERT_GT(Count(before, buttonRect, ToRgb(kGreen)), 40);
  title->SetText("");
  button->GetComponent<engine::ui::Image>()->SetColor(Color::Red());
  Step();
  auto after = Draw(Box());
  EXPECT_EQ(Count(after, titleRect, {255, 255, 255}), 0) << "the title's letters are gone";
  EXPECT_EQ(Count(after, buttonRect, ToRgb(kGreen)), 0);
  EXPECT_GT(Count(after, buttonRect, {255, 0, 0}), 40) << "the button is red";
  // A text laid out for a rectangle is laid out again when the rectangle changes.
  title->SetText("TARNWICK");
  title->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  Step();
  Draw(Box());
  auto leftmostInk = [&](const engine::render::Image& img) {
    for (float x = 0; x < 1080; x += 4)
      if (Count(img, {x, titleRect.y, 4, titleRect.height}, {255, 255, 255}) > 0) return x;
    return 1080.0f;
  };
  const float narrow = leftmostInk(Draw(Box()));
  Rt(title)->SetSizeDelta({1000, 200});
  EXPECT_LT(leftmostInk(Draw(Box())), narrow - 20) << "starts at the wider rectangle's left edge";
  // Moved without a step: drawn where it now is.
  button->transform().SetLocalPosition({0, 600, 0});
  auto moved = Draw(Box());
  EXPECT_EQ(Count(moved, buttonRect, {255, 0, 0}), 0);
  EXPECT_GT(Count(moved, ScreenRectOf(&button->gameObject()), {255, 0, 0}), 40);
}

// Every text takes a new font choice at the next frame; one that cannot be read keeps the faces.
TEST_F(CanvasRenderTest, AFontChoiceRestylesEveryTextFromTheNextFrame) {
  const auto sans = Draw(Box());
  const float sansWidth = engine::ui::Text::metrics().measure("TARNWICK", 110);
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  engine::ui::FontChoice::Set({dir + "DejaVuSansMono.ttf", dir + "DejaVuSansMono-Bold.ttf"});
  const auto mono = Draw(Box());
  EXPECT_NE(sans.rgb, mono.rgb);
  EXPECT_NE(engine::ui::Text::metrics().measure("TARNWICK", 110), sansWidth);  // the layout measures it too
  engine::ui::FontChoice::Set({dir + "NoSuchFace.ttf", dir + "NoSuchFace-Bold.ttf"});
  EXPECT_EQ(Draw(Box()).rgb, mono.rgb);
  engine::ui::FontChoice::Reset();
  EXPECT_EQ(Draw(Box()).rgb, sans.rgb);
}

TEST_F(CanvasRenderTest, TheSameCanvasDrawsTheSamePixels) {
  auto first = Draw(Box());
  Step();
  EXPECT_EQ(first.rgb, Draw(Box()).rgb);
}

}  // namespace
}  // namespace render_test
