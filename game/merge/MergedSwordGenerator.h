#pragma once
// Hands the equipped merged swords to the runner at the first touch of every level and
// counts the unlocked ring cells: the runner's sword capacity.
#include <functional>
#include <vector>

#include "game/foundation/Singleton.h"

class MergedSwordGenerator : public Singleton<MergedSwordGenerator> {
 public:
  int unlockedSlotCount = 0;
  // Makes and hands over the merged swords of these levels, in ring order; set by the
  // runner's swords.
  std::function<void(const std::vector<int>& levels)> handOverSwords;

  int GetUnlockedSlotCount() const { return unlockedSlotCount; }
  void CollectMergedSwords();
};
