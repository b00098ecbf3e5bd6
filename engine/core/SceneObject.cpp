/*
 * Keeps the object tree: ownership, active state and scene membership. Re-parenting moves the
 * owning pointer from one list to another, either a parent's children or a scene's roots, and
 * carries the watcher counts, scene pointer and active state along with it. The effective active
 * flag is cached in each node and pushed down the tree when it changes, with the world told about
 * the components on the way. Those calls can come back into this code, so PropagateActive
 * re-checks its state as it goes.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/WorldInside.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  // Balances the count taken when the object was marked; at zero, IsBeingDestroyed needs no walk
  // up the parents.
  if (destroying_) --dying_;
  // Children go first, while this object's own components still exist.
  children_.clear();
  // The world drops its pointers to the components before their memory is freed.
  for (auto& c : components_) world_.in_->Unregister(c.get());
  components_.clear();
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner is set and the component stored before the world hears of it, since activation may
  // run code that looks up its object. Under an inactive object it is only registered, and
  // PropagateActive activates it later.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  world_.in_->Register(raw);
  if (activeInHierarchy_) world_.in_->Activate(raw);
}

void SceneObject::RecountHearing() {
  // Rebuilt from zero, so a bit disappears once no component may override that callback any more.
  hearing_ = 0;
  for (auto& c : components_)
    for (int k = 0; k < kContactCallbacks; ++k)
      if (auto callback = static_cast<ContactCallback>(k); c->MayOverride(callback)) hearing_ |= ContactBit(callback);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Switching on a child of an inactive parent changes only activeSelf_: now is false, equals the
  // cached flag, and nothing is propagated.
  bool now = active && (!parent_ || parent_->activeInHierarchy_);
  if (now != activeInHierarchy_) PropagateActive(now);
}

void SceneObject::PropagateActive(bool now) {
  // Set before any callback runs, so callbacks see the new state and a nested SetActive compares
  // against it.
  activeInHierarchy_ = now;
  transform_.NotifyListener();
  // Index loops: callbacks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (now)
      world_.in_->Activate(components_[i].get());
    else
      world_.in_->Deactivate(components_[i].get());
    // The nested call has already carried the opposite state onward; going on would apply the
    // outdated one.
    if (activeInHierarchy_ != now) return;  // a callback flipped us back
  }
  if (children_.empty()) return;
  // A snapshot: a child's callbacks may re-parent it or its siblings (loose course pieces
  // move under the level), and an index walk would then skip the next sibling. Children
  // that left are settled by SetParent; children that arrived were settled on arrival.
  std::vector<Handle<SceneObject>> children;
  children.reserve(children_.size());
  for (auto& ch : children_) children.emplace_back(ch.get());
  for (auto& h : children) {
    SceneObject* ch = h.get();
    if (!ch || ch->parent_ != this) continue;
    if (activeInHierarchy_ != now) return;  // a callback flipped us back
    // A child that was itself switched off stays inactive when its parent comes on.
    bool childNow = now && ch->activeSelf_;
    if (ch->activeInHierarchy_ != childNow) ch->PropagateActive(childNow);
  }
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

// Hands the owning pointer to the caller, who must store it again or the object is destroyed. The
// object must be in the list searched, and a root needs its scene set.
std::unique_ptr<SceneObject> SceneObject::DetachSelf() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  if (parent_) parent_->transform_.NotifyListener();
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  // Moving under itself or a descendant would make a cycle of owners cut off from the scene.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
  // Read before the move, because afterwards these would be worked out from the new ancestors.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();
  // Watchers below this object move with it to the new ancestors.
  const int watchers = transform_.watchersBelow();
  // Taken off while the old parent links still stand, so exactly the ancestors that counted them
  // are corrected.
  if (watchers && parent_) parent_->transform_.AddWatchers(-watchers);
  auto self = DetachSelf();
  parent_ = parent;
  if (watchers && parent_) parent_->transform_.AddWatchers(watchers);
  transform_.Touch();
  if (parent) {
    parent->children_.push_back(std::move(self));
    parent->transform_.NotifyListener();
    SetSceneRecursive(parent->scene_);
  } else {
    // A root goes to the scene its old parent was in.
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(pos);
    transform_.SetRotation(rot);
    Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3(1);
    // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2 gives
    // local 3. A zero parent axis cannot be divided out, so the world value is used as it is.
    transform_.SetLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                  ps.z != 0 ? scale.z / ps.z : scale.z));
  }
  // Settled last, so that callbacks find the new parent, scene and pose in place.
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now != activeInHierarchy_) PropagateActive(now);
}

int SceneObject::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  // Any index is accepted: in a list of four, 99 becomes 3 and -5 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == from) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index is the final place, counted after removal: moving A to 2 in A B C D leaves B C D,
  // then gives B C A D.
  list.insert(list.begin() + index, std::move(self));
  if (parent_) parent_->transform_.NotifyListener();
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool SceneObject::IsDescendantOf(const SceneObject* other) const {
  for (SceneObject* p = parent_; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

void SceneObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  transform_.Touch();  // watchers (physics) look at the object again
}

bool SceneObject::AncestorDying() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->destroying_) return true;
  return false;
}

}  // namespace engine
