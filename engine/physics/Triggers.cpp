/*
 * Keeps the sorted set of overlapping trigger pairs from step to step and reports how it changes.
 * Update first sorts the old pairs into kept and ended ones, then finds new pairs around the
 * touched proxies, and replaces pairs_ only after that, because LiveBefore still searches the old
 * set. The other vectors are scratch space, held as members so that their memory is reused.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>

namespace engine {
namespace {
bool Alive(const std::vector<ColliderProxy>& proxies, SlotRef r) {
  return r.slot < proxies.size() && proxies[r.slot].collider && proxies[r.slot].generation == r.generation;
}
}  // namespace

// The same key for either argument order: ids 7 and 3 give 3 in the high half and 7 in the low
// half.
std::uint64_t Triggers::Key(int idA, int idB) {
  auto lo = static_cast<std::uint32_t>(std::min(idA, idB));
  auto hi = static_cast<std::uint32_t>(std::max(idA, idB));
  return (std::uint64_t(lo) << 32) | hi;
}

bool Triggers::Qualifies(const ColliderProxy& a, const ColliderProxy& b, const std::uint32_t* ignoreMatrix) {
  // Update passes the two proxies in either order and only the row of a is read, so the matrix
  // must be symmetric.
  if (!a.trigger && !b.trigger) return false;
  if (a.owner == b.owner) return false;
  return ((ignoreMatrix[a.layer & 31] >> (b.layer & 31)) & 1u) == 0;
}

bool Triggers::LiveBefore(std::uint64_t key, const std::vector<ColliderProxy>& proxies) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
  // A pair of the same two ids whose proxies were freed since is gone: a collider switched
  // off and on again meets its neighbours anew.
  return it != pairs_.end() && it->key == key && Alive(proxies, it->a) && Alive(proxies, it->b);
}

void Triggers::Update(const std::vector<ColliderProxy>& proxies, const std::vector<std::uint32_t>& touched,
                      BroadPhase& broadPhase, const std::uint32_t* ignoreMatrix, std::vector<PairEvent>& events) {
  begun_.clear();
  ends_.clear();
  // Written in place: most steps keep most pairs, and a push a pair shows in a frame's cost.
  kept_.resize(pairs_.size());
  stays_.resize(pairs_.size());
  std::size_t kept = 0;
  for (const Pair& p : pairs_) {
    if (!Alive(proxies, p.a) || !Alive(proxies, p.b)) continue;
    const ColliderProxy& a = proxies[p.a.slot];
    const ColliderProxy& b = proxies[p.b.slot];
    // Untouched pairs skip even the layer filter, so a changed matrix reaches a pair only once one
    // of its proxies is touched.
    bool still = (!a.touched && !b.touched) || (Qualifies(a, b, ignoreMatrix) && shapes::Overlap(a.shape, b.shape));
    if (still) {
      kept_[kept] = p;
      stays_[kept] = {ContactPhase::Stay, p.a, p.b};
      ++kept;
    } else {
      ends_.push_back({ContactPhase::Exit, p.a, p.b});
    }
  }
  kept_.resize(kept);
  stays_.resize(kept);

  for (std::uint32_t s : touched) {
    const ColliderProxy& a = proxies[s];
    if (!a.collider || !broadPhase.Contains(s)) continue;
    broadPhase.QueryEntry(s, [&](std::uint32_t q) {
      const ColliderProxy& b = proxies[q];
      // With slots 2 and 5 both touched, the query from 5 skips 2 and the query from 2 takes the
      // pair.
      if (b.touched && q < s) return;
      if (!Qualifies(a, b, ignoreMatrix)) return;
      std::uint64_t key = Key(a.id, b.id);
      if (LiveBefore(key, proxies)) return;
      if (!shapes::Overlap(a.shape, b.shape)) return;
      SlotRef ra{s, a.generation}, rb{q, b.generation};
      if (b.id < a.id) std::swap(ra, rb);
      begun_.push_back({key, ra, rb});
    });
  }
  auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
  std::sort(begun_.begin(), begun_.end(), byKey);

  // Otherwise kept_ equals pairs_ and nothing needs copying.
  if (!begun_.empty() || kept_.size() != pairs_.size()) {
    pairs_.resize(kept_.size() + begun_.size());
    std::merge(kept_.begin(), kept_.end(), begun_.begin(), begun_.end(), pairs_.begin(), byKey);
  }

  events.resize(ends_.size() + begun_.size() + stays_.size());
  auto out = std::copy(ends_.begin(), ends_.end(), events.begin());
  for (const Pair& p : begun_) *out++ = {ContactPhase::Enter, p.a, p.b};
  std::copy(stays_.begin(), stays_.end(), out);
}

}  // namespace engine
