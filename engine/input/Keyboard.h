#pragma once
// Keys for developer shortcuts. A front end reports presses and releases as they happen;
// they take effect at the input stage of the next frame step, so a key reads as down
// (GetKeyDown) for exactly one frame and game code sees it in that frame's Update.
// Headless runs report no keys.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class World;

// clang-format off
enum class KeyCode {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Return, Escape, Tab, Backspace, BackQuote, Minus, Equals,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Count
};
// clang-format on

// One per world (World::Service).
class KeyboardState {
 public:
  explicit KeyboardState(World& world);
  ~KeyboardState();
  KeyboardState(const KeyboardState&) = delete;
  KeyboardState& operator=(const KeyboardState&) = delete;

  // Queued for the next frame's input stage.
  void Press(KeyCode key);
  void Release(KeyCode key);

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;

  // Raised at the input stage for each key that went down.
  Event<KeyCode> keyDown;

 private:
  struct KeyInfo {
    bool held = false;
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
  };
  void Apply();
  const KeyInfo* Info(KeyCode key) const;

  World& world_;
  Event<>::Id hook_ = 0;
  std::vector<std::pair<KeyCode, bool>> queued_;
  std::array<KeyInfo, static_cast<int>(KeyCode::Count)> keys_{};
};

// The keyboard of the current world, the way game code asks.
class Keyboard {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
