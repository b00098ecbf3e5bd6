/*
 * Works out the price, amount and running boost of one upgrade from its level index. The config
 * getters ask Remote first, so an enabled remote record replaces the local asset's values. Price
 * and amount come from the table entry at an index, or from the after-loop values once the table
 * has run out. LoadUpgrade rebuilds the boost from a level index set beforehand; purchases then go
 * through IncrementCurrentUpgBoost, which saves as it goes.
 */
#include "game/runner/progression/IncrementalUpgrade.h"

#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/progression/UpgradeButton.h"

namespace {
// Entry i of a table, or nullptr past its end (levels never end).
template <class T>
const T* Entry(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

const IncrementalUpgradeConfigBase* IncrementalUpgrade::Remote() const {
  if (!upgradeSO) return nullptr;
  RemoteConfigData* remote = RemoteConfigData::Find();
  if (!remote) return nullptr;
  const IncrementalUpgradeConfigBase* record =
      remote->incrementalUpgradeConfig.value.GetIncrementalUpgradeConfigByType(upgradeSO->incrementalUpgradeType);
  return record && record->isEnabled ? record : nullptr;
}

std::vector<FloatUpgradeInfo> IncrementalUpgrade::GetFloatUpgradeList() const {
  if (const auto* r = Remote()) return r->upgradeListFloat;
  return upgradeSO ? upgradeSO->upgradeListFloat : std::vector<FloatUpgradeInfo>{};
}

std::vector<IntUpgradeInfo> IncrementalUpgrade::GetIntegerUpgradeList() const {
  if (const auto* r = Remote()) return r->upgradeListInt;
  return upgradeSO ? upgradeSO->upgradeListInteger : std::vector<IntUpgradeInfo>{};
}

int IncrementalUpgrade::GetAddPriceAmountAfterLoop() const {
  if (const auto* r = Remote()) return r->addPriceAmountAfterLoop;
  // With no asset, the number comes from a default-built IncrementalUpgradeSO, so the default is
  // kept in one place.
  return upgradeSO ? upgradeSO->addPriceAmountAfterLoop : IncrementalUpgradeSO{}.addPriceAmountAfterLoop;
}

int IncrementalUpgrade::GetSkipItPriceAmountAfterLoop() const {
  if (const auto* r = Remote()) return r->skipItPriceAmountAfterLoop;
  return upgradeSO ? upgradeSO->skipItPriceAmountAfterLoop : IncrementalUpgradeSO{}.skipItPriceAmountAfterLoop;
}

float IncrementalUpgrade::GetUpgradeFloatAmountAfterLoop() const {
  if (const auto* r = Remote()) return r->upgradeFloatAmountAfterLoop;
  return upgradeSO ? upgradeSO->upgradeFloatAmountAfterLoop : IncrementalUpgradeSO{}.upgradeFloatAmountAfterLoop;
}

int IncrementalUpgrade::GetUpgradeIntegerAmountAfterLoop() const {
  if (const auto* r = Remote()) return r->upgradeIntegerAmountAfterLoop;
  return upgradeSO ? upgradeSO->upgradeIntegerAmountAfterLoop : IncrementalUpgradeSO{}.upgradeIntegerAmountAfterLoop;
}

int IncrementalUpgrade::GetCurrentUpgradePrice() const {
  if (IsInteger()) {
    // The getter returns a copy and Entry a pointer into it, so the list needs a name to stay
    // alive while e is read.
    const auto list = GetIntegerUpgradeList();
    if (const auto* e = Entry(list, currentUpgLevelIndex)) return e->price;
  } else {
    const auto list = GetFloatUpgradeList();
    if (const auto* e = Entry(list, currentUpgLevelIndex)) return e->price;
  }
  // Past the table this is the whole price, the same at every further level; with three entries it
  // applies from index 3 on.
  return GetAddPriceAmountAfterLoop();
}

int IncrementalUpgrade::GetCurrentUpgradeSkipItPrice() const {
  if (IsInteger()) {
    const auto list = GetIntegerUpgradeList();
    if (const auto* e = Entry(list, currentUpgLevelIndex)) return e->skipItPrice;
  } else {
    const auto list = GetFloatUpgradeList();
    if (const auto* e = Entry(list, currentUpgLevelIndex)) return e->skipItPrice;
  }
  return GetSkipItPriceAmountAfterLoop();
}

float IncrementalUpgrade::GetFloatUpgAmountWithIndex(int i) const {
  const auto list = GetFloatUpgradeList();
  const auto* e = Entry(list, i);
  return e ? e->addUpgradeAmount : GetUpgradeFloatAmountAfterLoop();
}

int IncrementalUpgrade::GetIntUpgAmountWithIndex(int i) const {
  const auto list = GetIntegerUpgradeList();
  const auto* e = Entry(list, i);
  return e ? e->addUpgradeAmount : GetUpgradeIntegerAmountAfterLoop();
}

float IncrementalUpgrade::AmountOf(int i) const {
  return IsInteger() ? static_cast<float>(GetIntUpgAmountWithIndex(i)) : GetFloatUpgAmountWithIndex(i);
}

bool IncrementalUpgrade::IsLenght() const {
  const UpgradeButton* button = upgradeButton.get();
  return button && button->isLenghtUpgrade;
}

void IncrementalUpgrade::LoadUpgrade() {
  float boost = 0;
  // Sums the entries below the current index: amounts 2, 3 and 4 at index 2 give 5. Starting from
  // zero, a repeated call gives the same result.
  for (int i = 0; i < currentUpgLevelIndex; ++i) boost += AmountOf(i);
  currentUpgBoost = boost;
  if (!IsLenght()) return;
  rangeSubLevel = SaveManager::LoadValue<int>(Keys::LENGHT_UPGRADE_LEVEL, 0);
  // The button needs no null check here: IsLenght is true only when it exists.
  upgradeButton->SetUpgradeDotsImages(rangeSubLevel);
}

void IncrementalUpgrade::SetIncrementalUIText() {
  UpgradeButton* button = upgradeButton.get();
  if (!button) return;
  if (auto* t = button->priceText.get()) t->SetText(std::to_string(GetCurrentUpgradePrice()));
  // Levels are shown counted from 1, so index 0 appears as 1 with 2 as the next.
  if (auto* t = button->currentLevelCounterText.get()) t->SetText(std::to_string(currentUpgLevelIndex + 1));
  if (auto* t = button->nextLevelCounterText.get()) t->SetText(std::to_string(currentUpgLevelIndex + 2));
}

void IncrementalUpgrade::IncrementCurrentUpgLevelIndex() {
  // Reads the amount before the index moves, as the level being bought is the one at the old
  // index.
  currentUpgBoost += AmountOf(currentUpgLevelIndex);
  currentUpgLevelIndex += 1;
  if (onUpgrade) onUpgrade->Invoke(upgradeID);
  SaveManager::SaveValue<int>(upgradeID, currentUpgLevelIndex);
}

void IncrementalUpgrade::IncrementCurrentUpgBoost() {
  if (!IsLenght()) {
    IncrementCurrentUpgLevelIndex();
    return;
  }
  currentUpgLevelIndex += 1;
  SaveManager::SaveValue<int>(upgradeID, currentUpgLevelIndex);
  rangeSubLevel += 1;
  // The level index moves on every purchase, but the boost and the event wait for the third:
  // rangeSubLevel goes 1, 2, then back to 0, and is saved each time so LoadUpgrade can resume it.
  if (rangeSubLevel >= 3) {
    currentUpgBoost += AmountOf(currentUpgLevelIndex);
    rangeSubLevel = 0;
    SaveManager::SaveValue<int>(Keys::LENGHT_UPGRADE_LEVEL, 0);
    if (onUpgrade) onUpgrade->Invoke(upgradeID);
  } else {
    SaveManager::SaveValue<int>(Keys::LENGHT_UPGRADE_LEVEL, rangeSubLevel);
  }
  upgradeButton->SetUpgradeDotsImages(rangeSubLevel);
}
