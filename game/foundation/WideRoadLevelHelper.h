#pragma once
// On each level template: how much wider than the default the level's road is.
#include "engine/core/Component.h"

class WideRoadLevelHelper : public engine::Component {
 public:
  // The road generator comes with the runner's course; until then roads are of default width.
  float GetWideRoadOffset() { return 0.0f; }
};
