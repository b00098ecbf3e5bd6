#pragma once
// The merge sword catalogue: entry level - 1 of swordList describes the sword of that level.
// Pictures are coloured shapes: icon is the sword's colour, background the tile behind it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MergeItemSo {
  std::string name;
  engine::Color icon{1, 1, 1, 1};
  int level = 1;
  engine::Color background{0.2f, 0.2f, 0.25f, 1};
};

struct ItemContainerSo {
  std::vector<MergeItemSo> swordList;
  // Entry i is the place index of ring cell i; the runner's swords fill their holders in the
  // same order.
  std::vector<int> swordOrderIndex{0, 1, 2, 3, 4, 5, 6, 7};

  // Always the level 1 sword: a purchase never rolls a level.
  const MergeItemSo* GetRandomItem() const { return GetItemByIndex(0); }
  // Null for an index the catalogue does not have.
  const MergeItemSo* GetItemByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(swordList.size())) return nullptr;
    return &swordList[static_cast<std::size_t>(i)];
  }
  int Count() const { return static_cast<int>(swordList.size()); }

  // assets/data/ItemContainerSo.json, read once.
  static const ItemContainerSo& Shipped();
};
