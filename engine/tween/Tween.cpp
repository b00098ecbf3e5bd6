/*
 * Defines the handle functions shared by Tween and Sequence. Setters go through Set, which changes
 * the core only while it is active, and return the handle for chaining; controls forward to the
 * core or flip its playing flag; queries read its state. The template bodies live here rather than
 * in the header, so the two instantiations at the end supply them to the rest of the program.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Sequence.h"

namespace engine::tween {

template <class Self>
Self& TweenApi<Self>::SetEase(Ease ease) {
  // Clears the custom curve too, since a curve left from an earlier call would otherwise still be
  // set beside the new ease.
  return Set([&](detail::TweenCore& c) {
    c.ease = ease;
    c.customEase = nullptr;
  });
}

template <class Self>
Self& TweenApi<Self>::SetEase(EaseFunction curve) {
  return Set([&](detail::TweenCore& c) { c.customEase = std::move(curve); });
}

template <class Self>
Self& TweenApi<Self>::SetEase(const Curve& curve) {
  // An empty curve leaves the current ease as it is.
  if (curve.empty()) return self();
  // The lambda keeps its own copy of the curve, so the caller's may be destroyed while the tween
  // runs.
  return SetEase(EaseFunction([curve](float t) { return curve.EvaluateNormalized(t); }));
}

template <class Self>
Self& TweenApi<Self>::SetLoops(int loops, LoopType type) {
  return Set([&](detail::TweenCore& c) {
    // Any negative count becomes -1: -5 gives -1, 0 gives 1, 3 stays 3.
    c.loops = loops < 0 ? -1 : std::max(1, loops);
    c.loopType = type;
  });
}

template <class Self>
Self& TweenApi<Self>::SetDelay(float seconds) {
  return Set([&](detail::TweenCore& c) { c.delay = std::max(0.0f, seconds); });
}

template <class Self>
Self& TweenApi<Self>::SetRelative(bool relative) {
  return Set([&](detail::TweenCore& c) { c.relative = relative; });
}

template <class Self>
Self& TweenApi<Self>::SetSpeedBased(bool speedBased) {
  return Set([&](detail::TweenCore& c) {
    // Refused once started, since the duration may already be in use, and in a sequence, where
    // AddTween has laid the tween out by its duration in seconds. Sequences refuse it through
    // CanBeSpeedBased.
    if (!c.started && !c.nested && c.CanBeSpeedBased()) c.speedBased = speedBased;
  });
}

template <class Self>
Self& TweenApi<Self>::SetUpdate(bool ignoreTimeScale) {
  return Set([&](detail::TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; });
}

template <class Self>
Self& TweenApi<Self>::SetId(std::string id) {
  return Set([&](detail::TweenCore& c) { c.id = std::move(id); });
}

template <class Self>
Self& TweenApi<Self>::SetId(int id) {
  return Set([&](detail::TweenCore& c) { c.id = id; });
}

template <class Self>
Self& TweenApi<Self>::SetTargetLinked(const void* target, const Object* link) {
  // A null link leaves an earlier one in place: giving a transform tween a plain pointer as target
  // changes its key, but it still dies with its scene object.
  Set([&](detail::TweenCore& c) { c.SetTarget(target); });
  return link ? SetLink(link) : self();
}

template <class Self>
Self& TweenApi<Self>::SetLink(const Object* object) {
  return Set([&](detail::TweenCore& c) {
    c.link = Handle<Object>(const_cast<Object*>(object));
    // Passing null removes the link.
    c.linked = object != nullptr;
  });
}

template <class Self>
Self& TweenApi<Self>::SetAutoKill(bool autoKill) {
  return Set([&](detail::TweenCore& c) { c.autoKill = autoKill; });
}

template <class Self>
Self& TweenApi<Self>::OnStart(Callback cb) {
  return Set([&](detail::TweenCore& c) { c.onStart = std::move(cb); });
}
template <class Self>
Self& TweenApi<Self>::OnUpdate(Callback cb) {
  return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(cb); });
}
template <class Self>
Self& TweenApi<Self>::OnStepComplete(Callback cb) {
  return Set([&](detail::TweenCore& c) { c.onStepComplete = std::move(cb); });
}
template <class Self>
Self& TweenApi<Self>::OnComplete(Callback cb) {
  return Set([&](detail::TweenCore& c) { c.onComplete = std::move(cb); });
}
template <class Self>
Self& TweenApi<Self>::OnKill(Callback cb) {
  return Set([&](detail::TweenCore& c) { c.onKill = std::move(cb); });
}

// Controls hold their own reference: a callback may drop the last handle.
template <class Self>
void TweenApi<Self>::Kill(bool complete) const {
  // A nested tween is killed without completing, because its sequence decides its time.
  if (auto c = core_) c->Kill(complete && !c->nested);
}
template <class Self>
void TweenApi<Self>::Complete(bool withCallbacks) const {
  if (auto c = core_) c->Complete(withCallbacks);
}
template <class Self>
void TweenApi<Self>::Pause() const {
  // Only flips a flag and runs no callback, so it needs no reference of its own.
  if (core_ && core_->active) core_->playing = false;
}
template <class Self>
void TweenApi<Self>::Play() const {
  if (core_ && core_->active) core_->playing = true;
}
template <class Self>
void TweenApi<Self>::Restart(bool includeDelay) const {
  if (auto c = core_) c->Restart(includeDelay);
}
template <class Self>
void TweenApi<Self>::Goto(float seconds, bool andPlay) const {
  if (auto c = core_) c->Goto(seconds, andPlay);
}

template <class Self>
bool TweenApi<Self>::IsActive() const {
  return core_ && core_->active;
}
template <class Self>
bool TweenApi<Self>::IsPlaying() const {
  return IsActive() && core_->playing && !core_->complete;
}
template <class Self>
bool TweenApi<Self>::IsComplete() const {
  // False once the tween is killed, even if it had reached its end.
  return IsActive() && core_->complete;
}
template <class Self>
float TweenApi<Self>::Elapsed(bool includeLoops) const {
  if (!IsActive()) return 0;
  if (includeLoops) return static_cast<float>(core_->position);
  // Needed because the subtraction below would give 0 at the end: duration 2 with 3 loops done is
  // 6 - 6. Midway, position 5 with 2 loops done gives 1.
  if (core_->complete) return core_->duration;
  return static_cast<float>(core_->position - static_cast<double>(core_->duration) * core_->completedLoops);
}
template <class Self>
float TweenApi<Self>::Duration(bool includeLoops) const {
  if (!IsActive()) return 0;
  return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->duration;
}
template <class Self>
int TweenApi<Self>::CompletedLoops() const {
  return IsActive() ? core_->completedLoops : 0;
}
template <class Self>
const void* TweenApi<Self>::target() const {
  // Has no active check, unlike the other queries, so a killed tween still reports the target its
  // core holds.
  return core_ ? core_->target : nullptr;
}

// Another handle type built on TweenApi needs its own line here and a matching extern declaration
// in Tween.h, or its calls won't link. Sequence.h is included because self() casts to the complete
// type.
template class TweenApi<Tween>;
template class TweenApi<Sequence>;

}  // namespace engine::tween
