#pragma once
// Combo damage texts of the runner, also the arena's central damage numbers.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct IndicatorText {
  std::string text;
  int hitAmount = 0;
  engine::Color color = engine::Color::Clear();
  engine::Vec3 spawnSize{0, 0, 0};
  float punchAmount = 0;
  engine::Vec3 spawnOffset{0, 0, 0};
};

struct DamageTextConfig {
  float comboResetTime = 0;  // seconds without hits that end a combo
  std::vector<IndicatorText> indicatorTexts;
};
