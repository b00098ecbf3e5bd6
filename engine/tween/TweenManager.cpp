/*
 * Keeps the world's tweens in one list, sharing ownership with the handles, plus an index from
 * target to tweens. The world's after-update hook calls Step, which advances the live top-level
 * tweens and then drops dead and nested ones from both in one sweep. Between sweeps the list only
 * grows, which lets the loops here call user code while holding raw pointers. The free functions
 * at the end forward to the current world's manager.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

using detail::TweenCore;

// An id matches only in its own type: the number 5 doesn't find a tween whose id is the string
// "5".
bool HasId(const TweenCore& t, std::string_view id) {
  auto* s = std::get_if<std::string>(&t.id);
  return s && *s == id;
}
bool HasId(const TweenCore& t, int id) {
  auto* i = std::get_if<int>(&t.id);
  return i && *i == id;
}

TweenManager* Existing() {
  World* w = World::Current();
  return w ? w->FindService<TweenManager>() : nullptr;
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
  hook_ = world_.afterUpdateHook.Add([this] {
    const Clock& c = world_.clock();
    Step(c.deltaTime, c.unscaledDeltaTime);
  });
}

TweenManager::~TweenManager() {
  // The hook captures `this`, so it goes before anything else is torn down.
  world_.afterUpdateHook.Remove(hook_);
  // Handles kept elsewhere must not reach objects that are gone with the world.
  for (std::size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->KillSilently();
  // A handle may keep its tween alive longer than the manager; with a null `manager`, a later
  // SetTarget just stores the target.
  for (auto& t : tweens_) t->manager = nullptr;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (!tween) return;
  tween->manager = this;
  // A tween without a target stays out of the index until SetTarget gives it one.
  Index(*tween);
  tweens_.push_back(std::move(tween));
}

void TweenManager::Index(TweenCore& tween) {
  if (tween.target) byTarget_[tween.target].push_back(&tween);
}

void TweenManager::Unindex(TweenCore& tween) {
  auto it = byTarget_.find(tween.target);
  if (it == byTarget_.end()) return;
  std::erase(it->second, &tween);
  // Empty lists are dropped, or the map would keep an entry for every address that was ever a
  // target.
  if (it->second.empty()) byTarget_.erase(it);
}

// The order matters: Unindex looks the tween up by its old target, Index files it under the new
// one.
void TweenManager::Retarget(TweenCore& tween, const void* target) {
  Unindex(tween);
  tween.target = target;
  Index(tween);
}

void TweenCore::SetTarget(const void* newTarget) {
  if (newTarget == target) return;
  if (manager)
    manager->Retarget(*this, newTarget);
  else
    target = newTarget;
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
  // A callback may call Step again; the inner call would sweep the list while the outer loop still
  // walks it.
  if (stepping_) return;
  stepping_ = true;
  // Tweens added by callbacks land past `n` and wait for the next frame. Nothing leaves
  // the list before the loop ends, so the raw pointers stay valid.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = tweens_[i].get();
    if (!t->active || t->nested) continue;
    // A throwing getter or setter costs that tween its step, not the others theirs.
    Guarded("tween", [&] { t->Advance(t->ignoreTimeScale ? unscaledDt : scaledDt); });
  }
  stepping_ = false;
  // A tween taken over by a sequence leaves here too, though it is still active. Unindex runs
  // while the list still owns the tween, so the index never holds a pointer to a destroyed one.
  std::erase_if(tweens_, [this](const std::shared_ptr<TweenCore>& t) {
    if (t->active && !t->nested) return false;
    Unindex(*t);
    t->manager = nullptr;
    return true;
  });
}

// Returns how many tweens `op` was called on. If killing the first of three makes its onKill kill
// the second, the result is 2.
template <class Pred, class Op>
int TweenManager::ForEachOf(const void* target, Pred pred, Op op) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return 0;
  // Callbacks of a killed tween may add, kill or retarget tweens of this target: walk a
  // copy. Tweens leave the list only at the end of a step, so the pointers stay valid.
  const std::vector<TweenCore*> list = it->second;
  int count = 0;
  for (TweenCore* t : list) {
    // Checked at each turn, not once up front, since an earlier `op` may have killed, nested or
    // retargeted this tween.
    if (!t->active || t->nested || t->target != target || !pred(*t)) continue;
    op(*t);
    ++count;
  }
  return count;
}

template <class Pred, class Op>
int TweenManager::ForEach(Pred pred, Op op) {
  int count = 0;
  // Callbacks may add tweens and make the vector reallocate, hence the index instead of an
  // iterator; the fixed `n` leaves the newcomers out.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = tweens_[i].get();
    if (!t->active || t->nested || !pred(*t)) continue;
    op(*t);
    ++count;
  }
  return count;
}

// `alsoPlaying` narrows the question to tweens that are neither paused nor finished; a finished
// one stays listed when it doesn't auto-kill.
template <class Pred>
bool TweenManager::Any(Pred pred, bool alsoPlaying) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
    return t->active && !t->nested && pred(*t) && (!alsoPlaying || (t->playing && !t->complete));
  });
}

int TweenManager::Kill(const void* target, bool complete) {
  // A null target means no target, so it never stands for all the tweens without one.
  if (!target) return 0;
  return ForEachOf(target, [](const TweenCore&) { return true; }, [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Kill(std::string_view id, bool complete) {
  return ForEach([id](const TweenCore& t) { return HasId(t, id); },
                 [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Kill(int id, bool complete) {
  return ForEach([id](const TweenCore& t) { return HasId(t, id); },
                 [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
  return ForEach([](const TweenCore&) { return true; }, [complete](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target) {
  if (!target) return 0;
  // Endless tweens have no end to jump to and TweenCore::Complete ignores them; filtering them
  // here keeps them out of the count.
  return ForEachOf(target, [](const TweenCore& t) { return !t.Infinite(); }, [](TweenCore& t) { t.Complete(false); });
}

int TweenManager::Complete(std::string_view id) {
  return ForEach([id](const TweenCore& t) { return HasId(t, id) && !t.Infinite(); },
                 [](TweenCore& t) { t.Complete(false); });
}

bool TweenManager::IsTweening(const void* target, bool alsoPlaying) const {
  auto it = byTarget_.find(target);
  if (!target || it == byTarget_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const TweenCore* t) {
    return t->active && !t->nested && t->target == target && (!alsoPlaying || (t->playing && !t->complete));
  });
}

bool TweenManager::IsTweening(std::string_view id, bool alsoPlaying) const {
  return Any([id](const TweenCore& t) { return HasId(t, id); }, alsoPlaying);
}

bool TweenManager::IsTweening(int id, bool alsoPlaying) const {
  return Any([id](const TweenCore& t) { return HasId(t, id); }, alsoPlaying);
}

// Counts instead of taking the list's size, because tweens killed since the last sweep are still
// in it.
int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->active && !t->nested; }));
}

Tween detail::Register(std::shared_ptr<TweenCore> core) {
  World* w = World::Current();
  if (!w) {
    Log::Warning("Tween: there is no world to run tweens in");
    return Tween();
  }
  // Add gets its own copy of the pointer, so the manager and the returned handle share the tween.
  // Without a world the caller gets an empty handle and the tween never runs.
  w->Service<TweenManager>().Add(core);
  return Tween(std::move(core));
}

// Here and in the functions below, having no manager gives 0 or false, the same answer as having
// no matching tween.
int Kill(const void* target, bool complete) {
  auto* m = Existing();
  return m ? m->Kill(target, complete) : 0;
}
int Kill(std::string_view id, bool complete) {
  auto* m = Existing();
  return m ? m->Kill(id, complete) : 0;
}
int Kill(int id, bool complete) {
  auto* m = Existing();
  return m ? m->Kill(id, complete) : 0;
}
int KillAll(bool complete) {
  auto* m = Existing();
  return m ? m->KillAll(complete) : 0;
}
int Complete(const void* target) {
  auto* m = Existing();
  return m ? m->Complete(target) : 0;
}
int Complete(std::string_view id) {
  auto* m = Existing();
  return m ? m->Complete(id) : 0;
}
bool IsTweening(const void* target, bool alsoPlaying) {
  auto* m = Existing();
  return m && m->IsTweening(target, alsoPlaying);
}
bool IsTweening(std::string_view id, bool alsoPlaying) {
  auto* m = Existing();
  return m && m->IsTweening(id, alsoPlaying);
}
bool IsTweening(int id, bool alsoPlaying) {
  auto* m = Existing();
  return m && m->IsTweening(id, alsoPlaying);
}
int ActiveCount() {
  auto* m = Existing();
  return m ? m->ActiveCount() : 0;
}

}  // namespace engine::tween
