#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Enabled groups on an
// object and its ancestors combine: alphas multiply, and any group that is not
// interactable (or does not block raycasts) switches that off below it. A group with
// ignoreParentGroups ends the walk upwards. A group lives on a RectTransform (one is added
// when it wakes without one).
#include "engine/core/Component.h"
#include "engine/ui/Changed.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct CanvasGroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) {
    if (AssignChanged(alpha_, Clamp01(a))) Touched();
  }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) {
    if (AssignChanged(interactable_, v)) Touched();
  }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) {
    if (AssignChanged(blocksRaycasts_, v)) Touched();
  }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) {
    if (AssignChanged(ignoreParentGroups_, v)) Touched();
  }

  // Counts changes to any group anywhere (values, joining, leaving, switching on and off),
  // so that state combined from groups outside a canvas can be kept until one changes.
  static unsigned epoch() { return epoch_; }

  // The combined state at obj, given the combined state at its parent (for passes that
  // walk down the tree).
  static CanvasGroupState Apply(const SceneObject& obj, const CanvasGroupState& parent);
  static float CombinedAlpha(const SceneObject& obj);
  static bool CombinedInteractable(const SceneObject& obj);
  static bool CombinedBlocksRaycasts(const SceneObject& obj);

  void Awake() override;
  void OnEnable() override { Touched(); }
  void OnDisable() override { Touched(); }
  void OnDestroy() override;

 private:
  void Touched();

  static inline unsigned epoch_ = 0;
  Handle<RectTransform> host_;
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
