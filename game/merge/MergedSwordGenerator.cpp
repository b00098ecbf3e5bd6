#include "game/merge/MergedSwordGenerator.h"

#include "game/merge/MergeSystemSaveManager.h"
#include "game/runner/player/SwerveTouchController.h"

void MergedSwordGenerator::Start() {
  if (auto* swerve = SwerveTouchController::Peek())
    startedSubscription_ = swerve->OnGameIsStarted.Add([this] { CollectMergedSwords(); });
}

void MergedSwordGenerator::OnDestroy() {
  if (auto* swerve = SwerveTouchController::Peek()) swerve->OnGameIsStarted.Remove(startedSubscription_);
}

void MergedSwordGenerator::CollectMergedSwords() {
  unlockedSlotCount = 0;
  std::vector<int> levels;
  for (const MergeItemSave& cell : MergeSystemSaveManager::CharacterCells()) {
    if (!cell.isUnlocked) continue;
    unlockedSlotCount += 1;
    if (cell.level != -1) levels.push_back(cell.level);
  }
  if (handOverSwords) handOverSwords(levels);
}
