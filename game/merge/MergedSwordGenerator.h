#pragma once
// Hands the equipped merged swords to the runner at the first touch of every level and
// counts the unlocked ring cells: the runner's sword capacity.
//
// 1. unlockedSlotCount = the unlocked records of "characterCellList" (counted before any
//    sword is offered, so the capacity is in force for the hand-over)
// 2. each unlocked record with a level makes one merged sword of that level at the next
//    spawn target (none left: no sword, the slot still counts)
// 3. the swords go to the runner's sword controller in ring order
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/foundation/Singleton.h"
#include "game/runner/player/RunnerSeams.h"

class CollectableSword;

class MergedSwordGenerator : public Singleton<MergedSwordGenerator>, public IMergedSwordSource {
 public:
  std::string mergedSword = "CollectableSword";  // template of a runner collectable sword
  std::vector<engine::Handle<engine::SceneObject>> swordSpawnTargets;
  int spawnTargetIndex = 0;
  std::vector<engine::Handle<CollectableSword>> generatedCollectableSwords;
  int unlockedSlotCount = 0;

  int GetUnlockedSlotCount() const override { return unlockedSlotCount; }
  void CollectMergedSwords();

  void Start() override;
  void OnDestroy() override;

 private:
  void GenerateMergedSword(int level);
  engine::Connection startedSubscription_;
};
