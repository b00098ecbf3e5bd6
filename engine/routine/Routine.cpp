/*
 * Connects awaitables to the scheduler through per-thread pointers to the running routine's wait
 * and clock. A Resuming object sets them for its lifetime, and a suspending awaitable writes
 * through them.
 */
#include "engine/routine/Routine.h"

namespace engine {
namespace {
thread_local RoutineWait* gCurrent = nullptr;
thread_local const RoutineClock* gClock = nullptr;
}  // namespace

// Returning the child's handle starts it at once in the parent's place; its final awaiter resumes
// the stored parent.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  h_.promise().continuation = parent;
  return h_;
}

namespace detail {
RoutineWait* CurrentFrame() { return gCurrent; }
void SetWait(WaitState wait, std::coroutine_handle<> resumeAt) {
  if (!gCurrent) return;  // awaited outside the scheduler: never resumed
  gCurrent->wait = std::move(wait);
  // This is the innermost suspended coroutine, so a wait inside a child resumes the child, not its
  // parent.
  gCurrent->resumeAt = resumeAt;
}
double ScaledNow() { return gClock ? gClock->scaled : 0; }
double RealNow() { return gClock ? gClock->real : 0; }
std::int64_t FrameNow() { return gClock ? gClock->frame : 0; }

// Saving the previous pair lets resumptions nest.
Resuming::Resuming(RoutineWait& frame, const RoutineClock& clock) : prevFrame_(gCurrent), prevClock_(gClock) {
  gCurrent = &frame;
  gClock = &clock;
}
Resuming::~Resuming() {
  gCurrent = prevFrame_;
  gClock = prevClock_;
}
}  // namespace detail

}  // namespace engine
