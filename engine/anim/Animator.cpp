/*
 * Plays an AnimatorController as one state machine per layer: it moves each state's time, sends
 * the clip's events to the object's components and takes transitions. Compile turns the named data
 * into the index-based Compiled; ResetRuntime fills values_ and layers_, which run parallel to the
 * controller's parameters and layers. Update calls Advance, which steps the layers in order
 * through AdvanceLayer and TakeTransition. Event methods may swap the controller or free this
 * animator, so a step holds its own reference to the Compiled and checks after each event whether
 * it may go on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

// The controller with every name resolved once, so a step compares no strings. It holds the
// assets it points into, so a callback that swaps them never leaves a step reading freed clips.
struct Animator::Compiled {
  // functionName points into the clip's own event, so it lives as long as the asset that owns the
  // clip.
  struct Event {
    double at = 0;  // normalised time in the clip
    const std::string* functionName = nullptr;
  };
  struct Clip {
    const AnimationClip* clip = nullptr;
    // Stays 1 for a state without a clip, whose normalised time then simply counts seconds at
    // speed 1.
    double length = 1;
    bool loop = false;
    std::vector<Event> events;  // by time

    static Clip From(const AnimationClip* clip) {
      Clip out;
      if (!clip) return out;
      out.clip = clip;
      // A zero-length clip would make every step cross endless loops.
      out.length = std::max(static_cast<double>(clip->length), 1e-4);
      out.loop = clip->loop;
      for (auto& e : clip->events)
        out.events.push_back({std::clamp(e.time / out.length, 0.0, 1.0), &e.functionName});
      // The sort is stable, so events at the same time are sent in the order the clip lists them.
      std::stable_sort(out.events.begin(), out.events.end(), [](auto& a, auto& b) { return a.at < b.at; });
      return out;
    }
    // A looping clip with an exit time below 1 can leave once per loop, in the step that crosses
    // the mark. For 0.9, a step from 1.8 to 2.0 gives floor(1.1) = 1 against floor(0.9) = 0, so it
    // is reached. If the conditions fail in that step, the next chance is a loop later. In the
    // other cases the mark stays reached once passed.
    bool ExitReached(float exitTime, double before, double after) const {
      if (loop && exitTime < 1) return std::floor(after - exitTime) > std::floor(before - exitTime);
      return after >= exitTime;
    }
  };
  struct Condition {
    ConditionMode mode = ConditionMode::If;
    int parameter = -1;  // -1: unknown, never holds
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float threshold = 0;

    bool Holds(const Value& v) const {
      if (parameter < 0) return false;
      bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
      // Only number modes use x; for a Bool or Trigger it is computed but not looked at.
      float x = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
      switch (mode) {
        case ConditionMode::If:
          return !numeric && v.b;
        case ConditionMode::IfNot:
          return !numeric && !v.b;
        case ConditionMode::Greater:
          return numeric && x > threshold;
        case ConditionMode::Less:
          return numeric && x < threshold;
        case ConditionMode::Equals:
          return numeric && x == threshold;
        case ConditionMode::NotEqual:
          return numeric && x != threshold;
      }
      return false;
    }
  };
  struct Transition {
    int to = -1;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = true;
    std::vector<Condition> conditions;
  };
  struct Layer {
    int defaultState = -1;
    std::vector<Clip> clips;    // by state
    std::vector<float> speeds;  // by state
    std::vector<int> speedParameters;  // by state: index of the Float multiplying it, or -1
    std::vector<Transition> anyState;
    std::vector<std::vector<Transition>> fromState;  // by state
  };
  std::shared_ptr<const AnimatorController> controller;
  std::shared_ptr<const AnimatorOverrideController> overrides;
  std::vector<Layer> layers;
  // One entry per clip of the controller, in its order, with overrides already put in place.
  std::vector<const AnimationClip*> clipList;
};

namespace {

const char* TypeText(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

// First match wins, and -1 stands for unknown throughout the compiled data.
int StateIndex(const AnimatorLayer& layer, const std::string& name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Overrides are keyed by the name of the clip they replace and are looked up first. The result
// points into one of the two assets, so the caller must keep both alive; Compiled does so.
const AnimationClip* ResolveClip(const AnimatorController& c, const AnimatorOverrideController* o,
                                 const std::string& name) {
  if (name.empty()) return nullptr;
  if (o) {
    auto it = o->overrides.find(name);
    if (it != o->overrides.end()) return &it->second;
  }
  for (auto& clip : c.clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Overrides belong to the previous controller, so they are dropped. Compile must run before
  // ResetRuntime, which reads the default states from compiled_.
  overrides_.reset();
  Compile();
  ResetRuntime();
}

void Animator::SetOverrideController(std::shared_ptr<const AnimatorOverrideController> overrides) {
  // Only overrides that name a different controller restart the animator. Null, or overrides
  // without a controller of their own, fall through and leave the current states running.
  if (overrides && overrides->controller && overrides->controller != controller_) {
    controller_ = overrides->controller;
    overrides_ = std::move(overrides);
    Compile();
    ResetRuntime();
    return;
  }
  // Same controller: the states keep playing, now with the replacement clips.
  overrides_ = std::move(overrides);
  // State indexes and parameter values stay valid because the controller is the same, so only the
  // clips are resolved again. A step in progress sees the new Compiled and stops.
  Compile();
}

void Animator::Compile() {
  if (!controller_) {
    compiled_.reset();
    return;
  }
  auto c = std::make_shared<Compiled>();
  c->controller = controller_;
  c->overrides = overrides_;
  const AnimatorController& ctl = *controller_;
  for (auto& clip : ctl.clips) c->clipList.push_back(ResolveClip(ctl, overrides_.get(), clip.name));

  auto compileTransition = [&](const AnimatorLayer& layer, const AnimatorTransition& t) {
    Compiled::Transition out;
    out.to = StateIndex(layer, t.to);
    if (out.to < 0)
      LogOnce(LogLevel::Warning, "to:" + t.to,
              "Animator '" + ctl.name + "': transition to unknown state '" + t.to + "'");
    out.hasExitTime = t.hasExitTime;
    out.exitTime = t.exitTime;
    out.canTransitionToSelf = t.canTransitionToSelf;
    for (auto& cond : t.conditions) {
      Compiled::Condition cc{cond.mode, -1, AnimatorParameterType::Bool, cond.threshold};
      if (const AnimatorParameter* p = FindParameter(cond.parameter)) {
        // The position in the controller's list is also the index into values_, which ResetRuntime
        // fills in the same order. An unknown parameter keeps -1, and its transition is then never
        // ready.
        cc.parameter = static_cast<int>(p - ctl.parameters.data());
        cc.type = p->type;
      } else {
        LogOnce(LogLevel::Warning, "cond:" + cond.parameter,
                "Animator '" + ctl.name + "': condition on unknown parameter '" + cond.parameter + "'");
      }
      out.conditions.push_back(cc);
    }
    return out;
  };

  for (auto& layer : ctl.layers) {
    Compiled::Layer cl;
    cl.defaultState = StateIndex(layer, layer.defaultState);
    cl.fromState.resize(layer.states.size());
    for (auto& st : layer.states) {
      const AnimationClip* clip = ResolveClip(ctl, overrides_.get(), st.clip);
      if (!clip && !st.clip.empty())
        LogOnce(LogLevel::Warning, "clip:" + st.clip,
                "Animator '" + ctl.name + "': state '" + st.name + "' plays unknown clip '" + st.clip + "'");
      cl.clips.push_back(Compiled::Clip::From(clip));
      cl.speeds.push_back(st.speed);
      // A missing name and one that is not a Float both end as -1, which leaves the state's speed
      // unscaled; the second also logs a warning.
      cl.speedParameters.push_back(st.speedParameter.empty() ? -1
                                                              : ValueIndex(st.speedParameter, AnimatorParameterType::Float));
    }
    for (auto& t : layer.transitions) {
      Compiled::Transition ct = compileTransition(layer, t);
      // A transition with no target is dropped here, so the ones that are kept can enter t.to
      // without a check.
      if (ct.to < 0) continue;
      if (t.from.empty()) {
        cl.anyState.push_back(std::move(ct));
        continue;
      }
      int from = StateIndex(layer, t.from);
      if (from < 0) {
        LogOnce(LogLevel::Warning, "from:" + t.from,
                "Animator '" + ctl.name + "': transition from unknown state '" + t.from + "'");
        continue;
      }
      cl.fromState[from].push_back(std::move(ct));
    }
    c->layers.push_back(std::move(cl));
  }
  // Replaced only when complete. A step that is still running keeps the old one alive through its
  // own pointer.
  compiled_ = std::move(c);
}

void Animator::ResetRuntime() {
  layers_.clear();
  values_.clear();
  if (!controller_) return;
  // Triggers always start unset.
  for (auto& p : controller_->parameters)
    values_.push_back(
        {p.defaultFloat, p.defaultInt, p.type != AnimatorParameterType::Trigger && p.defaultBool});
  for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
    LayerRuntime rt;
    rt.weight = controller_->layers[i].defaultWeight;
    // May be -1 when the default state is unknown. Such a layer stands still until Play gives it a
    // state.
    rt.state = compiled_->layers[i].defaultState;
    layers_.push_back(rt);
  }
}

void Animator::LogOnce(LogLevel level, const std::string& key, const std::string& text) const {
  // Each key is reported once, so a bad name used every frame does not flood the log. The
  // prefixes, such as "to:" and "clip:", keep different faults on the same name apart.
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Log::Write(level, text);
}

const AnimatorParameter* Animator::FindParameter(const std::string& name) const {
  if (!controller_) return nullptr;
  for (auto& p : controller_->parameters)
    if (p.name == name) return &p;
  return nullptr;
}

// Returns the index into values_ only if the type matches too; a wrong type is treated like an
// unknown name. The setters then do nothing and the getters return false or zero.
int Animator::ValueIndex(const std::string& name, AnimatorParameterType type, bool orTrigger) const {
  const AnimatorParameter* p = FindParameter(name);
  if (p && (p->type == type || (orTrigger && p->type == AnimatorParameterType::Trigger)))
    return static_cast<int>(p - controller_->parameters.data());
  LogOnce(LogLevel::Warning, "param:" + name,
          "Animator: no " + std::string(TypeText(type)) + " parameter '" + name + "'" +
              (controller_ ? " in '" + controller_->name + "'" : " (no controller)"));
  return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int i = ValueIndex(name, AnimatorParameterType::Bool); i >= 0) values_[i].b = value;
}
bool Animator::GetBool(const std::string& name) const {
  // The last argument lets a trigger be read as a bool. SetBool does not pass it, so triggers are
  // set only through SetTrigger.
  int i = ValueIndex(name, AnimatorParameterType::Bool, true);
  return i >= 0 && values_[i].b;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (int i = ValueIndex(name, AnimatorParameterType::Float); i >= 0) values_[i].f = value;
}
float Animator::GetFloat(const std::string& name) const {
  int i = ValueIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[i].f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (int i = ValueIndex(name, AnimatorParameterType::Int); i >= 0) values_[i].i = value;
}
int Animator::GetInteger(const std::string& name) const {
  int i = ValueIndex(name, AnimatorParameterType::Int);
  return i >= 0 ? values_[i].i : 0;
}
void Animator::SetTrigger(const std::string& name) {
  if (int i = ValueIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = ValueIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = false;
}
bool Animator::HasParameter(const std::string& name) const { return FindParameter(name) != nullptr; }

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) layers_[layer].weight = weight;
}

std::string Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return "";
  return controller_->layers[layer].states[layers_[layer].state].name;
}

bool Animator::IsInState(int layer, const std::string& stateName) const {
  return GetCurrentStateName(layer) == stateName;
}

// Whole loops are included: 2.25 means a quarter of the way through the third pass. A clip that
// does not loop also counts on past 1.
float Animator::GetCurrentNormalizedTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? static_cast<float>(layers_[layer].normalizedTime) : 0.0f;
}

const AnimationClip* Animator::GetCurrentClip(int layer) const {
  if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return nullptr;
  return compiled_->layers[layer].clips[layers_[layer].state].clip;
}

std::vector<const AnimationClip*> Animator::animationClips() const {
  return compiled_ ? compiled_->clipList : std::vector<const AnimationClip*>{};
}

void Animator::Enter(int layer, int state, double normalizedTime) {
  LayerRuntime& rt = layers_[layer];
  rt.state = state;
  rt.normalizedTime = std::max(0.0, normalizedTime);
  // Counts entries, not changes of state, so AdvanceLayer also notices when an event method
  // restarts the same state.
  ++rt.entries;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (layer < 0 || layer >= layerCount()) {
    LogOnce(LogLevel::Warning, "layer:" + std::to_string(layer),
            "Animator.Play: no layer " + std::to_string(layer));
    return;
  }
  int state = StateIndex(controller_->layers[layer], stateName);
  if (state < 0) {
    LogOnce(LogLevel::Warning, "play:" + stateName,
            "Animator.Play: no state '" + stateName + "' on layer " + std::to_string(layer));
    return;
  }
  Enter(layer, state, normalizedTime);
}

// The fade time is ignored: the state changes at once, just as with Play.
void Animator::CrossFade(const std::string& stateName, float, int layer) { Play(stateName, layer); }

void Animator::Update() {
  const Clock& clock = world().clock();
  Advance(unscaledTime_ ? clock.unscaledDeltaTime : clock.deltaTime);
}

// The address comparison tells whether an event method set a controller or overrides. It can be
// relied on because Advance still holds the old Compiled, so a new one cannot take its address.
bool Animator::Halted(const Compiled& c) const {
  return IsBeingDestroyed() || !enabled() || !gameObject().activeInHierarchy() || compiled_.get() != &c;
}

void Animator::Advance(float dt) {
  if (!compiled_) return;
  // Keeps the clips and event names alive for the whole step, even if a method replaces the assets
  // or frees the animator. The handle below tells whether the animator itself still exists.
  std::shared_ptr<const Compiled> keep = compiled_;
  Handle<Animator> self(this);
  for (std::size_t layer = 0; layer < keep->layers.size(); ++layer)
    if (!AdvanceLayer(*keep, static_cast<int>(layer), dt, self)) return;
}

bool Animator::AdvanceLayer(const Compiled& c, int layer, float dt, const Handle<Animator>& self) {
  // A copy, not a reference: an event method may change or clear layers_, and the values from
  // before the step are still needed for comparison.
  const LayerRuntime start = layers_[layer];
  if (start.state < 0) return true;
  const Compiled::Clip& clip = c.layers[layer].clips[start.state];
  double before = start.normalizedTime;
  float stateSpeed = c.layers[layer].speeds[start.state];
  if (const int p = c.layers[layer].speedParameters[start.state]; p >= 0) stateSpeed *= values_[p].f;
  // Seconds divided by clip length: 0.1 s at speed 1 in a 0.8 s clip adds 0.125. Negative speeds
  // run backwards and stop at 0.
  double after = std::max(0.0, before + static_cast<double>(dt) * speed_ * stateSpeed / clip.length);
  // Stored before any event is sent, so methods read the new time and a Play made by one of them
  // is not overwritten afterwards.
  layers_[layer].normalizedTime = after;

  // A layer of weight 0 still moves and takes transitions but sends no events; neither does a step
  // that stands still or runs backwards.
  if (start.weight > 0 && after > before && !clip.events.empty()) {
    // Loops counted in doubles: a huge speed must neither overflow an integer nor spin for ever.
    double last = clip.loop ? std::floor(after) : 0;
    double crossed = clip.loop ? last - std::floor(before) + 1 : 1;
    int loops = static_cast<int>(std::min(crossed, static_cast<double>(kMaxLoopsPerStep)));
    // Goes from the oldest loop to the newest. A step from 1.9 to 3.2 has last = 3 and three
    // loops, based at 1, 2 and 3. When the cap applies, the oldest loops are the ones left out.
    for (int i = loops - 1; i >= 0; --i) {
      for (const Compiled::Event& e : clip.events) {
        double at = last - i + e.at;
        // The window includes its start but not its end, so an event on the border of two steps is
        // sent once. In the step above, an event at 0.25 falls at 1.25, 2.25 and 3.25, and only
        // 2.25 is sent.
        if (at < before || at >= after) continue;
        SendEvent(*e.functionName);
        // The handle first: a method may have freed this animator (a scene loaded at once).
        if (!self || Halted(c)) return false;
        // A method entered a state, so the old clip's remaining events and its transitions no
        // longer apply. This test follows Halted because a new controller may have left layers_
        // shorter. Returning true lets the other layers go on.
        if (layers_[layer].entries != start.entries) return true;
      }
    }
  }
  TakeTransition(c, layer, before, after);
  return true;
}

void Animator::TakeTransition(const Compiled& c, int layer, double before, double after) {
  int current = layers_[layer].state;
  const Compiled::Layer& cl = c.layers[layer];
  const Compiled::Clip& clip = cl.clips[current];
  auto ready = [&](const Compiled::Transition& t, bool anyState) {
    // Keeps an any-state transition from restarting its own target on every step while its
    // conditions hold.
    if (anyState && t.to == current && !t.canTransitionToSelf) return false;
    if (t.hasExitTime && !clip.ExitReached(t.exitTime, before, after)) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Compiled::Condition& cond) {
      return cond.parameter >= 0 && cond.Holds(values_[cond.parameter]);
    });
  };
  const Compiled::Transition* taken = nullptr;
  // Any-state transitions go before those of the current state, and within each list the first
  // ready one wins.
  for (auto& t : cl.anyState)
    if (!taken && ready(t, true)) taken = &t;
  for (auto& t : cl.fromState[current])
    if (!taken && ready(t, false)) taken = &t;
  if (!taken) return;
  // Only the transition that is taken uses up its triggers; others stay set until a transition
  // needs them. Layers share values_, so a trigger used here is already unset for the layers
  // stepped after this one.
  for (auto& cond : taken->conditions)
    if (cond.type == AnimatorParameterType::Trigger && cond.parameter >= 0) values_[cond.parameter].b = false;
  // The new state starts at 0, with no time carried over from this step. At most one transition is
  // taken per layer and step.
  Enter(layer, taken->to, 0);
}

void Animator::SendEvent(const std::string& functionName) {
  // Receivers are gathered first: a method may add or destroy components.
  std::vector<Handle<Component>> receivers;
  for (auto& comp : gameObject().components())
    if (comp->FindMethod(functionName)) receivers.emplace_back(comp.get());
  if (receivers.empty()) {
    LogOnce(LogLevel::Error, "event:" + functionName,
            "AnimationEvent '" + functionName + "' on '" + name() + "' has no receiver");
    return;
  }
  // From here on no member is touched: a method may free this animator.
  for (auto& h : receivers) {
    Component* receiver = h.get();
    if (!receiver || receiver->IsBeingDestroyed()) continue;
    // Looked up again because an earlier receiver may have changed this one's methods since the
    // list was made.
    const std::function<void()>* method = receiver->FindMethod(functionName);
    if (!method) continue;
    // Calls a copy, so the function stays alive even if it removes itself or destroys its
    // component while running.
    std::function<void()> call = *method;
    Guarded("AnimationEvent", call);
  }
}

}  // namespace engine
