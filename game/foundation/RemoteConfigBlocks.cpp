/*
 * Answers lookups on the remote config blocks: level switches, shop prices and amounts, level-end
 * multipliers, upgrade tables and block data. The code only reads the blocks, and a missing entry
 * gives a neutral result instead of an error: enabled, 0, a multiplier of 1.0 or a null pointer.
 * Shop lookups go through FirstRow or LastRow, which differ only when an id occurs twice, and
 * multipliers go through MultiplierAt. Returned pointers refer to data inside the config object,
 * so they must not outlive it.
 */
#include "game/foundation/RemoteConfigBlocks.h"

namespace {

// Entry index of the list; 1.0 for a negative index or an empty list; past the end the last
// entry when `clampToLast`, else 1.0.
float MultiplierAt(const std::vector<float>& list, int index, bool clampToLast) {
  // Both checks must come first. back() is undefined on an empty list, and a negative index cast
  // to size_t would count as past the end and pick the last entry when clamping.
  if (list.empty() || index < 0) return 1.0f;
  if (static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)];
  return clampToLast ? list.back() : 1.0f;
}

// The member pointer names the id field to compare, so one search serves row types whose id fields
// have different names. The result points into the caller's vector and is invalid once that vector
// is changed or reallocated.
template <class Row>
const Row* FirstRow(const std::vector<Row>& rows, std::string Row::*name, const std::string& id) {
  for (const Row& row : rows)
    if (row.*name == id) return &row;
  return nullptr;
}

// Scans to the end without stopping, so a later row with the same id overrides an earlier one.
template <class Row>
const Row* LastRow(const std::vector<Row>& rows, std::string Row::*name, const std::string& id) {
  const Row* found = nullptr;
  for (const Row& row : rows)
    if (row.*name == id) found = &row;
  return found;
}

}  // namespace

// The index counts from 0 and levelNumber from 1, so index 4 looks for level 5. Adding 1 in long
// long keeps the largest int from overflowing. The first matching row decides.
bool LevelConfigRemoteData::CheckIsLevelEnabled(int index) const {
  for (const LevelConfig& level : levelConfigs)
    if (static_cast<long long>(level.levelNumber) == static_cast<long long>(index) + 1)
      return level.isEnabled;
  // A level without a row is playable, so the config needs to list only the exceptions.
  return true;
}

// Takes the first matching row, while IsBundleEnabledOnShop takes the last. If an id is listed
// twice, the price comes from the earlier row and the enabled flag from the later one.
float IAPConfig::GetBundlePriceWithProductId(const std::string& productId) const {
  const BundleItemConfig* row = FirstRow(bundleItemConfigs, &BundleItemConfig::bundleItemName, productId);
  return row ? row->price : 0.0f;
}

bool IAPConfig::IsBundleEnabledOnShop(const std::string& productId) const {
  const BundleItemConfig* row = LastRow(bundleItemConfigs, &BundleItemConfig::bundleItemName, productId);
  // An unlisted bundle counts as enabled, although its price lookup gives 0.
  return row ? row->isEnabled : true;
}

// An unknown id gives 0, which a caller can't tell from a configured amount of 0.
int IAPConfig::GetSkipItAmountWithProductId(const std::string& productId) const {
  const SkipItItemConfig* row = LastRow(skipItItemConfigs, &SkipItItemConfig::skipItItemName, productId);
  return row ? row->amount : 0;
}

// Uses the same last-row rule as the amount, so both values come from the same row even when the
// id is repeated.
float IAPConfig::GetSkipItPriceWithProductId(const std::string& productId) const {
  const SkipItItemConfig* row = LastRow(skipItItemConfigs, &SkipItItemConfig::skipItItemName, productId);
  return row ? row->price : 0.0f;
}

float IAPConfig::GetCharacterPriceWithProductId(const std::string& productId) const {
  const CharacterItemConfig* row =
      LastRow(characterItemConfigs, &CharacterItemConfig::characterItemName, productId);
  return row ? row->price : 0.0f;
}

int IAPConfig::GetMoneyAmountWithProductId(const std::string& productId) const {
  const MoneyItemConfig* row = LastRow(moneyItemConfigs, &MoneyItemConfig::moneyItemName, productId);
  return row ? row->amount : 0;
}

float IAPConfig::GetMoneyPriceWithProductId(const std::string& productId) const {
  const MoneyItemConfig* row = LastRow(moneyItemConfigs, &MoneyItemConfig::moneyItemName, productId);
  return row ? row->price : 0.0f;
}

int IAPConfig::GetCoinAmountWithProductId(const std::string& productId) const {
  const CoinItemConfig* row = LastRow(coinItemConfigs, &CoinItemConfig::coinItemName, productId);
  return row ? row->amount : 0;
}

