#pragma once
// Display platforms that turn by themselves and under a horizontal drag.
//
// - Each frame, while canRotate is set and there is a platform, every platform's local yaw
//   grows by autoRotateSpeed x frame time (scaled).
// - DragUpdate turns every platform about its up axis by dragRotateSpeed x the pointer's
//   horizontal movement ("Mouse X"); DragEnd lets the platforms turn by themselves again.
// - SetRotateSpeed changes the speed and stands every platform back at its rest pose.
//
// ShopRotatorDragArea is the drag binding: a pointer drag over its object (the platform's
// picture) reaches the rotator as DragUpdate and DragEnd.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

class ShopItemRotator : public engine::Component {
 public:
  bool canRotate = false;
  float autoRotateSpeed = 0;  // degrees a second
  float dragRotateSpeed = 0;  // degrees per unit of horizontal drag
  std::vector<engine::Handle<engine::SceneObject>> rotatingPlatforms;

  void SetRotatingObject(engine::SceneObject& platform);
  // mouseX: the pointer's horizontal movement since the last drag update.
  void DragUpdate(float mouseX);
  void DragEnd();
  void SetRotateSpeed(float speed);

  void Update() override;
};

class ShopRotatorDragArea : public engine::Component,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler {
 public:
  engine::Handle<ShopItemRotator> rotator;

  void OnBeginDrag(engine::ui::PointerEventData&) override {}
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
};
