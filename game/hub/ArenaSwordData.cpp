/*
 * Turns the stored upgrade count of a sword into prices and stat boosts. The getters read the
 * count from the save on each call and keep no copy, so a saved purchase shows in the next call.
 * Current boosts go through SumBought, while next boosts and prices go through UpgradeAt.
 */
#include "game/hub/ArenaSwordData.h"

#include <algorithm>

#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

// The save keys start with the sword id, so changing an id detaches the sword from its stored
// progress.
std::string ArenaSwordData::UpgLevelKey() const { return arenaSwordId + Keys::ARENA_SWORD_UPG_LEVEL; }
std::string ArenaSwordData::IsLockedKey() const { return arenaSwordId + Keys::ARENA_SWORD_IS_LOCKED; }
std::string ArenaSwordData::IsClaimedBeforeKey() const {
  return arenaSwordId + Keys::ARENA_SWORD_IS_CLAIMED_BEFORE;
}

int ArenaSwordData::SavedUpgIndex() const { return SaveManager::LoadValue<int>(UpgLevelKey(), 0); }

bool ArenaSwordData::IsMaxedOut() const {
  // The index counts upgrades bought, so a table of three is maxed out at 3, and an empty table
  // from the start.
  return SavedUpgIndex() >= static_cast<int>(arenaSwordUpgradeDataList.size());
}

const ArenaSwordIncrementalUpgradeData* ArenaSwordData::UpgradeAt(int i) const {
  if (arenaSwordUpgradeDataList.empty()) return nullptr;
  const int last = static_cast<int>(arenaSwordUpgradeDataList.size()) - 1;
  // With three upgrades an index of 3 gives element 2. A maxed-out sword therefore still reports a
  // price and a next boost; only IsMaxedOut tells that nothing is left to buy.
  return &arenaSwordUpgradeDataList[static_cast<std::size_t>(std::clamp(i, 0, last))];
}

int ArenaSwordData::GetCurrentUpgPrice() const {
  const auto* u = UpgradeAt(SavedUpgIndex());
  return u ? u->arenaSwordUpgPrice : 0;
}

int ArenaSwordData::GetCurrentUpgSkipItPrice() const {
  const auto* u = UpgradeAt(SavedUpgIndex());
  return u ? u->upgSkipItPrice : 0;
}

namespace {
// The sum of one stat over the upgrades bought, those past the table skipped.
template <class T, class F>
T SumBought(const std::vector<ArenaSwordIncrementalUpgradeData>& list, int bought, F stat) {
  T sum{};
  // For damages 5, 7 and 9, two bought give 12; a stored count of 5 is cut to 3 and gives 21. A
  // negative count gives 0.
  const int n = std::min(bought, static_cast<int>(list.size()));
  for (int i = 0; i < n; ++i) sum += stat(list[static_cast<std::size_t>(i)]);
  return sum;
}
}  // namespace

int ArenaSwordData::GetCurrentDmgUpgradeBoost() const {
  return SumBought<int>(arenaSwordUpgradeDataList, SavedUpgIndex(),
                        [](const ArenaSwordIncrementalUpgradeData& u) { return u.arenaSwordDamage; });
}

float ArenaSwordData::GetCurrentRotSpeedUpgradeBoost() const {
  return SumBought<float>(arenaSwordUpgradeDataList, SavedUpgIndex(),
                          [](const ArenaSwordIncrementalUpgradeData& u) { return u.arenaSwordRotateSpeed; });
}

float ArenaSwordData::GetCurrentLengthUpgradeBoost() const {
  return SumBought<float>(arenaSwordUpgradeDataList, SavedUpgIndex(),
                          [](const ArenaSwordIncrementalUpgradeData& u) { return u.arenaSwordLenght; });
}

int ArenaSwordData::GetNextDmgUpgradeBoost() const {
  const auto* u = UpgradeAt(SavedUpgIndex());
  return u ? u->arenaSwordDamage : 0;
}

float ArenaSwordData::GetNextRotSpeedUpgradeBoost() const {
  const auto* u = UpgradeAt(SavedUpgIndex());
  return u ? u->arenaSwordRotateSpeed : 0;
}

float ArenaSwordData::GetNextLengthUpgradeBoost() const {
  const auto* u = UpgradeAt(SavedUpgIndex());
  return u ? u->arenaSwordLenght : 0;
}

const ArenaSwordData* BlackSmithContent::FindSword(const std::string& id) const {
  // The result points into `swords`, so it holds only as long as that vector is not changed.
  for (const ArenaSwordData& s : swords)
    if (s.arenaSwordId == id) return &s;
  return nullptr;
}
