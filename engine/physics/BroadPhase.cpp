#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::size_t Hash(std::int64_t key) {
  auto k = static_cast<std::uint64_t>(key);
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdULL;
  k ^= k >> 33;
  return static_cast<std::size_t>(k);
}
}  // namespace

BroadPhase::BroadPhase(float cellSize) : inverseCell_(1.0f / cellSize), table_(256, TableSlot{0, -1}) {}

// Cells are centred on the origin, so content lying around y = 0 (a course on the ground)
// shares one layer of cells instead of straddling two.
int BroadPhase::CellOf(float v) const {
  // A floor without a library call or a branch: this runs for every bound of every query.
  float c = std::min(std::max(v * inverseCell_ + 0.5f, -1e8f), 1e8f);
  int i = static_cast<int>(c);
  return i - static_cast<int>(c < static_cast<float>(i));
}

BroadPhase::CellRange BroadPhase::RangeOf(const Bounds& b) const {
  CellRange r;
  for (int i = 0; i < 3; ++i) {
    r.lo[i] = CellOf(b.min[i]);
    r.hi[i] = CellOf(b.max[i]);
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
    const TableSlot& t = table_[i];
    if (t.cell < 0) return -1;
    if (t.key == key) return t.cell;
  }
}

int BroadPhase::FindOrAddCell(int x, int y, int z) {
  if ((cells_.size() + 1) * 2 > table_.size()) Grow();
  std::int64_t key = Key(x, y, z);
  std::size_t mask = table_.size() - 1;
  for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
    TableSlot& t = table_[i];
    if (t.cell >= 0 && t.key == key) return t.cell;
    if (t.cell < 0) {
      t = {key, static_cast<std::int32_t>(cells_.size())};
      cells_.push_back({key, {}});
      return t.cell;
    }
  }
}

void BroadPhase::Grow() {
  std::vector<TableSlot> table(table_.size() * 2, TableSlot{0, -1});
  std::size_t mask = table.size() - 1;
  for (std::size_t c = 0; c < cells_.size(); ++c) {
    std::size_t i = Hash(cells_[c].key) & mask;
    while (table[i].cell >= 0) i = (i + 1) & mask;
    table[i] = {cells_[c].key, static_cast<std::int32_t>(c)};
  }
  table_.swap(table);
}

template <class F>
void BroadPhase::ForCells(const CellRange& r, F&& f) {
  for (int z = r.lo[2]; z <= r.hi[2]; ++z)
    for (int y = r.lo[1]; y <= r.hi[1]; ++y)
      for (int x = r.lo[0]; x <= r.hi[0]; ++x) f(x, y, z);
}

void BroadPhase::AddToCells(std::uint32_t id) {
  Entry& e = entries_[id];
  e.large = e.range.Count() > kMaxCells;
  if (e.large) {
    large_.push_back(id);
    return;
  }
  ForCells(e.range, [&](int x, int y, int z) { cells_[FindOrAddCell(x, y, z)].ids.push_back(id); });
}

void BroadPhase::RemoveFromCells(std::uint32_t id) {
  Entry& e = entries_[id];
  if (e.large) {
    std::erase(large_, id);
    return;
  }
  ForCells(e.range, [&](int x, int y, int z) {
    int c = FindCell(x, y, z);
    if (c < 0) return;
    auto& ids = cells_[c].ids;
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    *it = ids.back();
    ids.pop_back();
  });
}

void BroadPhase::Insert(std::uint32_t id, const Bounds& bounds) {
  if (id >= entries_.size()) {
    entries_.resize(id + 1);
    bounds_.resize(id + 1);
  }
  Entry& e = entries_[id];
  bounds_[id] = bounds;
  e.range = RangeOf(bounds);
  e.stored = true;
  AddToCells(id);
}

void BroadPhase::Move(std::uint32_t id, const Bounds& bounds) {
  Entry& e = entries_[id];
  CellRange r = RangeOf(bounds);
  bounds_[id] = bounds;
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
