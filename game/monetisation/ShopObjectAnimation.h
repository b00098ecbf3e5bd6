#pragma once
// An object that bobs: from its world height on the first frame up by 0.4 in 1.5 s and back
// in 1.5 s (the library's default ease, scaled time), over and over until it is gone.
#include "engine/core/Component.h"

class ShopObjectAnimation : public engine::Component {
 public:
  static constexpr float kRise = 0.4f;
  static constexpr float kHalfPeriod = 1.5f;
  float startY = 0;

  void Start() override;
};
