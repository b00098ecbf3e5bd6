#pragma once
// The arena swords in the blacksmith's row order and the one equipped: the stored
// "arenaSwordLevel" is an index into that order (read clamped to the rows, so a save from a
// longer list still gives a sword). Shows the equipped sword's model on the hub character's
// back, or in its hand while the blacksmith panel is open, and gives the arena its sword and
// the damage that sword deals. Made by the hub panels' installer, bound in the container.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/foundation/GameServices.h"
#include "game/hub/ArenaSwordData.h"
#include "game/hub/HubPanelSeams.h"

class ArenaSwordUpgradeButton;
class BlackSmithPanelView;
class HubUpgradeManager;

class ArenaSwordProgressionManager : public engine::Component, public engine::di::Injectable, public IArenaSwordState {
 public:
  // From the container.
  IHubCharacterPanelHooks* hubCharacter = nullptr;
  HubUpgradeManager* hubUpgradeManager = nullptr;
  ILevelCounter* levelCounter = nullptr;

  engine::Handle<engine::SceneObject> swordHolderOnBack;
  engine::Handle<engine::SceneObject> blackSmithSwordHolder;
  std::vector<const ArenaSwordData*> allArenaSwords;
  std::vector<engine::Handle<ArenaSwordUpgradeButton>> allArenaSwordUpgradeButtons;
  engine::Handle<BlackSmithPanelView> blackSmithPanelView;

  // The equipped sword (the first row's on a fresh install); null without rows.
  const ArenaSwordData* GetCurrentArenaSwordData() const;
  std::string GetCurrentArenaSwordID() const override;
  // The equipped index as stored, clamped to the rows.
  int GetEquippedSwordIndex() const;
  int GetSwordLevelIndexFromSwordData(const ArenaSwordData* data) const;
  void SaveArenaSwordAsEquipped(const ArenaSwordData* data);
  bool IsArenaSwordEquipped(const ArenaSwordData* data) const;
  void SetShowingSwordPlace(bool isOnBack);
  void SetHubSwordFromSave(engine::SceneObject* holder);
  // One upgrade step of the sword: stores the new index and reports it.
  void IncrementArenaSwordUpgradeSaveIndex(const ArenaSwordData& data);
  ArenaSwordUpgradeButton* GetUpgradeButtonFromSwordData(const ArenaSwordData* data) const;
  void LoadAllSwordUpgrades();
  // What the equipped sword hits for in the arena, from its data alone (no sword object is
  // needed): the remote base damage multiplier (1 when unset) times the sword's initial damage,
  // the hero's base damage, the sword's upgrades and the hero's damage upgrades, truncated.
  int GetEquippedSwordArenaDamage() const override;
  bool AnyLevelEndSwordShouldHighlightOnHub() const override;

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void Start() override;

 private:
  int LevelNumber() const { return (levelCounter ? levelCounter->LevelCounter() : 0) + 1; }
};

// The arena sword damage rule for one sword's data (the arena's swords use it too).
int ArenaSwordDamage(const ArenaSwordData& data, HubUpgradeManager* hubUpgradeManager);
// arenaGeneralConfig.arenaCharacterBaseDamageMultiplier when above 0, else 1.
float ArenaCharacterBaseDamageMultiplier();
