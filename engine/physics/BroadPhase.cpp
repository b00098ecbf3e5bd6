#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
int CellOf(float v, float inverseCell) {
  float c = std::floor(v * inverseCell);
  return static_cast<int>(std::clamp(c, -1e8f, 1e8f));
}
std::size_t Hash(std::int64_t key) {
  auto k = static_cast<std::uint64_t>(key);
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdULL;
  k ^= k >> 33;
  return static_cast<std::size_t>(k);
}
}  // namespace

BroadPhase::BroadPhase(float cellSize) : inverseCell_(1.0f / cellSize), table_(256, -1) {}

BroadPhase::CellRange BroadPhase::RangeOf(const Bounds& b) const {
  CellRange r;
  for (int i = 0; i < 3; ++i) {
    r.lo[i] = CellOf(b.min[i], inverseCell_);
    r.hi[i] = CellOf(b.max[i], inverseCell_);
  }
  return r;
}

std::int64_t BroadPhase::Key(int x, int y, int z) {
  // 21 bits a coordinate is ±1,048,576 cells; farther cells share keys, which only costs
  // extra candidates that the bounds test then rejects.
  auto part = [](int v) { return static_cast<std::int64_t>(v & 0x1FFFFF); };
  return (part(x) << 42) | (part(y) << 21) | part(z);
}

int BroadPhase::FindCell(int x, int y, int z) const {
  std::int64_t key = Key(x, y, z);
  std::size_t mask = table_.size() - 1;
  for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
    int c = table_[i];
    if (c < 0) return -1;
    if (cells_[c].key == key) return c;
  }
}

int BroadPhase::FindOrAddCell(int x, int y, int z) {
  if ((cells_.size() + 1) * 2 > table_.size()) Grow();
  std::int64_t key = Key(x, y, z);
  std::size_t mask = table_.size() - 1;
  for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
    int c = table_[i];
    if (c >= 0 && cells_[c].key == key) return c;
    if (c < 0) {
      table_[i] = static_cast<std::int32_t>(cells_.size());
      cells_.push_back({key, {}});
      return table_[i];
    }
  }
}

void BroadPhase::Grow() {
  std::vector<std::int32_t> table(table_.size() * 2, -1);
  std::size_t mask = table.size() - 1;
  for (std::size_t c = 0; c < cells_.size(); ++c) {
    std::size_t i = Hash(cells_[c].key) & mask;
    while (table[i] >= 0) i = (i + 1) & mask;
    table[i] = static_cast<std::int32_t>(c);
  }
  table_.swap(table);
}

void BroadPhase::AddToCells(std::uint32_t id) {
  Entry& e = entries_[id];
  e.large = e.range.Count() > kMaxCells;
  if (e.large) {
    large_.push_back(id);
    return;
  }
  const CellRange r = e.range;
  for (int z = r.lo[2]; z <= r.hi[2]; ++z)
    for (int y = r.lo[1]; y <= r.hi[1]; ++y)
      for (int x = r.lo[0]; x <= r.hi[0]; ++x) cells_[FindOrAddCell(x, y, z)].ids.push_back(id);
}

void BroadPhase::RemoveFromCells(std::uint32_t id) {
  Entry& e = entries_[id];
  if (e.large) {
    std::erase(large_, id);
    return;
  }
  const CellRange r = e.range;
  for (int z = r.lo[2]; z <= r.hi[2]; ++z)
    for (int y = r.lo[1]; y <= r.hi[1]; ++y)
      for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
        int c = FindCell(x, y, z);
        if (c < 0) continue;
        auto& ids = cells_[c].ids;
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it == ids.end()) continue;
        *it = ids.back();
        ids.pop_back();
      }
}

void BroadPhase::Insert(std::uint32_t id, const Bounds& bounds) {
  if (id >= entries_.size()) entries_.resize(id + 1);
  Entry& e = entries_[id];
  e.bounds = bounds;
  e.range = RangeOf(bounds);
  e.stored = true;
  AddToCells(id);
}

void BroadPhase::Move(std::uint32_t id, const Bounds& bounds) {
  Entry& e = entries_[id];
  e.bounds = bounds;
  CellRange r = RangeOf(bounds);
  if (r == e.range) return;
  RemoveFromCells(id);
  e.range = r;
  AddToCells(id);
}

void BroadPhase::Remove(std::uint32_t id) {
  if (!Contains(id)) return;
  RemoveFromCells(id);
  entries_[id].stored = false;
}

}  // namespace engine
