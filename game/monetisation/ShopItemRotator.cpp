/*
 * Turns a shared list of display platforms, by a yaw step each frame and by drags passed on from
 * the drag area; registering a platform also starts the automatic turning.
 */
#include "game/monetisation/ShopItemRotator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void ShopItemRotator::SetRotatingObject(engine::SceneObject& platform) {
  // A platform listed twice would be turned twice per frame and spin at double speed.
  const bool listed = std::any_of(rotatingPlatforms.begin(), rotatingPlatforms.end(),
                                  [&](const auto& h) { return h.get() == &platform; });
  if (!listed) rotatingPlatforms.emplace_back(&platform);
  canRotate = true;
}

void ShopItemRotator::DragUpdate(float mouseX) {
  // At a drag speed of 0.5, a movement of 10 gives a 5 degree turn.
  const engine::Quat turn = engine::Euler(0, dragRotateSpeed * mouseX, 0);
  for (const auto& h : rotatingPlatforms)
    if (engine::SceneObject* p = h.get()) p->transform().SetLocalRotation(p->transform().localRotation() * turn);
}

void ShopItemRotator::DragEnd() { canRotate = true; }

void ShopItemRotator::SetRotateSpeed(float speed) {
  autoRotateSpeed = speed;
  for (const auto& h : rotatingPlatforms)
    if (engine::SceneObject* p = h.get()) p->transform().SetLocalRotation(engine::Identity());
}

void ShopItemRotator::Update() {
  if (!canRotate || rotatingPlatforms.empty()) return;
  // Scaling by frame time keeps the speed independent of frame rate: 30 degrees a second over 0.02
  // seconds is 0.6 degrees.
  const float step = autoRotateSpeed * engine::Time::deltaTime();
  for (const auto& h : rotatingPlatforms) {
    engine::SceneObject* p = h.get();
    // Handles of destroyed platforms stay in the list and are skipped.
    if (!p) continue;
    engine::Vec3 e = p->transform().localEulerAngles();
    e.y += step;
    p->transform().SetLocalEulerAngles(e);
  }
}

void ShopRotatorDragArea::OnDrag(engine::ui::PointerEventData& e) {
  if (ShopItemRotator* r = rotator.get()) r->DragUpdate(e.delta.x);
}

void ShopRotatorDragArea::OnEndDrag(engine::ui::PointerEventData&) {
  if (ShopItemRotator* r = rotator.get()) r->DragEnd();
}
