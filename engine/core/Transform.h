#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// The hierarchy itself (parent, children, sibling order) lives in SceneObject;
// Transform offers the usual views of it.
//
// Every change of the local pose (or of the parent) stamps the transform with a fresh value
// of one process-wide counter, so WorldStamp() (the largest stamp on the way to the root)
// grows whenever the world pose may have changed. Watchers (the physics world) count
// themselves on the transforms they follow and on every ancestor; a change of a transform
// with a watcher at or below it tells its world's transform watch (World::transformWatch),
// so a watcher hears of every change that may move what it follows and never has to look
// at the transforms that stayed put. Changes of unwatched transforms cost one test.
#include <cstdint>
//
// World values (position, rotation, lossy scale, the local-to-world matrix) are cached
// and computed again only after a local value of this object or of an ancestor changed,
// or the object was re-parented. Invariant: a dirty transform has only dirty descendants,
// so marking stops at the first one already dirty.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
  }
  void SetLocalRotation(Quat q) {
    localRotation_ = q;
    Touch();
  }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
  }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Euler(e)); }

  std::uint64_t stamp() const { return stamp_; }
  std::uint64_t WorldStamp() const;
  // Marks the object as changed for its watchers (the owner calls it on a new parent or layer).
  void Touch() {
    MarkDirty();
    stamp_ = ++clock_;
    NotifyListener();
    if (watchers_ > 0) TellWatch();
  }
  // Told of each change of this transform's local pose (or parent or layer), of its object's
  // children and of its object's active state: what was built from the object (a canvas's
  // laid-out tree) looks again, and only then.
  class Listener {
   public:
    virtual void HierarchyChanged() = 0;

   protected:
    ~Listener() = default;
  };
  void SetListener(Listener* listener) { listener_ = listener; }
  Listener* listener() const { return listener_; }
  void NotifyListener() const {
    if (listener_) listener_->HierarchyChanged();
  }
  // Adds (or with a negative count removes) watchers on this transform and its ancestors.
  void AddWatchers(int count);
  int watchersBelow() const { return watchers_; }

  Vec3 position() const { return Vec3(Cached().matrix[3]); }
  Quat rotation() const { return Cached().rotation; }
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 lossyScale() const { return Cached().scale; }
  void SetPosition(Vec3 worldPosition);
  void SetRotation(Quat worldRotation);
  void SetEulerAngles(Vec3 e) { SetRotation(Euler(e)); }

  Vec3 forward() const { return rotation() * vec::forward; }
  Vec3 right() const { return rotation() * vec::right; }
  Vec3 up() const { return rotation() * vec::up; }

  Mat4 localMatrix() const;
  Mat4 localToWorldMatrix() const { return Cached().matrix; }
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
  Vec3 InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

  void Translate(Vec3 delta, bool worldSpace = false);
  void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
  void LookAt(Vec3 worldTarget, Vec3 up = vec::up);

  // Hierarchy views (forwarded to the owner).
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* Find(std::string_view name) const;  // direct children by name; "a/b" walks down
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;

 private:
  friend class SceneObject;
  struct WorldValues {
    Mat4 matrix{1};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
  };
  const WorldValues& Cached() const {
    if (dirty_) Recompute();
    return world_;
  }
  void Recompute() const;
  void TellWatch();
  // This transform and every descendant.
  void MarkDirty();

  SceneObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t stamp_ = ++clock_;
  int watchers_ = 0;
  Listener* listener_ = nullptr;
  static inline std::uint64_t clock_ = 0;
  mutable WorldValues world_;
  mutable bool dirty_ = true;
};

}  // namespace engine
