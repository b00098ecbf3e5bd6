#pragma once
// The merge ring's cell order: entry i is the sword holder of the i-th ring cell.
#include <vector>

struct ItemContainerSo {
  std::vector<int> swordOrderIndex{0, 1, 2, 3, 4, 5, 6, 7};
};
