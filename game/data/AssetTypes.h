#pragma once
// How data assets refer to engine content. The game draws coloured primitives,
// so a material is a named colour; templates and sprites are referred to by the
// name the code registered them under (empty: none).
#include <string>

#include "engine/core/Math.h"

using TemplateName = std::string;
using SpriteName = std::string;

struct Material {
  std::string name;
  engine::Color color = engine::Color::White();
  bool operator==(const Material&) const = default;
};
