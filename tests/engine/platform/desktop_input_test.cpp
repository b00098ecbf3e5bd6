// SDL events become engine input: the left button is the finger, keys reach the keyboard,
// closing the window asks to quit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "SdlEvents.h"
#include "WorldFixture.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/DesktopInput.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
using engine::platform::PointerInput;
using engine::platform::PointerPhase;

class DesktopInputTest : public testing_support::WorldTest {
 protected:
  // Declared before the input object, whose callback appends to it.
  std::vector<PointerInput> pointer;
  engine::platform::DesktopInput input{world, [this](const PointerInput& p) { pointer.push_back(p); }};
  // A 540 x 960 window showing a 1080 x 1920 screen.
  engine::render::Letterbox box{{1080, 1920}, {540, 960}, {540, 960}};

  bool Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return input.Handle(testing_support::MouseEvent(type, x, y, button), box);
  }
  bool Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    // Zeroed first, so the fields not set here, such as the key modifiers, hold no leftover
    // values.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return input.Handle(e, box);
  }
};

TEST_F(DesktopInputTest, LeftButtonDragIsOnePointerInScreenPixelsDeliveredAtTheInputStage) {
  Mouse(SDL_MOUSEMOTION, 10, 10);  // hovering moves no finger
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  // The right button is pressed and released in the middle of the drag to show that it neither
  // starts a second pointer nor ends the first.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEMOTION, 280, 400);
  Mouse(SDL_MOUSEBUTTONUP, 280, 400, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, 290, 0);
  // Handle only queues: nothing reaches the callback until the world steps.
  EXPECT_TRUE(pointer.empty());
  Step();
  ASSERT_EQ(pointer.size(), 3u);
  EXPECT_EQ(pointer[0].phase, PointerPhase::Down);
  EXPECT_EQ(pointer[0].screen, Vec2(540, 960));
  EXPECT_EQ(pointer[1].phase, PointerPhase::Move);
  // Window points are scaled by 2 and y is flipped, as screen y grows upwards: (280, 400) becomes
  // (560, 1920 - 800) = (560, 1120).
  EXPECT_EQ(pointer[1].screen, Vec2(560, 1120));
  EXPECT_EQ(pointer[2].phase, PointerPhase::Up);
  EXPECT_EQ(pointer[2].screen, Vec2(580, 1920));
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(DesktopInputTest, KeysReachTheKeyboardAndKeyRepeatIsNotAPress) {
  int presses = 0;
  world.Service<engine::KeyboardState>().keyDown.Add([&](KeyCode k) { presses += k == KeyCode::B; });
  EXPECT_TRUE(Key(SDL_KEYDOWN, SDLK_b));
  // The repeat is sent before the same step as the real press, so if it counted, presses would be
  // 2.
  Key(SDL_KEYDOWN, SDLK_b, true);
  EXPECT_FALSE(Key(SDL_KEYDOWN, SDLK_PRINTSCREEN)) << "keys the engine does not name are left alone";
  Step();
  EXPECT_TRUE(engine::Keyboard::GetKeyDown(KeyCode::B));
  EXPECT_EQ(presses, 1);
  // Released only after the press has been checked, so that the down and the up each fall in a
  // step of their own.
  Key(SDL_KEYUP, SDLK_b);
  Step();
  EXPECT_TRUE(engine::Keyboard::GetKeyUp(KeyCode::B));
  EXPECT_FALSE(engine::Keyboard::GetKey(KeyCode::B));
}

TEST_F(DesktopInputTest, ClosingTheWindowAsksToQuit) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // Window events share one type, so the inner event code has to decide: a resize is neither
  // consumed nor taken as a request to quit.
  e.window.event = SDL_WINDOWEVENT_RESIZED;
  EXPECT_FALSE(input.Handle(e, box));
  EXPECT_FALSE(input.quitRequested());
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  input.Handle(e, box);
  // Unlike pointer input, the request is visible at once, without a step.
  EXPECT_TRUE(input.quitRequested());
}

TEST(KeyMappingTest, EngineKeysFromSdlKeys) {
  using engine::platform::KeyFromSdl;
  EXPECT_EQ(KeyFromSdl(SDLK_a), KeyCode::A);
  EXPECT_EQ(KeyFromSdl(SDLK_z), KeyCode::Z);
  EXPECT_EQ(KeyFromSdl(SDLK_0), KeyCode::Alpha0);
  EXPECT_EQ(KeyFromSdl(SDLK_9), KeyCode::Alpha9);
  EXPECT_EQ(KeyFromSdl(SDLK_F12), KeyCode::F12);
  EXPECT_EQ(KeyFromSdl(SDLK_BACKQUOTE), KeyCode::BackQuote);
  // The keypad's Enter shares the main one's key code, while a key without an engine counterpart
  // gives None.
  EXPECT_EQ(KeyFromSdl(SDLK_KP_ENTER), KeyCode::Return);
  EXPECT_EQ(KeyFromSdl(SDLK_F13), KeyCode::None);
}

}  // namespace
