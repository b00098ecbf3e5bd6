#pragma once
// The hero's five stat boosts bought with coins in the hub: "ARENA_DAMAGE", "ARENA_MAX_HEALTH",
// "ARENA_MOVEMENT_SPEED", "ARENA_CRITICAL_CHANCE" and "ARENA_STAMINA". One line per stat keeps
// its level index (stored as an int under its id), sums its table's amounts into the current
// boost, prices the next level and drives its button on the hero upgrade panel.
//
// A line's table is the enabled remote record of its asset's type, else the asset's own list;
// past the table every level adds the asset's after-table amount and costs its after-table
// price (times the asset's price multiplier). Lookups by id answer from the last line with
// that id; an id no line carries gives -1 and a warning. A paid step takes the coins and
// stores the new level in one commit. Made by the hub panels' installer, bound in the container.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/data/IncrementalUpgradeSO.h"
#include "game/foundation/GameServices.h"
#include "game/hub/HubPanelSeams.h"
#include "game/runner/progression/IncrementalUpgrade.h"

class HubUpgradeManager;
class HubCharacterUpgradeButton;
class ClothesController;
struct ClothesConfig;
namespace CurrencySystem {
class CurrencyManager;
}

namespace HubUpgradeIds {
inline constexpr const char* ARENA_DAMAGE = "ARENA_DAMAGE";
inline constexpr const char* ARENA_MAX_HEALTH = "ARENA_MAX_HEALTH";
inline constexpr const char* ARENA_MOVEMENT_SPEED = "ARENA_MOVEMENT_SPEED";
inline constexpr const char* ARENA_CRITICAL_CHANCE = "ARENA_CRITICAL_CHANCE";
inline constexpr const char* ARENA_STAMINA = "ARENA_STAMINA";
}  // namespace HubUpgradeIds

struct HubIncrementalUpgrade {
  HubUpgradeManager* hubUpgradeManager = nullptr;
  std::string hubUpgradeID;  // also the save key of the level index
  float currentUpgBoost = 0;
  engine::Handle<HubCharacterUpgradeButton> characterUpgradeButton;
  const IncrementalUpgradeSO* upgradeSO = nullptr;
  UpgIdLockStatus idLock = UpgIdLockStatus::UnlockedID;  // nothing reads it
  int currentHubUpgLevelIndex = 0;

  void LoadUpgrade();
  void SetIncrementalUIText();
  void IncrementCurrentUpgBoost();
  float GetNextUpgBoost() const;
  int GetCurrentHubUpgradePrice() const;
  int GetCurrentUpgradeSkipItPrice() const;
  int GetSkipItPriceAmountAfterLoop() const;
  bool IsUpgradeMaxedOut() const;
  int GetCurrentHubUpgLevel() const { return currentHubUpgLevelIndex + 1; }
  std::vector<FloatUpgradeInfo> GetFloatUpgradeList() const;
  std::vector<IntUpgradeInfo> GetIntegerUpgradeList() const;
  float GetFloatHubUpgAmountWithIndex(int i) const;
  int GetIntHubUpgAmountWithIndex(int i) const;

 private:
  bool IsInteger() const { return upgradeSO && upgradeSO->isUpgradeInteger; }
  int TableCount() const;
  float AmountOf(int i) const;
};

class HubUpgradeManager : public engine::Component, public engine::di::Injectable, public IHubStatUpgrades {
 public:
  // Raised inside every upgrade step, right after the boost and the index change.
  engine::Event<> onHubUpgrade;
  // From the container.
  IHubCharacterPanelHooks* hubCharacter = nullptr;
  ILevelCounter* levelCounter = nullptr;
  CurrencySystem::CurrencyManager* currencyManager = nullptr;

  std::vector<HubIncrementalUpgrade> incrementalUpgrades;
  int characterBaseDamage = 10;
  int characterBaseMaxHealth = 100;
  float characterBaseMovementSpeed = 7;
  float characterBaseCriticalChance = 0.05f;
  float characterBaseStamina = 30;

  int GetUpgBoostAsIntegerByUpgID(const std::string& upgradeID);
  int GetNextUpgBoostAsIntegerByUpgID(const std::string& upgradeID);
  float GetUpgBoostAsFloatByUpgID(const std::string& upgradeID);
  float GetNextUpgBoostAsFloatByUpgID(const std::string& upgradeID);
  // The saved stat outfit's values (the defaults above without a runner outfit).
  int GetCurrentBaseDamage();
  float GetCurrentBaseStamina();
  int GetCurrentBaseMaxHealth() const { return characterBaseMaxHealth; }
  float GetCurrentBaseMovementSpeed() const { return characterBaseMovementSpeed; }
  float GetCurrentBaseCriticalChance() const { return characterBaseCriticalChance; }
  HubIncrementalUpgrade* GetIncrementalUpgradeByID(const std::string& upgradeID);
  HubIncrementalUpgrade* GetIncrementalUpgradeByUpgButton(const HubCharacterUpgradeButton* button);

  void LoadAllUpgrades();
  void LoadIncrementalUpgrade(HubIncrementalUpgrade& line);
  void SetAllButtonsInteractableStates();
  // The button's click: pays the price shown on it, when the coins are there.
  void UpgradeIncrementalWithCoin(HubIncrementalUpgrade& line);
  // One step, paid or rewarded.
  void UpgradeIncrementalWithoutCoin(HubIncrementalUpgrade& line);
  int LevelNumber() const;

  engine::Event<>& OnHubUpgrade() override { return onHubUpgrade; }
  std::vector<std::pair<std::string, int>> StatLevels() const override;

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  const HubIncrementalUpgrade* FindLast(const std::string& id) const;
  const ClothesConfig* StatOutfit() const;
  std::vector<std::pair<engine::Handle<HubCharacterUpgradeButton>, engine::Event<>::Id>> clicks_;
};

// Numbers of the hub panels: at most two decimals, no trailing zeros ("0.##").
std::string FormatStat(float value);
