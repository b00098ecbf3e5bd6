#include "engine/routine/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {
thread_local RoutineFrame* gCurrent = nullptr;
thread_local const RoutineClock* gClock = nullptr;
}  // namespace

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  h_.promise().continuation = parent;
  return h_;
}

namespace detail {
RoutineFrame* CurrentFrame() { return gCurrent; }
void SetWait(WaitState wait, std::coroutine_handle<> resumeAt) {
  if (!gCurrent) return;  // awaited outside the scheduler: never resumed
  gCurrent->wait = std::move(wait);
  gCurrent->resumeAt = resumeAt;
}
double ScaledNow() { return gClock ? gClock->scaled : 0; }
double RealNow() { return gClock ? gClock->real : 0; }
std::int64_t FrameNow() { return gClock ? gClock->frame : 0; }
}  // namespace detail

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, const RoutineClock& clock) {
  if (!routine) return 0;
  auto f = std::make_unique<RoutineFrame>();
  f->id = ++nextId_;
  f->owner = owner;
  f->resumeAt = routine.handle();
  f->root = std::move(routine);
  RoutineFrame* raw = f.get();
  frames_.push_back(std::move(f));
  Resume(*raw, clock);
  if (raw->finished) {
    Compact();
    return 0;
  }
  return raw->id;
}

void RoutineScheduler::Resume(RoutineFrame& f, const RoutineClock& clock) {
  RoutineFrame* prevFrame = gCurrent;
  const RoutineClock* prevClock = gClock;
  gCurrent = &f;
  gClock = &clock;
  ++depth_;
  auto at = f.resumeAt;
  f.wait = {};
  f.resumeAt = {};
  at.resume();
  --depth_;
  gCurrent = prevFrame;
  gClock = prevClock;
  if (f.root.done()) {
    f.finished = true;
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
  } else if (!f.resumeAt) {
    // Suspended on something that is not one of our waits: it can never resume.
    f.finished = true;
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& f : frames_)
    if (f->id == id) f->finished = true;
  Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& f : frames_)
    if (f->owner.get() == owner) f->finished = true;
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& f : frames_)
    if (f->id == id) return !f->finished;
  return false;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& f : frames_) n += f->finished ? 0 : 1;
  return n;
}

bool RoutineScheduler::Ready(const RoutineFrame& f, Phase phase, const RoutineClock& clock) const {
  const WaitState& w = f.wait;
  switch (w.kind) {
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
    case WaitKind::FixedUpdate: return phase == Phase::Fixed;
    default: break;
  }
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
  ++depth_;
  for (std::size_t i = 0; i < n && i < frames_.size(); ++i) {
    RoutineFrame* f = frames_[i].get();
    if (f->finished) continue;
    Component* owner = f->owner.get();
    if (!owner || owner->IsBeingDestroyed() || !owner->gameObject().activeInHierarchy()) {
      f->finished = true;
      continue;
    }
    if (Ready(*f, phase, clock)) Resume(*f, clock);
  }
  --depth_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (depth_ > 0) return;
  // Destroying a frame may run destructors that touch the scheduler; detach first.
  std::vector<std::unique_ptr<RoutineFrame>> dead;
  for (auto& f : frames_)
    if (f->finished) dead.push_back(std::move(f));
  std::erase_if(frames_, [](auto& f) { return !f; });
  dead.clear();
}

void RoutineScheduler::Clear() {
  for (auto& f : frames_) f->finished = true;
  Compact();
}

}  // namespace engine
