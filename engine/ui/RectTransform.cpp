/*
 * Derives a rectangle's size and position from its anchors and keeps the Transform's local
 * position in step. Sizes are worked out on each read by recursing through the parent rectangles;
 * positions go through Sync, which adopts an outside move and then writes the derived position
 * back. Setters keep one order: Sync, change the fields, then Mutated, so a pending outside move
 * is taken in before the new value applies. Changes reach the drawing canvas as marks.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::parentRect() const {
  SceneObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

RectTransform::ParentFrame RectTransform::Parent() const {
  if (auto* p = parentRect()) return {true, p->SizeInternal(), p->pivot_};
  return {};
}

Vec2 RectTransform::SizeInternal() const {
  if (auto* p = parentRect()) return SizeInParent(p->SizeInternal());
  // A root overlay canvas takes its size from the screen.
  if (auto* c = GetComponent<Canvas>()) c->DriveRootRect(*this);
  // With no parent rectangle the anchors have nothing to stretch across, so sizeDelta_ is the
  // whole size.
  return sizeDelta_;
}

Vec2 RectTransform::AnchorReference(const ParentFrame& parent) const {
  if (!parent.exists) return {0, 0};
  Vec2 parentMin = -parent.pivot * parent.size;
  // In a 400 by 200 parent with a centred pivot, parentMin is (-200, -100); both anchors at (1, 1)
  // then give (200, 100), the top right corner.
  return parentMin + (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) * parent.size;
}

void RectTransform::Sync() const {
  ParentFrame parent = Parent();
  if (!parent.exists) SizeInternal();  // a driven root canvas places itself first
  Adopt(parent);
}

void RectTransform::SyncInParent(Vec2 parentSize, Vec2 parentPivot) const {
  Adopt({true, parentSize, parentPivot});
}

// lastLocal_ holds what Write last stored, so any other local position was set from outside.
void RectTransform::Adopt(const ParentFrame& parent) const {
  Vec2 ref = AnchorReference(parent);
  Vec2 local(transform().localPosition());
  const SceneObject* parentObj = gameObject().parent();
  if (!synced_) {
    // A fresh rectangle starts at anchored position zero unless its transform was placed first.
    if (local != Vec2(0)) anchoredPosition_ = local - ref;
  } else if (parentObj != syncedParent_) {
    // Re-parented: a changed local position means the world position was kept.
    if (local != lastLocal_) anchoredPosition_ = local - ref;
  } else if (local != lastLocal_) {
    // The difference is added, not local - ref, because the parent may have been resized since.
    // With both x anchors at 1 and the parent's pivot centred, growing it from 400 to 600 wide
    // moves ref from 200 to 300; a move from 200 to 210 still adds just 10, and Write stores 310.
    anchoredPosition_ += local - lastLocal_;
  }
  Write(parent);
}

void RectTransform::Write(const ParentFrame& parent) const {
  Vec2 want = AnchorReference(parent) + anchoredPosition_;
  Vec3 l = transform().localPosition();
  // An unchanged position is not written again, so merely reading the layout leaves the Transform
  // untouched.
  if (l.x != want.x || l.y != want.y) transform().SetLocalPosition(Vec3(want, l.z));
  lastLocal_ = want;
  syncedParent_ = gameObject().parent();
  synced_ = true;
}

void RectTransform::SyncChain() const {
  std::vector<const RectTransform*> chain;
  for (const SceneObject* o = &gameObject(); o; o = o->parent())
    if (auto* rt = o->GetComponent<RectTransform>()) chain.push_back(rt);
  // The chain was gathered from this object upwards; walking it in reverse settles each ancestor
  // before its descendants.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

Vec2 RectTransform::sizeDelta() const {
  SizeInternal();  // a driven root refreshes its size first
  return sizeDelta_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
  Sync();
  anchorMin_ = v;
  Mutated();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  anchorMax_ = v;
  Mutated();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Mutated();
}

void RectTransform::SetPivot(Vec2 v) {
  Sync();
  pivot_ = v;
  Mutated();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  anchoredPosition_ = v;
  Mutated();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  Mutated();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
  Sync();
  // Moves the lower left corner and keeps the upper right one. With size 100, pivot 0.5 and
  // position 0, raising the minimum from -50 to -30 gives size 80 and position 10, so the maximum
  // stays at 50.
  Vec2 offset = v - (anchoredPosition_ - sizeDelta_ * pivot_);
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vec2(1) - pivot_);
  Mutated();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Sync();
  Vec2 offset = v - (anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_));
  sizeDelta_ += offset;
  // The pivot's share of the growth goes into the position, which holds the lower left corner
  // still.
  anchoredPosition_ += offset * pivot_;
  Mutated();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  int i = static_cast<int>(axis);
  Vec2 ps = parentRect() ? parentRect()->SizeInternal() : Vec2(0);
  // Takes off what the anchors already span: width 300 in a 400 wide parent with anchors 0 and 1
  // stores -100.
  sizeDelta_[i] = size - ps[i] * (anchorMax_[i] - anchorMin_[i]);
  Mutated();
}

Rect RectTransform::rect() const {
  Vec2 s = SizeInternal();
  Vec2 min = -pivot_ * s;
  return {min.x, min.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y + r.height, 0),
          Vec3(r.x + r.width, r.y, 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  // The world matrix depends on the ancestors' transforms too, so the whole chain is synced before
  // it is read.
  SyncChain();
  Mat4 m = transform().localToWorldMatrix();
  auto c = GetLocalCorners();
  for (auto& p : c) p = Vec3(m * Vec4(p, 1));
  return c;
}

RectTransform::~RectTransform() {
  MarkChanged(CanvasChange::Structure);
  // Detaches only if this is still the listener, so another one set since keeps its place.
  if (transform().listener() == this) transform().SetListener(nullptr);
}

void RectTransform::HierarchyChanged() { MarkChanged(CanvasChange::Moved); }

// A rectangle added to an object a canvas already walks: that canvas must look again.
void RectTransform::Awake() {
  // The search starts at the parent because this new rectangle is in no canvas's tree yet and has
  // no mark.
  if (SceneObject* p = gameObject().parent()) MarkChangedAt(*p, CanvasChange::Structure);
}

void RectTransform::MarkChangedAt(const SceneObject& obj, CanvasChange change) {
  for (const SceneObject* o = &obj; o; o = o->parent()) {
    auto* rt = o->GetComponent<RectTransform>();
    // A mark orphaned by a tree rebuild is not live; the walk passes it and stops at the first
    // live one.
    if (rt && rt->mark_ && rt->mark_->live) {
      rt->MarkChanged(change);
      return;
    }
  }
}

SceneObject* CreateUIObject(World& world, std::string name, SceneObject* parent) {
  SceneObject* obj = world.CreateObject(std::move(name), parent);
  obj->AddComponent<RectTransform>();
  return obj;
}

RectTransform& RequireRectTransform(SceneObject& obj) {
  // Join calls this for each part, so the parts of one object share a single rectangle.
  if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
  return *obj.AddComponent<RectTransform>();
}

}  // namespace engine::ui
