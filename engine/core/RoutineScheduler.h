#pragma once
// Runs the routines of one world (the coroutine type and its waits are engine/routine/,
// below the component model; this is the part that knows components). Each routine belongs to a component; it is
// stopped (its frame destroyed) when that component's object is deactivated or
// destroyed, or by StopRoutine. A routine that throws is logged and stopped.
//
// Routines are indexed by id and by owner, so stopping one, or all of a component's,
// costs what that component runs, not what the world runs. Routines resume in the
// order they were started; stopped ones leave the list lazily (once they are half of it).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

struct RoutineFrame : RoutineWait {
  RoutineId id = 0;
  Handle<Component> owner;
  const Component* ownerKey = nullptr;  // the index key, valid as long as the frame is indexed
  Routine root;
  bool finished = false;
};

class RoutineScheduler {
 public:
  // Runs the routine at once up to its first wait. Returns 0 when it ended without waiting.
  RoutineId Start(Component* owner, Routine routine, const RoutineClock& clock);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

  // Resume every routine whose wait of the given phase is over.
  enum class Phase { Fixed, Update, EndOfFrame };
  void Step(Phase phase, const RoutineClock& clock);
  void Clear();

 private:
  bool Ready(const RoutineFrame& f, Phase phase, const RoutineClock& clock) const;
  void Resume(RoutineFrame& f, const RoutineClock& clock);
  // Takes a frame out of the indexes; its coroutine is destroyed by the next Compact.
  void Finish(RoutineFrame& f);
  void Compact();
  std::vector<std::unique_ptr<RoutineFrame>> frames_;
  std::unordered_map<RoutineId, RoutineFrame*> byId_;
  std::unordered_map<const Component*, std::vector<RoutineFrame*>> byOwner_;
  std::vector<RoutineFrame*> ending_;  // finished, coroutine not yet destroyed
  std::size_t finishedSlots_ = 0;      // finished frames still in frames_
  RoutineId nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
