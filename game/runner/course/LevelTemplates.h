#pragma once
// The runner level templates ("Level01"...), built from their layouts under assets/levels.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct RunnerLevelLayout {
  std::string name;
  float roadLength = 120;
  float roadWidth = 6;
  engine::Color roadColor{0.55f, 0.57f, 0.62f, 1};
  engine::Color groundColor{0.36f, 0.62f, 0.36f, 1};
};

// Reads assets/levels/levels.json; a malformed file is an error naming it.
std::vector<RunnerLevelLayout> LoadRunnerLevelLayouts(const std::string& path, std::string& error);
// Registers one template per layout (idempotent).
bool RegisterLevelTemplates(std::string& error);
