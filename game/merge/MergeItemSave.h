#pragma once
// One saved merge cell: unlocked, full, and the 1-based level of its sword (-1: none).
#include <nlohmann/json.hpp>

struct MergeItemSave {
  bool isUnlocked = false;
  bool isFull = false;
  int level = 0;
  bool operator==(const MergeItemSave&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MergeItemSave, isUnlocked, isFull, level)
