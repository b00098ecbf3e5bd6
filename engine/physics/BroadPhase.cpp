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

// Until the first fit, cells are centred on the origin, so content lying around y = 0 (a
// course on the ground) shares one layer of cells instead of straddling two.
BroadPhase::BroadPhase(float cellSize)
    : inverseCell_(1.0f / cellSize), shift_{0.5f, 0.5f, 0.5f}, table_(256, TableSlot{0, -1}) {}

int BroadPhase::CellOf(float v, int axis) const {
  // A floor without a library call or a branch: this runs for every bound of every query.
  float c = std::min(std::max(v * inverseCell_ + shift_[axis], -1e8f), 1e8f);
  int i = static_cast<int>(c);
  return i - static_cast<int>(c < static_cast<float>(i));
}

BroadPhase::CellRange BroadPhase::RangeOf(const Bounds& b) const {
  CellRange r;
  for (int i = 0; i < 3; ++i) {
    r.lo[i] = CellOf(b.min[i], i);
    r.hi[i] = CellOf(b.max[i], i);
  }
  return r;
}

// Entries are few against the work a fit saves, and it runs only when their number doubled.
void BroadPhase::Fit() {
  fittedAt_ = stored_;
  std::vector<float> sizes;
  sizes.reserve(stored_);
  for (std::uint32_t id = 0; id < entries_.size(); ++id) {
    if (!entries_[id].stored) continue;
    const Vec3 s = bounds_[id].max - bounds_[id].min;
    sizes.push_back(std::max({s.x, s.y, s.z}));
  }
  auto mid = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
  std::nth_element(sizes.begin(), mid, sizes.end());
  float cell = std::clamp(2 * *mid, 0.5f, 16.0f);
  if (!std::isfinite(cell)) return;
  // Not so small that many entries end up on the list every query reads.
  const auto tooLarge = [&](float size) {
    std::size_t large = 0;
    for (std::uint32_t id = 0; id < entries_.size(); ++id) {
      if (!entries_[id].stored) continue;
      const Vec3 s = (bounds_[id].max - bounds_[id].min) / size + Vec3(1);
      large += double(s.x) * double(s.y) * double(s.z) > kMaxCells ? 1 : 0;
    }
    return large > std::max<std::size_t>(4, stored_ / 64);
  };
  while (cell < 16 && tooLarge(cell)) cell *= 2;
  inverseCell_ = 1.0f / cell;
  // Per axis, the shift (in sixteenths of a cell) with the fewest entries across an edge;
  // the first such one, so a fit depends on nothing but the entries.
  constexpr int kSteps = 16;
  for (int axis = 0; axis < 3; ++axis) {
    int best = 0;
    std::size_t fewest = static_cast<std::size_t>(-1);
    for (int k = 0; k < kSteps; ++k) {
      shift_[axis] = static_cast<float>(k) / kSteps;
      std::size_t across = 0;
      for (std::uint32_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].stored)
          across += CellOf(bounds_[id].min[axis], axis) != CellOf(bounds_[id].max[axis], axis) ? 1 : 0;
      if (across < fewest) {
        fewest = across;
        best = k;
      }
    }
    shift_[axis] = static_cast<float>(best) / kSteps;
  }
  // File every entry again under the new cells.
  cells_.clear();
  std::fill(table_.begin(), table_.end(), TableSlot{0, -1});
  large_.clear();
  for (std::uint32_t id = 0; id < entries_.size(); ++id) {
    if (!entries_[id].stored) continue;
    entries_[id].range = RangeOf(bounds_[id]);
    AddToCells(id);
  }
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

void BroadPhase::RemoveFromCell(std::uint32_t id, int x, int y, int z) {
  int c = FindCell(x, y, z);
  if (c < 0) return;
  auto& ids = cells_[c].ids;
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return;
  *it = ids.back();
  ids.pop_back();
}

void BroadPhase::RemoveFromCells(std::uint32_t id) {
  Entry& e = entries_[id];
  if (e.large) {
    std::erase(large_, id);
    return;
  }
  ForCells(e.range, [&](int x, int y, int z) { RemoveFromCell(id, x, y, z); });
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
  ++stored_;
  if (stored_ >= 64 && stored_ >= 2 * fittedAt_) Fit();
}

void BroadPhase::Move(std::uint32_t id, const Bounds& bounds) {
  Entry& e = entries_[id];
  CellRange r = RangeOf(bounds);
  bounds_[id] = bounds;
  if (r == e.range) return;
  const bool large = r.Count() > kMaxCells;
  if (e.large || large) {
    RemoveFromCells(id);
    e.range = r;
    AddToCells(id);
    return;
  }
  // A mover stepping into the next cell leaves only the cells behind it and enters only those
  // ahead: the cells it keeps keep it where it is.
  const auto inside = [](const CellRange& q, int x, int y, int z) {
    return x >= q.lo[0] && x <= q.hi[0] && y >= q.lo[1] && y <= q.hi[1] && z >= q.lo[2] && z <= q.hi[2];
  };
  const CellRange old = e.range;
  ForCells(old, [&](int x, int y, int z) {
    if (!inside(r, x, y, z)) RemoveFromCell(id, x, y, z);
  });
  ForCells(r, [&](int x, int y, int z) {
    if (!inside(old, x, y, z)) cells_[FindOrAddCell(x, y, z)].ids.push_back(id);
  });
  e.range = r;
}

void BroadPhase::Remove(std::uint32_t id) {
  if (!Contains(id)) return;
  RemoveFromCells(id);
  entries_[id].stored = false;
  --stored_;
}

}  // namespace engine
