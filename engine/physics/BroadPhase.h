#pragma once
// Uniform grid broadphase over world-space boxes (the bounds of collider shapes).
//
// Guarantees:
// - Query visits every stored entry whose bounds intersect the query box exactly once, in
//   no particular order, and never an entry that does not intersect it;
// - Move costs the cells the entry covers (their copies of its bounds are updated), more only
//   when it leaves or enters cells; entries that do not move cost nothing per step.
// Algorithm: space is cut into cubes of cellSize centred on the origin; cells are found
// through an open-addressing hash of their integer coordinates and hold the ids and bounds
// of the entries overlapping them, side by side, so a query reads each cell as one run of
// memory. An entry found in several cells is reported only from the cell that holds the low
// corner of its overlap with the query box, which every such cell can tell by itself.
// Entries that would cover more than kMaxCells cells (a long road, a floor) sit in a short
// list that every query checks.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class BroadPhase {
 public:
  static constexpr int kMaxCells = 64;
  explicit BroadPhase(float cellSize = 4.0f);

  // id is the caller's index (dense, small); it must not be stored twice.
  void Insert(std::uint32_t id, const Bounds& bounds);
  void Move(std::uint32_t id, const Bounds& bounds);
  void Remove(std::uint32_t id);
  bool Contains(std::uint32_t id) const { return id < entries_.size() && entries_[id].stored; }
  const Bounds& BoundsOf(std::uint32_t id) const { return entries_[id].bounds; }

  template <class F>
  void Query(const Bounds& box, F&& visit) const {
    QueryRange(box, RangeOf(box), std::uint32_t(-1), visit);
  }
  // The neighbours of a stored entry (itself excluded), using the cells it is stored in.
  template <class F>
  void QueryEntry(std::uint32_t id, F&& visit) const {
    const Entry& e = entries_[id];
    QueryRange(e.bounds, e.range, id, visit);
  }

 private:
  struct CellRange {
    int lo[3], hi[3];
    double Count() const {
      return double(hi[0] - lo[0] + 1) * double(hi[1] - lo[1] + 1) * double(hi[2] - lo[2] + 1);
    }
    bool operator==(const CellRange&) const = default;
  };
  struct Entry {
    Bounds bounds;
    CellRange range{};
    bool stored = false;
    bool large = false;
  };
  struct Item {
    Bounds bounds;
    std::uint32_t id;
  };
  struct Cell {
    std::int64_t key;
    std::vector<Item> items;
  };
  struct TableSlot {
    std::int64_t key;
    std::int32_t cell;  // index into cells_, -1 while empty
  };

  template <class F>
  void QueryRange(const Bounds& box, const CellRange& r, std::uint32_t self, F& visit) const {
    for (std::uint32_t id : large_)
      if (id != self && entries_[id].bounds.Intersects(box)) visit(id);
    if (r.Count() > kMaxCells) {
      // A huge query: every entry once.
      for (std::uint32_t id = 0; id < entries_.size(); ++id)
        if (id != self && entries_[id].stored && !entries_[id].large && entries_[id].bounds.Intersects(box)) visit(id);
      return;
    }
    // Along an axis the query spans one cell, every entry found there is found only there.
    const bool spans[3] = {r.lo[0] != r.hi[0], r.lo[1] != r.hi[1], r.lo[2] != r.hi[2]};
    for (int z = r.lo[2]; z <= r.hi[2]; ++z)
      for (int y = r.lo[1]; y <= r.hi[1]; ++y)
        for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
          int cell = FindCell(x, y, z);
          if (cell < 0) continue;
          const int at[3] = {x, y, z};
          for (const Item& item : cells_[cell].items) {
            if (item.id == self || !item.bounds.Intersects(box)) continue;
            if (!OwnsOverlap(at, spans, item.bounds, box)) continue;
            visit(item.id);
          }
        }
  }

  int CellOf(float v) const;
  // Whether cell `at` holds the low corner of the overlap of a and b (on the axes the query spans).
  bool OwnsOverlap(const int* at, const bool* spans, const Bounds& a, const Bounds& b) const {
    for (int i = 0; i < 3; ++i)
      if (spans[i] && CellOf(std::max(a.min[i], b.min[i])) != at[i]) return false;
    return true;
  }
  CellRange RangeOf(const Bounds& b) const;
  static std::int64_t Key(int x, int y, int z);
  int FindCell(int x, int y, int z) const;
  int FindOrAddCell(int x, int y, int z);
  void Grow();
  template <class F>
  void ForCells(const CellRange& r, F&& f);
  void AddToCells(std::uint32_t id);
  void RemoveFromCells(std::uint32_t id);

  float inverseCell_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> large_;
  std::vector<Cell> cells_;
  std::vector<TableSlot> table_;  // open addressing, the key kept beside its cell: one look a probe
};

}  // namespace engine
