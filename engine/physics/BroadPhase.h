#pragma once
// Uniform grid broadphase over world-space boxes (the bounds of collider shapes).
//
// Guarantees:
// - Query visits every stored entry whose bounds intersect the query box exactly once, in
//   no particular order, and never an entry that does not intersect it;
// - the cost of Move is nothing while the entry stays within the same cells, and otherwise
//   the cells it leaves and enters; entries that do not move cost nothing per step.
// Algorithm: space is cut into cubes of cellSize; cells are found through an open-addressing
// hash of their integer coordinates and hold the ids overlapping them. Entries that would
// cover more than kMaxCells cells (a long road, a floor) sit in a short list that every query
// checks. A query marks each visited entry with the query's number so an entry in several
// cells is reported once.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class BroadPhase {
 public:
  static constexpr int kMaxCells = 64;
  explicit BroadPhase(float cellSize = 2.0f);

  // id is the caller's index (dense, small); it must not be stored twice.
  void Insert(std::uint32_t id, const Bounds& bounds);
  void Move(std::uint32_t id, const Bounds& bounds);
  void Remove(std::uint32_t id);
  bool Contains(std::uint32_t id) const { return id < entries_.size() && entries_[id].stored; }
  const Bounds& BoundsOf(std::uint32_t id) const { return entries_[id].bounds; }

  template <class F>
  void Query(const Bounds& box, F&& visit) {
    const std::uint32_t mark = ++queryMark_;
    for (std::uint32_t id : large_) Visit(id, box, mark, visit);
    CellRange r = RangeOf(box);
    if (r.Count() > kMaxCells) {
      // A huge query: every entry once.
      for (std::uint32_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].stored && !entries_[id].large) Visit(id, box, mark, visit);
      return;
    }
    for (int z = r.lo[2]; z <= r.hi[2]; ++z)
      for (int y = r.lo[1]; y <= r.hi[1]; ++y)
        for (int x = r.lo[0]; x <= r.hi[0]; ++x) {
          int cell = FindCell(x, y, z);
          if (cell < 0) continue;
          for (std::uint32_t id : cells_[cell].ids) Visit(id, box, mark, visit);
        }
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
    std::uint32_t mark = 0;
    bool stored = false;
    bool large = false;
  };
  struct Cell {
    std::int64_t key;
    std::vector<std::uint32_t> ids;
  };

  template <class F>
  void Visit(std::uint32_t id, const Bounds& box, std::uint32_t mark, F& visit) {
    Entry& e = entries_[id];
    if (e.mark == mark) return;
    e.mark = mark;
    if (e.bounds.Intersects(box)) visit(id);
  }
  CellRange RangeOf(const Bounds& b) const;
  static std::int64_t Key(int x, int y, int z);
  int FindCell(int x, int y, int z) const;
  int FindOrAddCell(int x, int y, int z);
  void Grow();
  void AddToCells(std::uint32_t id);
  void RemoveFromCells(std::uint32_t id);

  float inverseCell_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> large_;
  std::vector<Cell> cells_;
  std::vector<std::int32_t> table_;  // open addressing: index into cells_, -1 empty
  std::uint32_t queryMark_ = 0;
};

}  // namespace engine
