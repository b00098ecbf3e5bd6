#pragma once
// Timed routines as C++20 coroutines.
//
//   engine::Routine Finish::CompleteAfter(float s) {
//     co_await engine::WaitForSeconds{s};   // scaled game time
//     Done();
//   }
//   StartRoutine(CompleteAfter(2));
//
// A routine runs at once up to its first wait, then resumes in the world's routine
// phase (after Update) of a later frame; EndOfFrame resumes at the end of the same
// frame. A routine may co_await another Routine, which runs to its end first.
// The scheduler stops a routine when its owning object is deactivated or destroyed.
//
// WaitUntil/WaitWhile keep their predicate in the awaiting routine's frame and hand the
// scheduler a copy when they suspend. Written in place, the predicate must capture by
// reference or pointer (the routine's locals outlive the wait):
//   auto op = client->Request();
//   co_await engine::WaitUntil{[&op] { return op->isDone; }};
// g++ 12 copies every temporary of a co_await operand bit for bit and destroys both, so a
// predicate that owns what it captures (a shared_ptr, a Handle, a string) cannot be a
// temporary there; such a wait is refused at compile time in place and works as a named
// local (`auto done = engine::WaitUntil{[op] {...}}; co_await done;`).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, FixedUpdate };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::function<bool()> predicate;
  std::int64_t frame = 0;  // frame the wait started in
};

// The clock the scheduler resumes routines on.
struct RoutineClock {
  double scaled = 0;
  double real = 0;
  std::int64_t frame = 0;
};

// What a running routine waits on: written by the awaitables, read by the scheduler.
struct RoutineWait {
  WaitState wait;
  std::coroutine_handle<> resumeAt;
};

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // awaiting parent routine, if any
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle handle() const { return h_; }
  bool done() const { return !h_ || h_.done(); }
  explicit operator bool() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a child; the parent continues when it ends.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
// Set by the scheduler while a routine runs, so awaitables can record their wait.
RoutineWait* CurrentFrame();
void SetWait(WaitState wait, std::coroutine_handle<> resumeAt);
// Makes a routine's wait and the clock the current ones while the scheduler resumes it.
class Resuming {
 public:
  Resuming(RoutineWait& frame, const RoutineClock& clock);
  ~Resuming();
  Resuming(const Resuming&) = delete;
  Resuming& operator=(const Resuming&) = delete;

 private:
  RoutineWait* prevFrame_;
  const RoutineClock* prevClock_;
};
double ScaledNow();
double RealNow();
std::int64_t FrameNow();
}  // namespace detail

struct WaitAwaiterBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds : WaitAwaiterBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait({WaitKind::Seconds, detail::ScaledNow() + seconds, {}, detail::FrameNow()}, h);
  }
};

struct WaitForSecondsRealtime : WaitAwaiterBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait({WaitKind::SecondsRealtime, detail::RealNow() + seconds, {}, detail::FrameNow()}, h);
  }
};

struct NextFrame : WaitAwaiterBase {
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait({WaitKind::NextFrame, 0, {}, detail::FrameNow()}, h);
  }
};

struct EndOfFrame : WaitAwaiterBase {
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait({WaitKind::EndOfFrame, 0, {}, detail::FrameNow()}, h);
  }
};

struct WaitForFixedUpdate : WaitAwaiterBase {
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait({WaitKind::FixedUpdate, 0, {}, detail::FrameNow()}, h);
  }
};

namespace detail {
template <class F, bool Holds>
struct PredicateAwaiter : WaitAwaiterBase {
  const F* predicate;
  void await_suspend(std::coroutine_handle<> h) const {
    std::function<bool()> p;
    if constexpr (Holds)
      p = *predicate;
    else
      p = [q = *predicate] { return !q(); };
    SetWait({WaitKind::Until, 0, std::move(p), FrameNow()}, h);
  }
};
template <class F>
constexpr bool kSafeInPlace = std::is_trivially_destructible_v<F>;

// The awaitable both predicate waits share; Holds: resume when the predicate holds.
template <class F, bool Holds>
struct PredicateWait {
  F predicate;
  explicit PredicateWait(F p) : predicate(std::move(p)) {}
  PredicateAwaiter<F, Holds> operator co_await() const& { return {{}, &predicate}; }
  PredicateAwaiter<F, Holds> operator co_await() const&&
    requires kSafeInPlace<F>
  {
    return {{}, &predicate};
  }
  // In place with a predicate that owns its captures: capture by reference, or name it.
  void operator co_await() const&&
    requires(!kSafeInPlace<F>)
  = delete;
};
}  // namespace detail

// Resumes in the first routine phase in which the predicate holds (checked from the next frame on).
template <class F>
struct WaitUntil : detail::PredicateWait<F, true> {
  explicit WaitUntil(F p) : detail::PredicateWait<F, true>(std::move(p)) {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

// Resumes in the first routine phase in which the predicate no longer holds.
template <class F>
struct WaitWhile : detail::PredicateWait<F, false> {
  explicit WaitWhile(F p) : detail::PredicateWait<F, false>(std::move(p)) {}
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

using RoutineId = std::uint64_t;

}  // namespace engine
