/*
 * Runs a tween's timeline. Advance uses up the delay, starts the tween through EnsureStarted and
 * passes the new position to GotoFull, which turns it into a loop and a fraction, applies them
 * through the virtual ApplyLoop and then fires callbacks. Complete and Goto take the same path but
 * skip what is left of the delay. FunctionTween plugs two stored functions in as startup and
 * apply. Code called on the way may kill the tween, so `active` is read again afterwards.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Guard.h"

namespace engine::tween::detail {

// A `loops` of 0 counts as one: 2 seconds give 6 with 3 loops and 2 with 0 loops.
double TweenCore::FullDuration() const {
  if (Infinite()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * std::max(1, loops);
}

float TweenCore::EaseAt(float u) const { return customEase ? customEase(u) : Evaluate(ease, u); }

// Half a second into a 2 second loop is 0.25, or 0.75 on an odd yoyo loop, which runs backwards.
// Without a duration the loop counts as finished: 1, or 0 on an odd yoyo loop.
double TweenCore::LoopFraction(double pos, int loopIndex) const {
  double u = duration > 0 ? std::clamp(pos / duration, 0.0, 1.0) : 1.0;
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) u = 1 - u;
  return u;
}

bool TweenCore::Fire(const Callback& cb) {
  if (cb) {
    Callback call = cb;  // the callback may replace or clear itself
    Guarded("tween callback", call);
  }
  return active;
}

void TweenCore::Advance(float dt) {
  if (!active || !playing || complete) return;
  if (!LinkAlive()) return KillSilently();
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // With a delay of 1, 0.75 already elapsed and a frame of 0.5, the tween moves by 0.25.
    dt = delayElapsed - delay;  // the rest of the frame goes to the tween
  }
  if (!EnsureStarted(GotoMode::Update)) return;
  GotoFull(position + dt, GotoMode::Update);
}

bool TweenCore::EnsureStarted(GotoMode mode) {
  if (!active) return false;
  if (started) return true;
  if (!LinkAlive()) {
    KillSilently();
    return false;
  }
  // Set before Startup, so a call that comes back here from the startup function doesn't capture
  // the start values twice.
  started = true;
  float distance = Startup();
  // `duration` held the speed until now: a distance of 10 at speed 4 makes loops of 2.5 seconds. A
  // speed of 0 ends the loop at once.
  if (speedBased) duration = duration > 0 ? distance / duration : 0;
  if (mode == GotoMode::Update) return Fire(onStart);
  return active;
}

// With 3 loops of 2 seconds, a `full` of 5 is loop 2 at position 1. At 6 all 3 loops are finished,
// and the values applied are the end of loop 2, not the start of a loop 3.
void TweenCore::GotoFull(double full, GotoMode mode) {
  if (!active) return;
  if (!LinkAlive()) return KillSilently();
  const int prevLoops = completedLoops;
  const bool wasComplete = complete;
  const int finiteLoops = std::max(1, loops);
  const double total = FullDuration();
  full = std::clamp(full, 0.0, total);

  bool done;
  int loopsNow;
  double pos = 0;
  if (duration <= 0) {
    // Nothing to wait for: a finite tween ends at once, an endless one ends a loop a step.
    done = !Infinite();
    loopsNow = done ? finiteLoops : prevLoops + (mode == GotoMode::Update ? 1 : 0);
  } else {
    done = !Infinite() && full >= total;
    loopsNow = done ? finiteLoops : static_cast<int>(std::floor(full / duration));
    pos = done ? duration : full - static_cast<double>(loopsNow) * duration;
  }
  position = full;
  const int applyLoop = done ? loopsNow - 1 : loopsNow;
  // Called once, for the loop being left, even when the step skips several.
  if (applyLoop > prevLoops && mode != GotoMode::Silent) {
    FinishLoop(prevLoops, mode);
    if (!active) return;
  }
  // Stored before the values are applied, so setters and callbacks already see the new state.
  completedLoops = loopsNow;
  complete = done;
  ApplyLoop(LoopFraction(pos, applyLoop), applyLoop, mode);
  if (!active) return;
  if (mode == GotoMode::Update && !Fire(onUpdate)) return;
  if (mode == GotoMode::Silent) return;
  // One call a step, however many loops it crossed.
  if (loopsNow > prevLoops && !Fire(onStepComplete)) return;
  // A finished tween moved to its end again doesn't report completion twice.
  if (!done || wasComplete) return;
  if (!Fire(onComplete)) return;
  if (autoKill && !nested) Die(true);
}

void TweenCore::Rewind(GotoMode mode) {
  // Before the start there are no captured values to go back to.
  if (!active || !started) return;
  position = 0;
  completedLoops = 0;
  complete = false;
  ApplyLoop(0, 0, mode);
}

void TweenCore::Kill(bool completeFirst) {
  if (!active) return;
  if (completeFirst) Complete(false);
  // Completing may already have auto-killed the tween, and then onKill has had its call.
  if (active) Die(true);
}

void TweenCore::KillSilently() {
  if (active) Die(false);
}

void TweenCore::Die(bool fireKill) {
  // Cleared first, so a kill from inside onKill returns at once and onKill can't fire twice.
  active = false;
  playing = false;
  OnKilled(!fireKill);
  if (fireKill) Fire(onKill);
  // Callbacks often hold handles to their own tween; drop them to break the cycle.
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenCore::Complete(bool withCallbacks) {
  if (!active || nested || Infinite()) return;
  // Must come before FullDuration, which would otherwise take a speed for seconds.
  if (!EnsureStarted(GotoMode::Jump)) return;
  delayElapsed = delay;
  GotoFull(FullDuration(), withCallbacks ? GotoMode::Update : GotoMode::Jump);
}

// A tween that had started keeps its captured start values, and onStart doesn't fire again,
// because `started` stays set.
void TweenCore::Restart(bool includeDelay) {
  if (!active || nested) return;
  if (started) Rewind(GotoMode::Silent);
  if (!active) return;
  position = 0;
  completedLoops = 0;
  complete = false;
  delayElapsed = includeDelay ? 0 : delay;
  playing = true;
}

// `to` counts seconds across all loops, without the delay; GotoFull clamps it to the timeline.
void TweenCore::Goto(float to, bool andPlay) {
  if (!active || nested) return;
  if (!EnsureStarted(GotoMode::Jump)) return;
  delayElapsed = delay;
  GotoFull(to, GotoMode::Jump);
  if (active) playing = andPlay;
}

// Marks a running startup or apply function, also when it throws.
struct FunctionTween::Running {
  FunctionTween& t;
  explicit Running(FunctionTween& tween) : t(tween) { t.applying_ = true; }
  ~Running() {
    t.applying_ = false;
    // Killed while its function ran: OnKilled held the release back, so it happens here.
    if (!t.active) t.Release();
  }
};

float FunctionTween::Startup() {
  if (!startup_) return 0;
  Running running(*this);
  return startup_(*this);
}

void FunctionTween::ApplyLoop(double u, int loopIndex, GotoMode) {
  if (!apply_ || !LinkAlive()) return;
  const auto uf = static_cast<float>(u);
  // In loop 2 of an incremental tween, an eased value of 0.5 makes Amount() 2.5 whole changes.
  Progress p{uf, EaseAt(uf), loopType == LoopType::Incremental ? loopIndex : 0};
  Running running(*this);
  apply_(*this, p);
}

// The functions may capture handles to this tween; a killed tween lets them go, but
// never while one of them is running.
void FunctionTween::OnKilled(bool) {
  if (!applying_) Release();
}

void FunctionTween::Release() {
  startup_ = nullptr;
  apply_ = nullptr;
}

}  // namespace engine::tween::detail
