/*
 * Finds the canvas that governs an object, works out the scale and fits a root overlay canvas to
 * the screen. Awake joins the object's RectTransform and registers with the CanvasSystem, and
 * OnDestroy undoes both. Changes in between go through Touched, which tells the two of them.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A nested canvas takes its root's factor, and an enabled CanvasScaler wins over the stored
// scaleFactor_.
float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  if (renderMode_ == RenderMode::WorldSpace) return 1;
  auto* scaler = GetComponent<CanvasScaler>();
  if (scaler && scaler->enabled()) return scaler->ComputeScaleFactor(ScreenOf(world()).size());
  return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
  for (SceneObject* p = gameObject().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

// Keeps climbing after a match, so the topmost canvas wins, where Of stops at the nearest.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (SceneObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return const_cast<Canvas*>(root);
}

Canvas* Canvas::Of(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

void Canvas::Awake() {
  host_ = RectTransform::Join(*this);
  if (SceneObject* p = gameObject().parent()) RectTransform::MarkChangedAt(*p, CanvasChange::Structure);
  world().Service<CanvasSystem>().Register(this);
}

void Canvas::OnEnable() { Touched(); }
void Canvas::OnDisable() { Touched(); }

void Canvas::OnDestroy() {
  RectTransform::Leave(*this, host_);
  if (auto* canvases = world().FindService<CanvasSystem>()) canvases->Forget(*this);
}

void Canvas::Touched() {
  if (RectTransform* rt = host_.get()) rt->MarkChanged(CanvasChange::Structure);
  // Setters may run before Awake has registered the canvas; then there is nothing to tell the
  // system yet.
  if (isAwoken())
    if (auto* canvases = world().FindService<CanvasSystem>()) canvases->CanvasesChanged(*this);
}

// On a 1920x1080 screen with a factor of 1.5, the rectangle is 1280x720, scaled by 1.5 and centred
// at (960, 540).
void Canvas::DriveRootRect(const RectTransform& rt) const {
  if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  Vec2 screen = ScreenOf(world()).size();
  float s = scaleFactor();
  auto& r = const_cast<RectTransform&>(rt);
  r.anchorMin_ = r.anchorMax_ = Vec2(0);
  r.pivot_ = Vec2(0.5f);
  r.sizeDelta_ = screen / s;
  // Overlay canvases ignore whatever they hang under.
  Transform& t = transform();
  Vec3 centre(screen * 0.5f, 0);
  SceneObject* parent = gameObject().parent();
  if (!parent) {
    // Each setter runs only on a real difference, so a canvas already in place isn't moved again.
    if (t.localPosition() != centre) t.SetLocalPosition(centre);
    if (t.localRotation() != Identity()) t.SetLocalRotation(Identity());
    if (t.localScale() != Vec3(s)) t.SetLocalScale(Vec3(s));
    return;
  }
  if (t.position() != centre) t.SetPosition(centre);
  if (t.rotation() != Identity()) t.SetRotation(Identity());
  Vec3 ps = parent->transform().lossyScale();
  // Divides the parent's scale out: a factor of 1.5 under a parent scaled by 2 needs 0.75. A zero
  // axis counts as 1 to avoid dividing by zero.
  Vec3 want(s / (ps.x != 0 ? ps.x : 1), s / (ps.y != 0 ? ps.y : 1), s / (ps.z != 0 ? ps.z : 1));
  if (t.localScale() != want) t.SetLocalScale(want);
}

}  // namespace engine::ui
