#pragma once
// The runner level templates ("Level01"...), built from their layouts under assets/levels.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// One course object of a layout: which template, where on the road, with which fields.
struct RunnerLevelObject {
  std::string templateName;
  std::string name;  // the built object's name; empty: the template's own
  engine::Vec3 position{0, 0, 0};
  nlohmann::json fields = nlohmann::json::object();
};

struct RunnerLevelLayout {
  std::string name;
  float roadLength = 120;
  float roadWidth = 6;
  engine::Color roadColor{0.55f, 0.57f, 0.62f, 1};
  engine::Color groundColor{0.36f, 0.62f, 0.36f, 1};
  std::vector<RunnerLevelObject> objects;
};

// Reads assets/levels/levels.json; a malformed file is an error naming it. A course object
// naming a template nobody registered is built as nothing (logged) when the level loads.
std::vector<RunnerLevelLayout> LoadRunnerLevelLayouts(const std::string& path, std::string& error);
// Registers one template per layout (idempotent).
bool RegisterLevelTemplates(std::string& error);
