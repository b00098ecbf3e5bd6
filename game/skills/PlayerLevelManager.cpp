/*
 * Counts the hero's arena level and keeps the experience sums that go with it, read from the table
 * in playerXpContainer. Start computes the sums and fills the bar, LevelUp moves the sums on by
 * one entry, and Reset starts again from level 0. A missing table counts as an empty one, and
 * without a panel only the display is skipped.
 */
#include "game/skills/PlayerLevelManager.h"

#include "engine/core/Log.h"
#include "game/arena/ArenaController.h"
#include "game/skills/SkillPanelView.h"

namespace SkillSystem {

void PlayerLevelManager::Inject(engine::di::Injector& in) {
  in.OptionalField(playerXpContainer);
  in.OptionalField(arenaController);
}

void PlayerLevelManager::Start() {
  ComputeValues();
  SetLevelBar();
}

int PlayerLevelManager::EntryCount() const {
  return playerXpContainer ? static_cast<int>(playerXpContainer->playerXpList.size()) : 0;
}

// Gives 0 outside the table, so callers need no range check.
int PlayerLevelManager::Entry(int index) const {
  if (index < 0 || index >= EntryCount()) return 0;
  return playerXpContainer->playerXpList[static_cast<std::size_t>(index)];
}

// With a table of 10, 20, 30, level 1 gives totals of 30 and 10 and a nextLevelXp of 20; level 2
// returns early.
void PlayerLevelManager::ComputeValues() {
  if (currentLevel >= EntryCount() - 1) {
    engine::Log::Info("Max Level Reached");
    return;
  }
  nextLevelTotalXp = 0;
  leveledUpXp = 0;
  for (int i = 0; i <= currentLevel; ++i) nextLevelTotalXp += Entry(i);
  for (int i = 0; i < currentLevel; ++i) leveledUpXp += Entry(i);
  playerCurrentLevelXp = playerTotalXp - leveledUpXp;
  nextLevelXp = Entry(currentLevel);
}

void PlayerLevelManager::SetLevelBar() {
  if (!skillPanelView) return;
  // An empty table leaves nextLevelXp at 0: the bar then stays empty rather than dividing by it.
  const float fill = nextLevelXp != 0 ? static_cast<float>(playerCurrentLevelXp) / static_cast<float>(nextLevelXp) : 0.0f;
  skillPanelView->SetFillImage(fill);
}

void PlayerLevelManager::LevelUp(const SkillCollectController* pickup) {
  engine::Log::Info("LevelUp");
  currentLevel += 1;
  if (skillPanelView) skillPanelView->LevelUp(currentLevel, pickup);
  if (currentLevel >= EntryCount() - 1) {
    engine::Log::Info("Max Level Reached");
    return;
  }
  // Reaches the same totals as ComputeValues without summing again: going to level 1 in 10, 20, 30
  // turns 10 and 0 into 30 and 10.
  nextLevelTotalXp += Entry(currentLevel);
  leveledUpXp += Entry(currentLevel - 1);
}

void PlayerLevelManager::Reset() {
  // Cleared first, because ComputeValues returns early on a table of fewer than two entries and
  // would leave old values standing.
  currentLevel = currentXp = playerTotalXp = playerCurrentLevelXp = nextLevelTotalXp = nextLevelXp = leveledUpXp = 0;
  ComputeValues();
  SetLevelBar();
  if (skillPanelView) skillPanelView->Reset();
}

}  // namespace SkillSystem
