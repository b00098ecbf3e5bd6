#pragma once
// The table of one endless upgrade: per-level price, ticket price and amount, and the
// values every level past the table uses. A lookup past the end never fails.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/EnumTable.h"
#include "game/foundation/IncrementalUpgradeType.h"
#include "game/foundation/RemoteConfigBlocks.h"

template <>
struct EnumTable<IncrementalUpgradeType> {
  static constexpr std::array<std::string_view, 9> names = {
      "Evolution",   "RotateSpeed",    "Length",         "Income",           "ArenaStamina",
      "ArenaDamage", "ArenaHealth",    "ArenaWalkSpeed", "ArenaCriticalChance"};
};

struct IncrementalUpgradeSO {
  std::string name;
  IncrementalUpgradeType incrementalUpgradeType = IncrementalUpgradeType::Evolution;
  float upgradeFloatAmountAfterLoop = 2;
  int upgradeIntegerAmountAfterLoop = 2;
  int addPriceAmountAfterLoop = 250;
  int skipItPriceAmountAfterLoop = 5;
  float upgradePriceMultiplier = 1;
  bool isUpgradeInteger = false;
  std::vector<FloatUpgradeInfo> upgradeListFloat;
  std::vector<IntUpgradeInfo> upgradeListInteger;
};
