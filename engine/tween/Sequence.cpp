// A sequence keeps its entries sorted by start time. Moving forward it visits them in
// order, moving backward (yoyo loops, rewinds) in reverse order, so when two nested
// tweens drive the same value the later one wins going forward and the earlier one
// going back. A callback fires when the sequence's time crosses its place during a
// frame step; jumps (Complete, Goto) skip callbacks unless asked for them.
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween {
namespace {

using detail::GotoMode;
using detail::TweenCore;

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  bool AddTween(double at, const std::shared_ptr<TweenCore>& t, bool front = false) {
    if (!CanEdit()) return false;
    if (!t || t.get() == this || t->nested || t->started || !t->active) {
      Log::Warning("Tween: only a fresh, unstarted tween that is in no sequence can be added to a sequence");
      return false;
    }
    if (t->speedBased) Log::Warning("Tween: a speed-based tween in a sequence runs for its value as seconds");
    t->nested = true;
    const double start = std::max(0.0, at) + std::max(0.0f, t->delay);
    t->delay = 0;
    t->delayElapsed = 0;
    if (t->loops < 0) t->loops = 1;
    t->speedBased = false;
    Entry e{start, t, {}, -1};
    if (front)
      entries_.insert(entries_.begin(), std::move(e));
    else
      entries_.push_back(std::move(e));
    duration = std::max(duration, static_cast<float>(start + t->FullDuration()));
    lastInsert_ = std::max(0.0, at);
    return true;
  }

  void AddCallback(double at, Callback cb, bool front = false) {
    if (!CanEdit() || !cb) return;
    at = std::max(0.0, at);
    Entry e{at, nullptr, std::move(cb), -1};
    if (front)
      entries_.insert(entries_.begin(), std::move(e));
    else
      entries_.push_back(std::move(e));
    duration = std::max(duration, static_cast<float>(at));
  }

  void Shift(double seconds) {
    if (!CanEdit() || seconds <= 0) return;
    for (auto& e : entries_) e.start += seconds;
    duration += static_cast<float>(seconds);
  }

  void Extend(double seconds) {
    if (CanEdit() && seconds > 0) duration += static_cast<float>(seconds);
  }

  double lastInsert() const { return lastInsert_; }
  bool CanBeSpeedBased() const override { return false; }

  void Rewind(GotoMode) override {
    if (!active || !started) return;
    RewindEntries();
    position = 0;
    completedLoops = 0;
    complete = false;
    lastLoop_ = 0;
  }

 protected:
  float Startup() override {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });
    return 0;
  }

  void ApplyLoop(double u, int loopIndex, GotoMode mode) override {
    // A restarting loop begins from scratch; a yoyo loop turns back where the last one ended.
    if (loopType != LoopType::Yoyo && loopIndex != lastLoop_) RewindEntries();
    lastLoop_ = loopIndex;
    // Linear stays in double so nested tweens and callbacks land on their exact times.
    const bool linear = !customEase && ease == Ease::Linear;
    const double eased =
        linear ? u : std::clamp(static_cast<double>(EaseAt(static_cast<float>(u))), 0.0, 1.0);
    const double to = eased * duration;
    const double from = time_;
    time_ = to;
    if (to >= from)
      MoveForward(from, to, mode);
    else
      MoveBackward(from, to, mode);
  }

  void FinishLoop(int loopIndex, GotoMode mode) override {
    ApplyLoop(LoopFraction(duration, loopIndex), loopIndex, mode);
  }

  void OnKilled(bool silent) override {
    for (auto& e : entries_) {
      e.callback = nullptr;  // may hold a handle to this sequence
      if (!e.tween) continue;
      if (silent)
        e.tween->KillSilently();
      else
        e.tween->Kill(false);
    }
  }

 private:
  struct Entry {
    double start;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    Callback callback;
    double applied;  // local time last given to the tween; -1 while not reached
  };

  // A nested sequence is fixed too: its parent has already laid out its length.
  bool CanEdit() const {
    if (!started && active && !nested) return true;
    Log::Warning("Tween: a sequence can't be changed once it has started or joined another sequence");
    return false;
  }

  void RewindEntries() {
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Entry& e = entries_[i];
      if (!e.tween || e.applied < 0) continue;
      e.tween->Rewind(GotoMode::Silent);
      e.applied = -1;
    }
    time_ = -1;
  }

  static GotoMode ChildMode(GotoMode mode) {
    return mode == GotoMode::Update ? GotoMode::Update : GotoMode::Silent;
  }

  void MoveChild(Entry& e, double to, GotoMode mode) {
    const double local = std::min(to - e.start, e.tween->FullDuration());
    if (local == e.applied) return;
    e.applied = local;
    if (e.tween->EnsureStarted(ChildMode(mode))) e.tween->GotoFull(local, ChildMode(mode));
  }

  void MoveForward(double from, double to, GotoMode mode) {
    for (std::size_t i = 0; i < entries_.size() && active; ++i) {
      Entry& e = entries_[i];
      if (!e.tween) {
        if (mode == GotoMode::Update && from < e.start && e.start <= to) Fire(e.callback);
        continue;
      }
      if (e.start <= to && e.tween->active) MoveChild(e, to, mode);
    }
  }

  void MoveBackward(double from, double to, GotoMode mode) {
    for (std::size_t i = entries_.size(); i-- > 0 && active;) {
      Entry& e = entries_[i];
      if (!e.tween) {
        if (mode == GotoMode::Update && to <= e.start && e.start < from) Fire(e.callback);
        continue;
      }
      if (e.applied < 0 || !e.tween->active) continue;
      if (to < e.start) {
        e.tween->Rewind(GotoMode::Silent);
        e.applied = -1;
      } else {
        MoveChild(e, to, mode);
      }
    }
  }

  std::vector<Entry> entries_;
  double lastInsert_ = 0;
  double time_ = -1;  // sequence time last applied; -1 before the start
  int lastLoop_ = 0;
};

SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
  return static_cast<SequenceCore*>(core.get());
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = AsSequence(core_)) s->AddTween(s->duration, tween.core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = AsSequence(core_)) s->AddTween(s->lastInsert(), tween.core());
  return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  if (auto* s = AsSequence(core_)) s->AddTween(atTime, tween.core());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto* s = AsSequence(core_);
  const auto& t = tween.core();
  if (!s || !t || t->nested || t->started || !t->active) return Append(tween);  // Append warns
  s->Shift(std::max(0.0f, t->delay) + (t->Infinite() ? t->duration : t->FullDuration()));
  s->AddTween(0, t, true);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = AsSequence(core_)) s->Extend(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = AsSequence(core_)) s->Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
  if (auto* s = AsSequence(core_)) s->AddCallback(s->duration, std::move(cb));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback cb) {
  if (auto* s = AsSequence(core_)) s->AddCallback(atTime, std::move(cb));
  return *this;
}

Sequence& Sequence::PrependCallback(Callback cb) {
  if (auto* s = AsSequence(core_)) s->AddCallback(0, std::move(cb), true);
  return *this;
}

Sequence NewSequence() {
  Tween t = detail::Register(std::make_shared<SequenceCore>());
  return Sequence(t.core());
}

}  // namespace engine::tween
