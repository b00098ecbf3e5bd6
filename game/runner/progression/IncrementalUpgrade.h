#pragma once
// One endless runner upgrade: its table (the remote record while that is enabled, else the
// asset; the test is made again at every lookup), the number of levels bought (saved under
// the upgrade's id) and its boost, the sum of the amounts of every level bought.
// LENGTH (the upgrade whose button is the length button) raises its level and price at each
// purchase, but only every third one lengthens the sword and raises onUpgrade; the step
// within the group of three is saved as "lenghtUpgradeLevel".
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/data/IncrementalUpgradeSO.h"

class UpgradeButton;

enum class UpgIdLockStatus { LockedID = 0, UnlockedID = 1 };

struct IncrementalUpgrade {
  std::string upgradeID;  // also its save key
  float currentUpgBoost = 0;
  engine::Handle<UpgradeButton> upgradeButton;
  const IncrementalUpgradeSO* upgradeSO = nullptr;
  int rangeSubLevel = 0;
  UpgIdLockStatus idLock = UpgIdLockStatus::UnlockedID;  // nothing reads it
  int currentUpgLevelIndex = 0;
  // The manager's onUpgrade, raised by a purchase that takes effect.
  engine::Event<std::string>* onUpgrade = nullptr;

  std::vector<FloatUpgradeInfo> GetFloatUpgradeList() const;
  std::vector<IntUpgradeInfo> GetIntegerUpgradeList() const;
  int GetAddPriceAmountAfterLoop() const;
  int GetSkipItPriceAmountAfterLoop() const;
  float GetUpgradeFloatAmountAfterLoop() const;
  int GetUpgradeIntegerAmountAfterLoop() const;

  int GetCurrentUpgradePrice() const;
  int GetCurrentUpgradeSkipItPrice() const;
  float GetFloatUpgAmountWithIndex(int i) const;
  int GetIntUpgAmountWithIndex(int i) const;
  int GetCurrentUpgLevel() const { return currentUpgLevelIndex + 1; }

  void LoadUpgrade();
  void SetIncrementalUIText();
  void IncrementCurrentUpgBoost();
  void IncrementCurrentUpgLevelIndex();

 private:
  bool IsLenght() const;
  bool IsInteger() const { return upgradeSO && upgradeSO->isUpgradeInteger; }
  // The amount of level i from the table in use, as a float.
  float AmountOf(int i) const;
  // The enabled remote record of this upgrade's type, or null.
  const IncrementalUpgradeConfigBase* Remote() const;
};
