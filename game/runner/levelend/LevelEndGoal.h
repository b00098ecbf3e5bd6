#pragma once
// A row of blocks after the finish line that wins the level when the swordman reaches it:
// the end of a road that has no level-end hex road of its own.
#include "engine/core/Component.h"
#include "game/runner/player/RunnerSeams.h"

class LevelEndGoal : public engine::Component, public ILevelEndTarget {
 public:
  int levelEndRowIndex = 0;
  int GetLevelEndRowIndex() const override { return levelEndRowIndex; }
  bool IsHex() const override { return true; }
};
