/*
 * Runs coroutines on behalf of components: Start runs a routine at once up to its first wait, and
 * Step resumes those whose wait is over in the given phase. Ending has two stages. Finish marks
 * the frame and unlinks it from the lookups, then Compact destroys the coroutine once depth_ is
 * back to 0, so a routine can stop itself or others while running.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, const RoutineClock& clock) {
  if (!routine) return 0;
  auto f = std::make_unique<RoutineFrame>();
  f->id = ++nextId_;
  f->owner = owner;
  // Finish looks up byOwner_ by this plain pointer, since the owner reference may read null by
  // then.
  f->ownerKey = owner;
  f->resumeAt = routine.handle();
  f->root = std::move(routine);
  RoutineFrame* raw = f.get();
  frames_.push_back(std::move(f));
  byId_.emplace(raw->id, raw);
  byOwner_[owner].push_back(raw);
  Resume(*raw, clock);
  if (raw->finished) {
    Compact();
    return 0;
  }
  return raw->id;
}

void RoutineScheduler::Resume(RoutineFrame& f, const RoutineClock& clock) {
  {
    detail::Resuming running(f, clock);
    ++depth_;
    auto at = f.resumeAt;
    // Cleared before resuming, because the next wait fills both in; a resumeAt still empty
    // afterwards shows that none did.
    f.wait = {};
    f.resumeAt = {};
    at.resume();
    --depth_;
  }
  if (f.finished) return;  // stopped from inside itself
  if (f.root.done()) {
    auto& p = f.root.handle().promise();
    if (p.error) {
      try {
        std::rethrow_exception(p.error);
      } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
      } catch (...) {
        Log::Error("routine stopped by an exception");
      }
    }
    Finish(f);
  } else if (!f.resumeAt) {
    // Suspended on something that is not one of our waits: it can never resume.
    Finish(f);
  }
}

void RoutineScheduler::Finish(RoutineFrame& f) {
  if (f.finished) return;
  f.finished = true;
  byId_.erase(f.id);
  if (auto it = byOwner_.find(f.ownerKey); it != byOwner_.end()) {
    std::erase(it->second, &f);
    if (it->second.empty()) byOwner_.erase(it);
  }
  ending_.push_back(&f);
  ++finishedSlots_;
}

void RoutineScheduler::Stop(RoutineId id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  Finish(*it->second);
  Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  // The list is moved out first, as Finish erases from the one in byOwner_ and would upset this
  // loop.
  auto frames = std::move(it->second);
  byOwner_.erase(it);
  for (RoutineFrame* f : frames) Finish(*f);
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const { return byId_.count(id) > 0; }

std::size_t RoutineScheduler::Count() const { return byId_.size(); }

bool RoutineScheduler::Ready(const RoutineFrame& f, Phase phase, const RoutineClock& clock) const {
  const WaitState& w = f.wait;
  switch (w.kind) {
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
    case WaitKind::FixedUpdate: return phase == Phase::Fixed;
    default: break;
  }
  // A wait begun in frame 10 is first checked in frame 11, so even a zero-second wait takes a
  // frame.
  if (phase != Phase::Update || clock.frame <= w.frame) return false;
  switch (w.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return clock.scaled >= w.until;
    case WaitKind::SecondsRealtime: return clock.real >= w.until;
    case WaitKind::Until: return w.predicate && w.predicate();
    default: return false;
  }
}

void RoutineScheduler::Step(Phase phase, const RoutineClock& clock) {
  // Routines started during this step are appended and first checked next time.
  const std::size_t n = frames_.size();
  // Keeps Compact from shrinking frames_ during the loop; a Start may still reallocate it, but the
  // frames themselves do not move.
  ++depth_;
  for (std::size_t i = 0; i < n && i < frames_.size(); ++i) {
    RoutineFrame* f = frames_[i].get();
    if (f->finished) continue;
    Component* owner = f->owner.get();
    // Deactivating the owner ends the routine for good; it does not pause it.
    if (!owner || owner->IsBeingDestroyed() || !owner->gameObject().activeInHierarchy()) {
      Finish(*f);
      continue;
    }
    if (Ready(*f, phase, clock)) Resume(*f, clock);
  }
  --depth_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (depth_ > 0) return;
  // Destroying a coroutine may run destructors that touch the scheduler (stop or start
  // routines): each batch is taken out first, and frames stay allocated until swept.
  ++depth_;
  // Loops because those destructors can finish further routines, which land in ending_ again.
  while (!ending_.empty()) {
    auto batch = std::move(ending_);
    ending_.clear();
    for (RoutineFrame* f : batch) f->root = Routine();
  }
  --depth_;
  // Sweeps once more than half the slots are finished: with 10 frames, 5 finished wait and 6
  // trigger it. This spreads the cost of the erase.
  if (finishedSlots_ * 2 < frames_.size() + 1) return;
  std::erase_if(frames_, [](const std::unique_ptr<RoutineFrame>& f) { return f->finished; });
  finishedSlots_ = 0;
}

void RoutineScheduler::Clear() {
  // Finish leaves frames_ untouched and skips frames already finished, so iterating here is sound.
  for (auto& f : frames_) Finish(*f);
  Compact();
}

}  // namespace engine
