#pragma once
// One entry per main sword level: the sword offered when the skin fill bar is full and the
// display values shown before and after its claim.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SkinStats {
  std::string skinSprite;
  float currentDamageText = 0, fakeDamageText = 0;
  float currentRotateSpeedText = 0, fakeRotateSpeedText = 0;
  float currentLengthText = 0, fakeLengthText = 0;
  std::string characterConfig;  // an outfit by name (the outfit offer reads it)
};

struct SkinConfig {
  engine::Color currentTextColor{1, 1, 1, 1}, fakeUpgradeTextColor{0, 1, 0, 1};
  std::vector<SkinStats> skinStatus;

  // Entry level, or the last entry past the end.
  const SkinStats* GetSkinStatus(int level) const;
  int GetSkinCount() const { return static_cast<int>(skinStatus.size()); }

  // The shipped asset (assets/data/SkinConfig.json); empty when it cannot be read.
  static const SkinConfig& Shipped();
};