float IAPConfig::GetCoinPriceWithProductId(const std::string& productId) const {
  const CoinItemConfig* row = LastRow(coinItemConfigs, &CoinItemConfig::coinItemName, productId);
  return row ? row->price : 0.0f;
}

// The one multiplier that holds its last value past the end: with entries 1.0, 1.5 and 2.0, index
// 7 gives 2.0. The other five fall back to 1.0 there.
float LevelEndDifficultyConfig::GetGlobalHexMultiplierWithIndex(int index) const {
  return MultiplierAt(levelEndHexGlobalMultipliers, index, true);
}
float LevelEndDifficultyConfig::GetLocalHexMultiplierWithIndex(int index) const {
  return MultiplierAt(levelEndHexLocalMultipliers, index, false);
}
float LevelEndDifficultyConfig::GetGlobalMoneyMultiplierWithIndex(int index) const {
  return MultiplierAt(levelEndMoneyGlobalMultipliers, index, false);
}
float LevelEndDifficultyConfig::GetLocalMoneyMultiplierWithIndex(int index) const {
  return MultiplierAt(levelEndMoneyLocalMultipliers, index, false);
}
float LevelEndDifficultyConfig::GetGlobalDiamondMultiplierWithIndex(int index) const {
  return MultiplierAt(levelEndDiamondGlobalMultipliers, index, false);
}
float LevelEndDifficultyConfig::GetLocalDiamondMultiplierWithIndex(int index) const {
  return MultiplierAt(levelEndDiamondLocalMultipliers, index, false);
}

// Covers the runner's four upgrades and gives null for the arena ones, so callers must check the
// result. The pointer is to the shared base part of the chosen table.
const IncrementalUpgradeConfigBase* IncrementalUpgradeConfig::GetIncrementalUpgradeConfigByType(
    IncrementalUpgradeType type) const {
  switch (type) {
    case IncrementalUpgradeType::Evolution:
      return &evolutionIncrementalUpgradesConfig;
    case IncrementalUpgradeType::RotateSpeed:
      return &rotateSpeedIncrementalUpgradesConfig;
    case IncrementalUpgradeType::Length:
      return &lengthIncrementalUpgradesConfig;
    case IncrementalUpgradeType::Income:
      return &incomeIncrementalUpgradesConfig;
    default:
      return nullptr;
  }
}

bool IncrementalUpgradeConfig::IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType type) const {
  const IncrementalUpgradeConfigBase* config = GetIncrementalUpgradeConfigByType(type);
  // The null test comes first, so a type this config does not cover reads as disabled.
  return config && config->isEnabled;
}

// The arena counterpart of the runner lookup, with null for the runner's types. Some members are
// named differently from their enum value: ArenaHealth reads hpUpgradeConfig and ArenaWalkSpeed
// reads movementUpgradeConfig.
const ArenaUpgradeConfigBase* ArenaHeroUpgradeConfig::GetIncrementalUpgradeConfigByType(
    IncrementalUpgradeType type) const {
  switch (type) {
    case IncrementalUpgradeType::ArenaStamina:
      return &staminaUpgradeConfig;
    case IncrementalUpgradeType::ArenaDamage:
      return &damageUpgradeConfig;
    case IncrementalUpgradeType::ArenaHealth:
      return &hpUpgradeConfig;
    case IncrementalUpgradeType::ArenaWalkSpeed:
      return &movementUpgradeConfig;
    case IncrementalUpgradeType::ArenaCriticalChance:
      return &criticalDamageUpgradeConfig;
    default:
      return nullptr;
  }
}

bool ArenaHeroUpgradeConfig::IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType type) const {
  const ArenaUpgradeConfigBase* config = GetIncrementalUpgradeConfigByType(type);
  return config && config->isEnabled;
}

// The case numbers must stay in step with the particle type numbers callers pass in. They are not
// contiguous: 6 to 10 and 15 to 24 have data, while others, such as 11 to 14, give null.
const BreakableBlockRemoteData* BreakableBlockConfig::GetDataByParticleType(int particleType) const {
  switch (particleType) {
    case 6:
      return &Wood;
    case 7:
      return &Rock;
    case 8:
      return &Iron;
    case 9:
      return &Gold;
    case 10:
      return &Diamond;
    case 15:
      return &Amber;
    case 16:
      return &Amethyst;
    case 17:
      return &Emerald;
    case 18:
      return &Obsidian;
    case 19:
      return &Opal;
    case 20:
      return &Pearl;
    case 21:
      return &Quartz;
    case 22:
      return &Ruby;
    case 23:
      return &Saphire;
    case 24:
      return &Turqouise;
    default:
      return nullptr;
  }
}
