#pragma once
// The primary pointer as game code polls it (first mouse button or a touch): held,
// went down this frame, went up this frame, and where. Fed by the canvas event system,
// which every front end's pointer events pass through; the per-frame flags clear at the
// end of each frame.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class World;

class InputState {
 public:
  explicit InputState(World& world);
  ~InputState();
  void Down(Vec2 screen);
  void Move(Vec2 screen);
  void Up(Vec2 screen);

  bool held = false;
  bool downThisFrame = false;
  bool upThisFrame = false;
  Vec2 position{0, 0};

 private:
  World& world_;
  Event<>::Id hook_;
};

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
};

}  // namespace engine
