#pragma once
// Sequences: tweens and callbacks laid out on one timeline, run as one tween (delay,
// loops, ease on the whole, callbacks, kill, unscaled time all apply to the sequence).
//
//   auto s = tween::NewSequence();
//   s.Append(tween::DOLocalMove(t, a, 1)).Join(tween::DOScale(t, 2.0f, 1)).AppendInterval(0.3f)
//    .AppendCallback([this] { Landed(); });
//
// Build a sequence before it starts (in the frame it is made) and before adding it to
// another sequence: after that, additions are refused. A tween added to a sequence leaves the manager and is
// driven by the sequence only; its own delay becomes a gap on the timeline, endless loops become one loop and
// speed-based timing is not available there. Nested tweens capture their start values when the sequence first
// reaches them. Sequences ease Linear unless told otherwise.
#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence;
Sequence NewSequence();

class Sequence final : public TweenApi<Sequence> {
 public:
  Sequence() = default;
  operator Tween() const { return Tween(core_); }

  // At the current end of the sequence.
  Sequence& Append(const Tween& tween);
  // At the same time as the tween added last by Append, Join, Insert or Prepend.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atTime, const Tween& tween);
  // At the start, pushing everything else back by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback cb);
  Sequence& InsertCallback(float atTime, Callback cb);
  Sequence& PrependCallback(Callback cb);

 private:
  friend Sequence NewSequence();
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenApi(std::move(core)) {}
};

// A new, empty sequence in the current world.
Sequence NewSequence();

}  // namespace engine::tween
