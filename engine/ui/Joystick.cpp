/*
 * Turns pointer events into a stick vector no longer than 1 and moves the background and handle to
 * match. A press, and each drag while pressed, goes through UpdateInput, which measures the
 * pointer against the background's size on screen. Letting go, by pointer or by code, zeroes the
 * input and recentres the handle.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

RectTransform* Joystick::background() const { return background_.get(); }
RectTransform* Joystick::handle() const { return handle_.get(); }
void Joystick::SetHandle(RectTransform* rt) { handle_ = rt; }

void Joystick::SetBackground(RectTransform* rt) {
  background_ = rt;
  // The position at this moment becomes the one Fixed returns to, so place the rectangle before
  // passing it in.
  if (rt) fixedPosition_ = rt->anchoredPosition();
}

void Joystick::SetJoystickType(JoystickType t) {
  joystickType = t;
  RectTransform* bg = background_.get();
  if (!bg) return;
  if (t == JoystickType::Fixed) bg->SetAnchoredPosition(fixedPosition_);
  bg->gameObject().SetActive(t == JoystickType::Fixed || pressed_);
}

// joystickType is a public field, so a value written without the setter takes effect on the
// background here.
void Joystick::Start() { SetJoystickType(joystickType); }

bool Joystick::BackgroundOnScreen(Vec2& centre, Vec2& radius) const {
  RectTransform* bg = background_.get();
  if (!bg) return false;
  const camera::Camera* view = world().Service<EventSystem>().CameraFor(bg->gameObject());
  auto c = bg->GetWorldCorners();
  Vec2 s[4];
  for (int i = 0; i < 4; ++i) s[i] = RectTransformUtility::WorldToScreenPoint(view, c[i]);
  centre = (s[0] + s[1] + s[2] + s[3]) * 0.25f;
  // Corner 0 to 3 spans the width and 0 to 1 the height: a 200 by 100 pixel background gives
  // radius (100, 50).
  radius = Vec2(glm::length(s[3] - s[0]), glm::length(s[1] - s[0])) * 0.5f;
  // UpdateInput divides by the radius, so a collapsed background is refused.
  return radius.x > 0 && radius.y > 0;
}

void Joystick::PlaceBackgroundAt(Vec2 screen) {
  RectTransform* bg = background_.get();
  RectTransform* parent = bg ? bg->parentRect() : nullptr;
  Vec2 local;
  if (!parent || !world().Service<EventSystem>().LocalPoint(*parent, screen, local)) return;
  // Put the background's centre (not necessarily its pivot) under the point.
  Vec2 scale(bg->transform().localScale());
  // For a 200 unit square at scale 1 with pivot (0, 0), the pivot lands 100 units left of and
  // below the point.
  Vec2 pivotLocal = local + (bg->pivot() - Vec2(0.5f)) * bg->rect().size() * scale;
  Vec3 p = bg->transform().localPosition();
  bg->transform().SetLocalPosition(Vec3(pivotLocal, p.z));
  bg->Sync();
}

void Joystick::UpdateInput(const PointerEventData& e) {
  Vec2 centre, radius;
  if (!BackgroundOnScreen(centre, radius)) return;
  Vec2 in = (e.position - centre) / radius;
  if (axisOptions == AxisOptions::Horizontal) in.y = 0;
  if (axisOptions == AxisOptions::Vertical) in.x = 0;
  float magnitude = glm::length(in);
  if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
    // With radius 100 and threshold 1, a pointer 150 pixels right has magnitude 1.5 and pulls the
    // background 50 pixels right. The input still uses the old centre and is cut to 1 below.
    Vec2 pull = in / magnitude * (magnitude - moveThreshold) * radius;
    PlaceBackgroundAt(centre + pull);
  }
  // Nothing is rescaled past the dead zone: with deadZone 0.2, 0.2 reads 0 but 0.3 reads 0.3.
  if (magnitude <= deadZone)
    in = Vec2(0);
  else if (magnitude > 1)
    in /= magnitude;
  input_ = in;
  if (RectTransform* h = handle_.get())
    h->SetAnchoredPosition(input_ * background_->rect().size() * 0.5f * handleRange);
}

void Joystick::OnPointerDown(PointerEventData& e) {
  pressed_ = true;
  if (joystickType != JoystickType::Fixed && background_) {
    // Placing comes before UpdateInput, so a press that moves the background starts from its new
    // centre, at about zero input.
    PlaceBackgroundAt(e.position);
    background_->gameObject().SetActive(true);
  }
  UpdateInput(e);
  onPointerDown.Invoke();
}

void Joystick::OnDrag(PointerEventData& e) {
  // After a release by code the stick stays still until the next press.
  if (pressed_) UpdateInput(e);
}

void Joystick::OnPointerUp(PointerEventData&) {
  Release();
  onPointerUp.Invoke();
}

void Joystick::Release() {
  pressed_ = false;
  input_ = Vec2(0);
  if (RectTransform* h = handle_.get()) h->SetAnchoredPosition(Vec2(0));
  if (joystickType != JoystickType::Fixed && background_) background_->gameObject().SetActive(false);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

// Unlike Release, this leaves the background's active state alone.
void Joystick::OnDisable() {
  pressed_ = false;
  input_ = Vec2(0);
  if (RectTransform* h = handle_.get()) h->SetAnchoredPosition(Vec2(0));
}

}  // namespace engine::ui
