/*
 * Turns the saved ring cells into runner swords when the game-started event fires.
 * CollectMergedSwords counts the unlocked cells, calls GenerateMergedSword for the filled ones,
 * passes the results to the player's sword controller, then clears its list and target index for
 * the next run.
 */
#include "game/merge/MergedSwordGenerator.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordController.h"

void MergedSwordGenerator::Start() {
  if (auto* swerve = SwerveTouchController::Peek())
    startedSubscription_ = swerve->OnGameIsStarted.Connect([this] { CollectMergedSwords(); });
}

void MergedSwordGenerator::OnDestroy() {
  startedSubscription_.Disconnect();
}

void MergedSwordGenerator::GenerateMergedSword(int level) {
  if (spawnTargetIndex < 0 || spawnTargetIndex >= static_cast<int>(swordSpawnTargets.size())) return;
  engine::SceneObject* target = swordSpawnTargets[static_cast<std::size_t>(spawnTargetIndex)].get();
  // The index advances before the target is checked, so an empty target uses up its place.
  spawnTargetIndex += 1;
  if (!target) return;
  engine::SceneObject* obj = engine::Templates::Instantiate(world(), mergedSword);
  if (!obj) return;
  obj->transform().SetPosition(target->transform().position());
  auto* sword = obj->GetComponentInChildren<CollectableSword>(true);
  if (!sword) return;
  generatedCollectableSwords.emplace_back(sword);
  sword->isMergedSword = true;  // its first frame must not reset the damage to a road sword's
  sword->GenerateCollectableSwordWithLevel(level);
  sword->MoveToSwordArea(target->transform(), false);
}

void MergedSwordGenerator::CollectMergedSwords() {
  unlockedSlotCount = 0;
  for (const MergeItemSave& cell : MergeSystemSaveManager::CharacterCells()) {
    if (!cell.isUnlocked) continue;
    unlockedSlotCount += 1;
    // A level of -1 marks an empty cell. Unlocked cells with levels 2 and -1 plus one locked cell
    // give a count of 2 and one sword.
    if (cell.level != -1) GenerateMergedSword(cell.level);
  }
  std::vector<CollectableSword*> swords;
  for (auto& s : generatedCollectableSwords)
    if (auto* sword = s.get()) swords.push_back(sword);
  auto* player = PlayerController::Peek();
  if (player)
    if (auto* controller = player->swordController.get()) controller->TakeCollectableSwords(swords);
  generatedCollectableSwords.clear();
  spawnTargetIndex = 0;
}
