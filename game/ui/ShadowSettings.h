#pragma once
// Switches the shadows of the scene's two lights off on the first frame.
#include "engine/core/Handle.h"
#include "engine/core/Light.h"

class ShadowSettings : public engine::Component {
 public:
  engine::Handle<engine::Light> mainLight;
  engine::Handle<engine::Light> secondLight;

  void Start() override {
    if (mainLight) mainLight->shadows = engine::LightShadows::None;
    if (secondLight) secondLight->shadows = engine::LightShadows::None;
  }
};
