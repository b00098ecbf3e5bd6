/*
 * Combines the groups on an object with those above it, either in one step from a parent state
 * already worked out (Apply) or by climbing the ancestors (Walk, behind the Combined functions).
 * Disabled groups are skipped in both. Changes to a group raise a shared counter, by which holders
 * of combined state know to work it out again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {
namespace {
const std::vector<CanvasGroup*>& GroupsOn(const SceneObject& obj) {
  static const std::vector<CanvasGroup*> none;
  auto* rt = obj.GetComponent<RectTransform>();
  return rt ? rt->canvasGroups() : none;
}

// Calls f on every enabled group from obj upwards until one ignores its parents or f returns false.
template <class F>
void Walk(const SceneObject& obj, F&& f) {
  for (const SceneObject* o = &obj; o; o = o->parent()) {
    bool stop = false;
    // stop is tested only after this loop: ignoring parents cuts off the ancestors, not the other
    // groups on the same object.
    for (auto* g : GroupsOn(*o)) {
      if (!g->enabled()) continue;
      if (!f(*g)) return;
      stop |= g->ignoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

CanvasGroupState CanvasGroup::Apply(const SceneObject& obj, const CanvasGroupState& parent) {
  CanvasGroupState own;
  bool ignoreParents = false;
  for (const CanvasGroup* g : GroupsOn(obj)) {
    if (!g->enabled()) continue;
    own.alpha *= g->alpha_;
    own.interactable = own.interactable && g->interactable_;
    own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts_;
    ignoreParents |= g->ignoreParentGroups_;
  }
  if (ignoreParents) return own;
  // Groups of 0.5 and 0.8 under a parent at 0.5 give 0.2; if either ignored its parents, 0.4.
  return {own.alpha * parent.alpha, own.interactable && parent.interactable,
          own.blocksRaycasts && parent.blocksRaycasts};
}

void CanvasGroup::Touched() {
  ++epoch_;
  if (RectTransform* rt = host_.get()) rt->MarkChanged(CanvasChange::Look);
}

void CanvasGroup::Awake() {
  ++epoch_;
  host_ = RectTransform::Join(*this);
}

void CanvasGroup::OnDestroy() {
  ++epoch_;
  RectTransform::Leave(*this, host_);
}

float CanvasGroup::CombinedAlpha(const SceneObject& obj) {
  float a = 1;
  Walk(obj, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::CombinedInteractable(const SceneObject& obj) {
  bool on = true;
  // The assignment is also the return value, so the first false ends the walk and stays the
  // answer.
  Walk(obj, [&](const CanvasGroup& g) { return on = g.interactable(); });
  return on;
}

bool CanvasGroup::CombinedBlocksRaycasts(const SceneObject& obj) {
  bool on = true;
  Walk(obj, [&](const CanvasGroup& g) { return on = g.blocksRaycasts(); });
  return on;
}

}  // namespace engine::ui
