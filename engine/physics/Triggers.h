#pragma once
// Trigger overlaps, kept the way sensors keep theirs: the set of overlapping trigger pairs as
// of the last step and the set as of this one (double-buffered, both sorted by pair key), and
// the differences between them as begin, stay and end events.
//
// Guarantees:
// - after Update the pair set is exactly the qualifying pairs (see PhysicsWorld.h) whose
//   shapes overlap, given the proxies' shapes now;
// - events come out as every end, then every begin, then every stay, each group sorted by
//   pair key (older collider's creation id, then the newer one's), so runs repeat exactly;
// - a pair one of whose proxies was freed (slot generation changed) ends silently.
// Algorithm, per step (the cost follows what changed, not how many colliders there are):
//   1. walk last step's pairs in key order: a pair with a freed proxy is dropped; a pair of two
//      untouched proxies stays as it is; otherwise it is tested again (filter, exact overlap)
//      and stays or ends;
//   2. each touched proxy (moved, resized, relayered, flag changed, new) asks the broadphase
//      for its neighbours; a qualifying neighbour that was not already a live pair and overlaps
//      exactly begins a pair. Two touched proxies meet once, from the one of higher slot;
//   3. the new pairs are sorted and merged with the kept ones into this step's set.
#include <cstdint>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Proxies.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

struct PairEvent {
  ContactPhase phase;
  SlotRef a, b;  // a: the collider created first
};

class Triggers {
 public:
  // ignoreMatrix: 32 rows, bit b of row a set when layers a and b ignore each other.
  void Update(const std::vector<ColliderProxy>& proxies, const std::vector<std::uint32_t>& touched,
              BroadPhase& broadPhase, const std::uint32_t* ignoreMatrix, std::vector<PairEvent>& events);
  std::size_t pairCount() const { return pairs_.size(); }
  void Clear() { pairs_.clear(); }

  static bool Qualifies(const ColliderProxy& a, const ColliderProxy& b, const std::uint32_t* ignoreMatrix);
  static std::uint64_t Key(int idA, int idB);

 private:
  struct Pair {
    std::uint64_t key;
    SlotRef a, b;
  };
  bool LiveBefore(std::uint64_t key, const std::vector<ColliderProxy>& proxies) const;

  std::vector<Pair> pairs_, kept_, begun_;
  std::vector<PairEvent> ends_, stays_;
};

}  // namespace engine
