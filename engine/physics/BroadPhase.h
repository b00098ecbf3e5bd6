#pragma once
// Uniform grid broadphase over world-space boxes (the bounds of collider shapes).
//
// Guarantees:
// - Query visits every stored entry whose bounds intersect the query box exactly once, in
//   no particular order, and never an entry that does not intersect it;
// - Move costs nothing more than storing the bounds while the entry stays within the same
//   cells, and otherwise the cells it leaves and enters; entries that do not move cost nothing.
// Algorithm: space is cut into cubes of cellSize centred on the origin; cells are found
// through an open-addressing hash of their integer coordinates and hold the ids of the
// entries overlapping them. Each time the number of entries has doubled the grid is fitted
// to them again (and every entry filed anew): the cell size becomes twice their median
// extent, and each axis's cell edges are shifted to where the fewest entries straddle one
// (a course's rows and lanes then fall one to a cell, as in a grid laid out by hand). The
// fit depends only on the entries, so runs repeat exactly. An entry found in several cells is reported only from the cell
// that holds the low corner of its overlap with the query box, which every such cell can tell
// by itself (no marks, no second pass).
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
  const Bounds& BoundsOf(std::uint32_t id) const { return bounds_[id]; }

  template <class F>
  void Query(const Bounds& box, F&& visit) const {
    QueryRange(box, RangeOf(box), std::uint32_t(-1), visit);
  }
  // The neighbours of a stored entry (itself excluded), using the cells it is stored in.
  template <class F>
  void QueryEntry(std::uint32_t id, F&& visit) const {
    QueryRange(bounds_[id], entries_[id].range, id, visit);
  }

 private:
  struct CellRange {
    int lo[3], hi[3];
    double Count() const {
      return double(hi[0] - lo[0] + 1) * double(hi[1] - lo[1] + 1) * double(hi[2] - lo[2] + 1);
    }
    bool operator==(const CellRange&) const = default;
  };
  // Bounds::Intersects without its branches: most tests in a cell fail, unpredictably.
  static bool Touches(const Bounds& a, const Bounds& b) {
    return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y) &
           (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
  }
  struct Entry {
    CellRange range{};
    bool stored = false;
    bool large = false;
  };
  struct Cell {
    std::int64_t key;
    std::vector<std::uint32_t> ids;
  };
  struct TableSlot {
    std::int64_t key;
    std::int32_t cell;  // index into cells_, -1 while empty
  };

  template <class F>
  void QueryRange(const Bounds& box, const CellRange& r, std::uint32_t self, F& visit) const {
    for (std::uint32_t id : large_)
      if (id != self && Touches(bounds_[id], box)) visit(id);
    if (r.Count() > kMaxCells) {
      // A huge query: every entry once.
      for (std::uint32_t id = 0; id < entries_.size(); ++id)
        if (id != self && entries_[id].stored && !entries_[id].large && Touches(bounds_[id], box)) visit(id);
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
          for (std::uint32_t id : cells_[cell].ids) {
            const Bounds& b = bounds_[id];
            if (id == self || !Touches(b, box)) continue;
            if (!OwnsOverlap(at, spans, b, box)) continue;
            visit(id);
          }
        }
  }

  int CellOf(float v, int axis) const;
  // Whether cell `at` holds the low corner of the overlap of a and b (on the axes the query spans).
  bool OwnsOverlap(const int* at, const bool* spans, const Bounds& a, const Bounds& b) const {
    for (int i = 0; i < 3; ++i)
      if (spans[i] && CellOf(std::max(a.min[i], b.min[i]), i) != at[i]) return false;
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
  void RemoveFromCell(std::uint32_t id, int x, int y, int z);
  void Fit();

  float inverseCell_;
  float shift_[3];  // added to a coordinate (in cells) before flooring: where the cell edges lie
  std::size_t stored_ = 0;
  std::size_t fittedAt_ = 0;  // entries stored at the last fit
  std::vector<Entry> entries_;
  std::vector<Bounds> bounds_;  // apart from the rest, packed for the queries
  std::vector<std::uint32_t> large_;
  std::vector<Cell> cells_;
  std::vector<TableSlot> table_;  // open addressing, the key kept beside its cell: one look a probe
};

}  // namespace engine
