#pragma once
// A light of the scene. Only what the game switches is modelled so far: whether it casts
// shadows (the desktop renderer draws none yet).
#include "engine/core/Component.h"

namespace engine {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
 public:
  LightShadows shadows = LightShadows::Soft;
};

}  // namespace engine
