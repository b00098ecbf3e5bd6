#pragma once
// An on-screen stick. It sits on a raycast-target area that receives the touch; its
// background (the ring) and handle (the knob, a child of the background) are rectangles.
//
// While pressed, input is the pointer's offset from the background's centre divided by
// the background's radius on screen: inside deadZone it reads zero, beyond the ring it
// is cut to length 1. The handle follows at input × radius × handleRange. Fixed keeps the
// background where it was placed; Floating moves it under the finger at each press and
// shows it only while pressed; Dynamic does the same and also drags it along when the
// finger goes past the ring. A release (or Release()) returns the input and the handle
// to zero.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
 public:
  JoystickType joystickType = JoystickType::Fixed;
  AxisOptions axisOptions = AxisOptions::Both;
  float handleRange = 1;
  float deadZone = 0;
  float moveThreshold = 1;  // Dynamic: input length at which the background follows

  RectTransform* background() const;
  RectTransform* handle() const;
  void SetBackground(RectTransform* rt);
  void SetHandle(RectTransform* rt);
  void SetJoystickType(JoystickType t);

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vec2 Direction() const { return input_; }
  bool isPressed() const { return pressed_; }

  // Lets go as if the finger had been lifted: input and handle back to zero. Raises no
  // onPointerUp (that is the player's release); drags are ignored until the next press.
  void Release();

  Event<> onPointerDown;
  Event<> onPointerUp;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void Start() override;
  void OnDisable() override;

 private:
  void UpdateInput(const PointerEventData& e);
  void PlaceBackgroundAt(Vec2 screen);
  bool BackgroundOnScreen(Vec2& centre, Vec2& radius) const;

  Handle<RectTransform> background_;
  Handle<RectTransform> handle_;
  Vec2 fixedPosition_{0};
  Vec2 input_{0};
  bool pressed_ = false;
};

}  // namespace engine::ui
