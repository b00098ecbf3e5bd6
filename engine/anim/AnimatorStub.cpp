// Placeholder bodies of the animator until it lands: parameters are kept, Play switches the
// state, nothing advances.
#include "engine/anim/Animator.h"

namespace engine {

// Layers are rebuilt from the new controller, so weights set through SetLayerWeight and the states
// reached so far are dropped.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  ResetRuntime();
}
void Animator::SetOverrideController(std::shared_ptr<const AnimatorOverrideController> overrides) {
  overrides_ = std::move(overrides);
}
void Animator::SetBool(const std::string& name, bool value) { values_[name].b = value; }
bool Animator::GetBool(const std::string& name) const {
  auto it = values_.find(name);
  return it != values_.end() && it->second.b;
}
void Animator::SetFloat(const std::string& name, float value) { values_[name].f = value; }
float Animator::GetFloat(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second.f;
}
void Animator::SetInteger(const std::string& name, int value) { values_[name].i = value; }
int Animator::GetInteger(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second.i;
}
void Animator::SetTrigger(const std::string& name) { values_[name].b = true; }
void Animator::ResetTrigger(const std::string& name) { values_[name].b = false; }
bool Animator::HasParameter(const std::string& name) const { return FindParameter(name) != nullptr; }
int Animator::layerCount() const { return static_cast<int>(layers_.size()); }
float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0;
}
void Animator::SetLayerWeight(int layer, float weight) {
  // The weight is stored as given, outside 0..1 too; PoseDriver clamps the ones it reads.
  if (layer >= 0 && layer < layerCount()) layers_[layer].weight = weight;
}
std::string Animator::GetCurrentStateName(int layer) const {
  // A state of -1 marks a layer without a current state. ResetRuntime makes one runtime layer per
  // controller layer, in the same order, so one index serves both lists.
  if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return "";
  return controller_->layers[layer].states[layers_[layer].state].name;
}
bool Animator::IsInState(int layer, const std::string& stateName) const {
  // An index out of range or a layer without a state reads as "", so it matches an empty
  // stateName.
  return GetCurrentStateName(layer) == stateName;
}
float Animator::GetCurrentNormalizedTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].normalizedTime : 0;
}
const AnimationClip* Animator::GetCurrentClip(int) const { return nullptr; }
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (!controller_ || layer < 0 || layer >= layerCount()) return;
  auto& states = controller_->layers[layer].states;
  // The whole runtime entry is replaced, so the weight is carried over by hand. A name not found
  // leaves the layer as it was; of two states with the same name the last wins, since the loop
  // does not stop at a match.
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) layers_[layer] = {static_cast<int>(i), normalizedTime, layers_[layer].weight};
}
// Enters the state at time 0 through Play's default argument; the duration has no effect here.
void Animator::CrossFade(const std::string& stateName, float, int layer) { Play(stateName, layer); }
void Animator::Advance(float) {}
void Animator::Update() {}
const AnimatorParameter* Animator::FindParameter(const std::string& name) const {
  if (!controller_) return nullptr;
  for (auto& p : controller_->parameters)
    if (p.name == name) return &p;
  return nullptr;
}
void Animator::ResetRuntime() {
  layers_.clear();
  // With no controller layerCount() is 0, so the range checks in Play and the layer getters reject
  // any index.
  if (!controller_) return;
  for (auto& l : controller_->layers) {
    LayerRuntime rt;
    rt.weight = l.defaultWeight;
    // The state stays -1 when none bears the default name.
    for (std::size_t i = 0; i < l.states.size(); ++i)
      if (l.states[i].name == l.defaultState) rt.state = static_cast<int>(i);
    layers_.push_back(rt);
  }
}

}  // namespace engine
