#pragma once
// The state and timeline shared by every tween and sequence (internal; game code uses
// the Tween and Sequence handles).
//
// Timeline: an optional delay, then `loops` loops of `duration` seconds each. A tween
// starts (captures its start values, OnStart) at its first step after the delay. Each
// step moves the position and applies the loop's progress; callbacks come in the
// order OnUpdate, OnStepComplete, OnComplete, then OnKill when it auto-kills.
// Callbacks may kill or create any tween, this one included: after every callback the
// tween checks whether it is still alive before it goes on. An exception escaping a
// callback is logged and the tween goes on, as for component callbacks.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };
using Callback = std::function<void()>;
using EaseFunction = std::function<float(float)>;
using TweenId = std::variant<std::monostate, std::string, int>;

namespace detail {

// How a position change was asked for: a frame step fires every callback, a jump
// (Goto, Complete) only the step and completion ones, a silent move (rewinds) none.
enum class GotoMode { Update, Jump, Silent };

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // --- settings ---
  float duration = 0;  // one loop; for speed-based tweens the speed until it starts
  float delay = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  EaseFunction customEase;
  bool relative = false;
  bool speedBased = false;
  bool ignoreTimeScale = false;
  bool autoKill = true;
  TweenId id;
  const void* target = nullptr;  // set through SetTarget, so the manager's index follows
  TweenManager* manager = nullptr;  // while the manager lists this tween
  Handle<Object> link;  // the object whose destruction kills the tween
  bool linked = false;
  Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // --- state ---
  bool active = true;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool nested = false;  // owned and driven by a sequence
  float delayElapsed = 0;
  double position = 0;  // seconds into the loops, delay excluded
  int completedLoops = 0;

  void SetTarget(const void* newTarget);
  bool LinkAlive() const { return !linked || static_cast<bool>(link); }
  // A sequence's length comes from its contents, never from a speed.
  virtual bool CanBeSpeedBased() const { return true; }
  bool Infinite() const { return loops < 0; }
  double FullDuration() const;
  float EaseAt(float u) const;

  // One frame of the manager (top-level tweens).
  void Advance(float dt);
  // Starts the tween if needed; false once it is dead.
  bool EnsureStarted(GotoMode mode);
  void GotoFull(double full, GotoMode mode);
  void Kill(bool complete);
  void KillSilently();
  void Complete(bool withCallbacks);
  void Restart(bool includeDelay);
  void Goto(float to, bool andPlay);
  // Back to the start values, as if never stepped (sequences rewinding their children).
  virtual void Rewind(GotoMode mode);

 protected:
  // Captures start values; returns the distance a speed-based tween covers.
  virtual float Startup() { return 0; }
  // Applies progress `u` (0..1 of one loop, yoyo already folded in) of loop `loopIndex`.
  virtual void ApplyLoop(double u, int loopIndex, GotoMode mode) = 0;
  // Called when a step crosses into a later loop; sequences run the rest of the old one.
  virtual void FinishLoop(int loopIndex, GotoMode mode) { (void)loopIndex, (void)mode; }
  virtual void OnKilled(bool silent) { (void)silent; }
  // False when the tween died in the callback.
  bool Fire(const Callback& cb);
  double LoopFraction(double pos, int loopIndex) const;

 private:
  void Die(bool fireKill);
};

// Progress handed to a function tween: linear u, eased progress and, for incremental
// loops, how many whole changes to add.
struct Progress {
  float u = 0;
  float eased = 0;
  int increments = 0;
  float Amount() const { return static_cast<float>(increments) + eased; }
  bool AtEnd() const { return increments == 0 && eased == 1; }
};

// A tween defined by two functions: startup captures the start values (and returns the
// distance for speed-based tweens), apply writes the value for a progress.
class FunctionTween final : public TweenCore {
 public:
  using StartupFn = std::function<float(const TweenCore&)>;
  using ApplyFn = std::function<void(const TweenCore&, const Progress&)>;
  FunctionTween(StartupFn startup, ApplyFn apply) : startup_(std::move(startup)), apply_(std::move(apply)) {}

 protected:
  float Startup() override;
  void ApplyLoop(double u, int loopIndex, GotoMode mode) override;
  void OnKilled(bool silent) override;

 private:
  struct Running;
  void Release();
  StartupFn startup_;
  ApplyFn apply_;
  bool applying_ = false;
};

}  // namespace detail
}  // namespace engine::tween
