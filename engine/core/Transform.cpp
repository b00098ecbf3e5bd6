/*
 * Works out world poses from local values and the parent chain. Recompute fills a cache from the
 * parent's cached values, and MarkDirty sends invalidation down to the children. World setters
 * convert their argument into the parent's space and store it through the local setters. Hierarchy
 * calls are passed on to the owning SceneObject, which holds the actual links.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::TellWatch() {
  const World::TransformWatch& watch = owner_.world().transformWatch;
  // A world without a registered callback skips the notification.
  if (watch.moved) watch.moved(watch.watcher, *this);
}

Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  // Points are scaled first, then rotated, then moved: (1, 0, 0) with scale 2, a quarter turn
  // about z and position (5, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
  return glm::scale(m, localScale_);
}

void Transform::Recompute() const {
  SceneObject* p = owner_.parent();
  if (p) {
    const WorldValues& pw = p->transform().Cached();
    world_.matrix = pw.matrix * localMatrix();
    world_.rotation = pw.rotation * localRotation_;
    // Multiplied per axis without regard to rotation, so under a rotated, unevenly scaled parent
    // it only approximates what the matrix does.
    world_.scale = pw.scale * localScale_;
  } else {
    world_.matrix = localMatrix();
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  dirty_ = false;
}

void Transform::MarkDirty() {
  // A dirty node has only dirty nodes below it, because recomputing a child goes through its
  // parent's cache first. The walk can therefore stop here.
  if (dirty_) return;
  dirty_ = true;
  for (auto& ch : owner_.children()) ch->transform().MarkDirty();
}

std::uint64_t Transform::WorldStamp() const {
  std::uint64_t s = stamp_;
  // Takes the largest stamp up to the root: own 5 and parent 9 give 9. A change to an ancestor
  // shows without writing to its descendants.
  for (SceneObject* p = owner_.parent(); p; p = p->parent()) s = std::max(s, p->transform().stamp_);
  return s;
}

void Transform::AddWatchers(int count) {
  watchers_ += count;
  // Each ancestor's count includes the watchers below it; a negative count takes them off again
  // when a subtree moves away.
  for (SceneObject* p = owner_.parent(); p; p = p->parent()) p->transform().watchers_ += count;
}

void Transform::SetPosition(Vec3 worldPosition) {
  SceneObject* p = owner_.parent();
  if (!p) return SetLocalPosition(worldPosition);
  // Under a parent scaled to nothing no local position gives a world one: stay where it is.
  const Vec3 local = p->transform().InverseTransformPoint(worldPosition);
  if (std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z)) SetLocalPosition(local);
}

void Transform::SetRotation(Quat worldRotation) {
  SceneObject* p = owner_.parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(p ? glm::inverse(p->transform().rotation()) * worldRotation : worldRotation);
}

void Transform::Translate(Vec3 delta, bool worldSpace) {
  // A local delta is turned but not scaled: (0, 0, 1) moves one world unit whatever the object's
  // scale.
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vec3 eulerDegrees, bool worldSpace) {
  Quat r = Euler(eulerDegrees);
  // Multiplying on the left turns about the world's axes, on the right about the object's own.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  Vec3 d = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(d) < 1e-6f) return;
  SetRotation(LookRotation(d, up));
}

Transform* Transform::parent() const {
  SceneObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& ch = owner_.children();
  if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
  return &ch[index]->transform();
}

int Transform::GetSiblingIndex() const { return owner_.siblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_.SetSiblingIndex(index); }
// SetSiblingIndex clamps this oversized index to the last place.
void Transform::SetAsLastSibling() { owner_.SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view name) const {
  auto slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (auto& ch : owner_.children()) {
    if (ch->name() != head) continue;
    if (slash == std::string_view::npos) return &ch->transform();
    // For "a/b", each child named "a" is searched for "b". Names may repeat, so a branch without a
    // match does not end the search.
    if (auto* t = ch->transform().Find(name.substr(slash + 1))) return t;
  }
  return nullptr;
}

Transform* Transform::root() const { return &owner_.root()->transform(); }

bool Transform::IsChildOf(const Transform* other) const {
  // A transform counts as a child of itself; null gives false.
  return other && (&other->gameObject() == &owner_ || owner_.IsDescendantOf(&other->gameObject()));
}

}  // namespace engine
