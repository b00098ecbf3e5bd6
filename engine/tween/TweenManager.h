#pragma once
// The per-world tween scheduler: a World service stepped once a frame from the world's
// after-update hook, with the scaled frame time, or the unscaled one for tweens set to
// ignore the time scale.
//
// A tween created outside the manager's step (in Update, a routine, a test) gets its first
// step in the same frame's after-update phase; one created inside a tween callback waits
// for the next frame. Killed tweens leave the list at the end of the step.
//
// Global control works on top-level tweens (tweens nested in a sequence belong to it).
// Targets are compared by address; ids by value. Tweens are indexed by target, so killing
// or asking about one target costs that target's tweens, not every tween.
#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class World;
}

namespace engine::tween {

class TweenManager {
 public:
  explicit TweenManager(World& world);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> tween);
  void Step(float scaledDt, float unscaledDt);

  // Each returns how many tweens it affected.
  int Kill(const void* target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int Kill(int id, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const void* target);
  int Complete(std::string_view id);
  bool IsTweening(const void* target, bool alsoPlaying = false) const;
  bool IsTweening(std::string_view id, bool alsoPlaying = false) const;
  bool IsTweening(int id, bool alsoPlaying = false) const;
  // Active top-level tweens and sequences (paused ones included).
  int ActiveCount() const;

 private:
  friend class detail::TweenCore;
  void Retarget(detail::TweenCore& tween, const void* target);
  void Index(detail::TweenCore& tween);
  void Unindex(detail::TweenCore& tween);
  template <class Pred, class Op>
  int ForEachOf(const void* target, Pred pred, Op op);
  template <class Pred, class Op>
  int ForEach(Pred pred, Op op);
  template <class Pred>
  bool Any(Pred pred, bool alsoPlaying) const;

  World& world_;
  Event<>::Id hook_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  std::unordered_map<const void*, std::vector<detail::TweenCore*>> byTarget_;  // in order of addition
  bool stepping_ = false;
};

// The same control on the current world's manager (no world: nothing happens).
int Kill(const void* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
inline int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
int Kill(int id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const void* target);
int Complete(std::string_view id);
inline int Complete(const char* id) { return Complete(std::string_view(id)); }
bool IsTweening(const void* target, bool alsoPlaying = false);
bool IsTweening(std::string_view id, bool alsoPlaying = false);
inline bool IsTweening(const char* id, bool alsoPlaying = false) {
  return IsTweening(std::string_view(id), alsoPlaying);
}
bool IsTweening(int id, bool alsoPlaying = false);
int ActiveCount();

}  // namespace engine::tween
