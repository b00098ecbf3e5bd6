#pragma once
// The stepped purchases of the merge panel: purchase levels of paid steps, a level repeated
// past the list, and the completed purchases allowed per runner level.
//
// The built-in block (assets/data/BuyProgressSo.json) is used whenever the remote block is
// unusable: a level with no step or fewer prices than steps would read past its list. An
// empty purchase list is usable: every purchase then takes the past-the-list entry. Each read checks the remote block again, so a block
// fetched while the game runs reaches the purchases at their next step.
#include <optional>
#include <string>

#include "game/foundation/RemoteConfigBlocks.h"

struct BuyProgressSo : MergeSystemBuyProgressConfig {
  // assets/data/BuyProgressSo.json, read once.
  static const BuyProgressSo& Shipped();
};

// The first field that makes a block unusable ("capacityProgressList[1].stepCostList"), or none.
std::optional<std::string> BuyProgressProblem(const MergeSystemBuyProgressConfig& block);

// The remote block when it is usable, else the built-in one (logging an error naming the field).
BuyProgressSo CurrentBuyProgress(const BuyProgressSo& builtIn);
