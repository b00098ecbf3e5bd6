#pragma once
// An animator: a controller asset (parameters, layers of states with clip names and
// lengths, transitions with conditions, clip events) played on one scene object.
//
// Each step (Update: the frame's scaled dt, or the unscaled one when asked; or Advance(dt)),
// layer by layer in order, on layers that have a current state:
//   1. the state's normalised time grows by dt * speed * state speed (times its speed
//      parameter's value, when it names one) / clip length, never below 0; a state without a clip counts as a 1 s clip that does not loop
//   2. when the layer's weight is above 0, the clip events whose normalised time lies in
//      [time before, time after) call the named method on every component of the object
//      that registered it (Component::FindMethod), in clip-time order; a looping clip fires
//      them once per loop crossed (the last kMaxLoopsPerStep loops at most), one that does
//      not loop only on its first pass; a name nobody registered logs one error
//   3. at most one transition: the first of the layer's "any state" transitions, then of
//      the current state's, in list order, whose conditions all hold and whose exit time
//      (if any) is reached enters its target at normalised time 0; the triggers in its
//      conditions are reset; triggers nobody used stay set. An any-state transition to the
//      current state restarts it unless canTransitionToSelf is false
// Exit time is reached once the normalised time is at least exitTime; on a looping clip an
// exitTime below 1 is reached only in a step that crosses exitTime + k for some loop k.
// An event's method may destroy or disable the animator or its object, Play a state or
// swap the controller: the step ends there (only that layer's part when the layer's state
// was changed). Parameters: a Set of a name the controller lacks, or of another type, is
// ignored with one warning per name; Get of one returns false / 0; GetBool reads triggers.
// Play and CrossFade switch at once by state name. SetController starts over (default
// states, default parameter values, no overrides). An override controller replaces clips
// by name (their lengths and events go with them); one built on another controller sets
// that controller first. The current state's name and normalised time per layer are what
// PoseDriver reads to pose a model.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimationEvent {
  float time = 0;            // seconds into the clip
  std::string functionName;  // a method registered on a component of the animator's object
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;               // normalised time of the source state
  float duration = 0.1f;            // blend seconds (the pose blends; logic switches at once)
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  std::string clip;  // clip name in the controller's clip list
  float speed = 1;
  // A Float parameter that multiplies speed as the state plays (empty: none).
  std::string speedParameter{};
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  std::vector<AnimationClip> clips;
};

// Replaces clips of a controller by clip name.
struct AnimatorOverrideController {
  std::shared_ptr<const AnimatorController> controller;
  std::map<std::string, AnimationClip> overrides;  // original clip name -> replacement
};

class Animator : public Component {
 public:
  static constexpr int kMaxLoopsPerStep = 64;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetOverrideController(std::shared_ptr<const AnimatorOverrideController> overrides);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool u) { unscaledTime_ = u; }

  int layerCount() const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // Name of the current state on a layer ("" when none).
  std::string GetCurrentStateName(int layer) const;
  bool IsInState(int layer, const std::string& stateName) const;
  // Normalised time of the current state (0 at entry; 1 at the clip's end; grows past 1).
  float GetCurrentNormalizedTime(int layer) const;
  // The clip the current state plays (after overrides), or nullptr.
  const AnimationClip* GetCurrentClip(int layer) const;
  // The controller's clips in list order, each replaced by its override when there is one.
  std::vector<const AnimationClip*> animationClips() const;

  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
  void CrossFade(const std::string& stateName, float duration, int layer = 0);
  // Steps the animator by dt seconds (before speed); Update calls it with the frame's dt.
  void Advance(float dt);

 protected:
  void Update() override;

 private:
  struct Compiled;  // names resolved to indices once per controller and overrides
  struct LayerRuntime {
    int state = -1;
    double normalizedTime = 0;
    float weight = 1;
    std::uint32_t entries = 0;  // grows on every state entry, so a step sees a Play from a callback
  };
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  const AnimatorParameter* FindParameter(const std::string& name) const;
  // Index in values_ of the named parameter of that type, or -1 (warned once).
  int ValueIndex(const std::string& name, AnimatorParameterType type, bool orTrigger = false) const;
  void ResetRuntime();
  void Compile();
  void Enter(int layer, int state, double normalizedTime);
  bool Halted(const Compiled& c) const;
  // False when the whole step must end.
  bool AdvanceLayer(const Compiled& c, int layer, float dt, const Handle<Animator>& self);
  void TakeTransition(const Compiled& c, int layer, double before, double after);
  void SendEvent(const std::string& functionName);
  void LogOnce(LogLevel level, const std::string& key, const std::string& text) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const AnimatorOverrideController> overrides_;
  std::shared_ptr<const Compiled> compiled_;
  std::vector<Value> values_;  // by parameter index
  std::vector<LayerRuntime> layers_;
  float speed_ = 1;
  bool unscaledTime_ = false;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
