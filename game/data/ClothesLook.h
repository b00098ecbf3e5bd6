#pragma once
// How one outfit looks on the swordman of primitives: colours of each part, the headgear
// and the proportions. Entry i dresses outfit level i.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/foundation/EnumTable.h"

enum class HeadgearType { Band = 0, Hood = 1, Helmet = 2, Kabuto = 3, Mask = 4, Horns = 5, Crown = 6 };

template <>
struct EnumTable<HeadgearType> {
  static constexpr std::array<std::string_view, 7> names = {"Band",  "Hood",  "Helmet", "Kabuto",
                                                            "Mask",  "Horns", "Crown"};
};

struct ClothesLook {
  std::string name;  // the outfit's name
  engine::Color suit = engine::Color::White();
  engine::Color sleeve = engine::Color::White();
  engine::Color legs = engine::Color::White();
  engine::Color boots = engine::Color::White();
  engine::Color belt = engine::Color::White();
  engine::Color skin{0.98f, 0.8f, 0.64f, 1};
  HeadgearType headgear = HeadgearType::Band;
  engine::Color headgearColor = engine::Color::White();
  engine::Color accent = engine::Color::White();  // plumes, horns, crown jewels, knots
  float bodyScale = 1;                            // the whole figure
  float shoulderWidth = 1;                        // torso width and arm spacing
  float limbThickness = 1;
  bool pauldrons = false;
  engine::Color pauldronColor = engine::Color::White();
  bool cape = false;
  engine::Color capeColor = engine::Color::White();
};
