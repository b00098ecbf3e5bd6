#pragma once
// Hands the equipped merged swords to the runner at the first touch of every level and
// counts the unlocked ring cells: the runner's sword capacity.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/Singleton.h"
#include "game/runner/player/RunnerSeams.h"

class MergedSwordGenerator : public Singleton<MergedSwordGenerator>, public IMergedSwordSource {
 public:
  int unlockedSlotCount = 0;
  // Makes and hands over the merged swords of these levels, in ring order; set by the
  // runner's swords.
  std::function<void(const std::vector<int>& levels)> handOverSwords;

  int GetUnlockedSlotCount() const override { return unlockedSlotCount; }
  void CollectMergedSwords();

  // Recounts and hands over at every first touch of a runner level.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Id startedSubscription_ = 0;
};
