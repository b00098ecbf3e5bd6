#pragma once
// The hero's arena level: each pickup's level-up raises currentLevel and opens the skill
// choice (the panel shows the level counted from 1). Experience is never gained, so the other
// counters are bookkeeping over the experience table and the level bar stays empty.
//   values  at a level below the table's count - 1: nextLevelTotalXp = the first
//           currentLevel + 1 entries summed, leveledUpXp = the first currentLevel summed,
//           playerCurrentLevelXp = playerTotalXp - leveledUpXp, nextLevelXp = entry
//           currentLevel; from there on "Max Level Reached" and the values stay.
//   LevelUp "LevelUp", one more level, the panel's LevelUp; level-ups are not capped by the
//           table.
//   Reset   every counter 0, the values and the bar again, the panel's level text "1".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/skills/SkillSoBase.h"

class ArenaController;

namespace SkillSystem {

class SkillCollectController;
class SkillPanelView;

class PlayerLevelManager : public engine::Component, public engine::di::Injectable {
 public:
  const PlayerXpContainer* playerXpContainer = nullptr;  // from the container
  ArenaController* arenaController = nullptr;            // from the container; optional
  SkillPanelView* skillPanelView = nullptr;              // set by the installer
  int currentLevel = 0;
  int currentXp = 0;
  int playerTotalXp = 0;
  int playerCurrentLevelXp = 0;
  int nextLevelTotalXp = 0;
  int nextLevelXp = 0;
  int leveledUpXp = 0;

  void LevelUp(const SkillCollectController* pickup);
  // Experience is never gained: the arena's experience loot calls this for nothing.
  void IncreaseXp(int) {}
  int GetCurrentLevel() const { return currentLevel; }
  void Reset();

  void Inject(engine::di::Injector& in) override;
  void Start() override;

 private:
  void ComputeValues();
  void SetLevelBar();
  int Entry(int index) const;
  int EntryCount() const;
};

}  // namespace SkillSystem
