#pragma once
// Tween handles. A handle shares ownership of a tween's state; copies refer to the same
// tween. A default handle, or one whose tween was killed, is safe to use: setters and
// controls do nothing and queries report an inactive tween.
//
//   auto t = tween::DOMove(transform(), target, 0.5f).SetEase(tween::Ease::OutBack).SetDelay(0.2f);
//   t.OnComplete([this] { Arrived(); });
//   tween::Kill(&transform());        // every tween on that transform
//
// Setters return the handle itself, so a sequence's setters keep it a Sequence.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Curve.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

template <class Self>
class TweenApi {
 public:
  // --- settings (before the tween starts) ---
  Self& SetEase(Ease ease);
  Self& SetEase(EaseFunction curve);
  Self& SetEase(const Curve& curve);
  // loops: -1 repeats for ever; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  Self& SetDelay(float seconds);
  // The end value is read as an offset from the start value.
  Self& SetRelative(bool relative = true);
  // The duration is read as a speed: units (or degrees) per second.
  Self& SetSpeedBased(bool speedBased = true);
  // true: runs on unscaled time, so it keeps going while the time scale is 0.
  Self& SetUpdate(bool ignoreTimeScale);
  Self& SetId(std::string id);
  Self& SetId(const char* id) { return SetId(std::string(id)); }
  Self& SetId(int id);
  // The key for Kill(target)/IsTweening(target). An engine object (component, scene
  // object) or a transform also becomes the tween's link: its destruction kills the tween.
  template <class T>
  Self& SetTarget(T* target) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>)
      return SetTargetLinked(target, target ? &target->gameObject() : nullptr);
    else if constexpr (std::is_base_of_v<Object, T>)
      return SetTargetLinked(target, target);
    else
      return SetTargetLinked(target, nullptr);
  }
  // The tween dies silently with this object (no callbacks), whatever its target.
  Self& SetLink(const Object* object);
  Self& SetAutoKill(bool autoKill = true);

  // --- callbacks (one of each; a new one replaces the old) ---
  Self& OnStart(Callback cb);
  Self& OnUpdate(Callback cb);
  Self& OnStepComplete(Callback cb);
  Self& OnComplete(Callback cb);
  Self& OnKill(Callback cb);

  // --- control ---
  // complete: jump to the end first (OnComplete fires); endless loops have no end.
  void Kill(bool complete = false) const;
  // withCallbacks: a sequence also fires the callbacks and nested tweens' callbacks it skips.
  void Complete(bool withCallbacks = false) const;
  void Pause() const;
  void Play() const;
  void Restart(bool includeDelay = true) const;
  // Jumps to `seconds` into the loops (delay excluded) and pauses unless andPlay.
  void Goto(float seconds, bool andPlay = false) const;

  // --- queries ---
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed(bool includeLoops = true) const;
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  const void* target() const;

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
  bool operator==(const TweenApi& other) const { return core_ == other.core_; }

 protected:
  TweenApi() = default;
  explicit TweenApi(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  Self& SetTargetLinked(const void* target, const Object* link);
  Self& self() { return static_cast<Self&>(*this); }
  // Settings and callbacks change nothing on an empty handle or a killed tween.
  template <class F>
  Self& Set(F&& change) {
    if (core_ && core_->active) change(*core_);
    return self();
  }
  std::shared_ptr<detail::TweenCore> core_;
};

class Tween final : public TweenApi<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenApi(std::move(core)) {}
};

class Sequence;
extern template class TweenApi<Tween>;
extern template class TweenApi<Sequence>;

namespace detail {
// Hands a new tween to the current world's manager; an empty handle when there is no world.
Tween Register(std::shared_ptr<TweenCore> core);
}  // namespace detail

}  // namespace engine::tween
