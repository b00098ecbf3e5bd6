#pragma once
// A picture in the world, by sprite name (the renderer maps names to what it draws).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color = Color::White();
};

}  // namespace engine
