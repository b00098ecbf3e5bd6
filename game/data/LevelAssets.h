#pragma once
#include <string>

#include "game/data/AssetTypes.h"

// One runner level of the asset level mode.
struct GameLevelData {
  std::string name;
  TemplateName levelPrefab;
};

struct EnvironmentOptions {
  std::string name;
  engine::Color bgColor = engine::Color::Clear();
  TemplateName levelEnvironment;
};
