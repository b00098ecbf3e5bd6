#pragma once
// An animator: a controller asset (parameters, layers of states with clip names and
// lengths, transitions with conditions, clip events) played on one scene object.
//
// Each frame (Update, scaled time times `speed`; unscaled when asked):
//   1. every layer advances its current state's normalised time by dt * speed / clip length
//   2. clip events whose time was crossed call the named method on the object's components
//      (Component::FindMethod), in clip-time order; a looping clip fires them once per loop
//   3. the first transition out of the current state (or out of "any state") whose
//      conditions hold and whose exit time (if any) is reached switches state; a trigger
//      that a transition used is reset; triggers nobody used stay set
// Play and CrossFade switch at once by state name. An override controller replaces clips by
// name (their lengths and events go with them). The current state's name and normalised
// time per layer are what the desktop renderer reads to pose the model.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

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
  float time = 0;           // seconds into the clip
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
  float exitTime = 1;  // normalised time of the source state
  float duration = 0.1f;  // blend seconds (the pose blends; logic switches at once)
};

struct AnimatorState {
  std::string name;
  std::string clip;  // clip name in the controller's clip list
  float speed = 1;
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

  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
  void CrossFade(const std::string& stateName, float duration, int layer = 0);
  // Steps the animator by dt seconds (before speed); Update calls it with the frame's dt.
  void Advance(float dt);

 protected:
  void Update() override;

 private:
  struct LayerRuntime {
    int state = -1;
    float normalizedTime = 0;
    float weight = 1;
  };
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  const AnimatorParameter* FindParameter(const std::string& name) const;
  void ResetRuntime();

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const AnimatorOverrideController> overrides_;
  std::map<std::string, Value> values_;
  std::vector<LayerRuntime> layers_;
  float speed_ = 1;
  bool unscaledTime_ = false;
};

}  // namespace engine
