#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// The hierarchy itself (parent, children, sibling order) lives in SceneObject;
// Transform offers the usual views of it.
//
// Every change of the local pose (or of the parent) stamps the transform with a fresh value
// of one process-wide counter, so WorldStamp() (the largest stamp on the way to the root)
// grows whenever the world pose may have changed: watchers such as the physics world compare
// it with the stamp they saw last instead of reading every pose each step.
#include <cstdint>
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
  // Marks the pose as changed (the owner calls it when the parent changes).
  void Touch() { stamp_ = ++clock_; }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 worldPosition);
  void SetRotation(Quat worldRotation);
  void SetEulerAngles(Vec3 e) { SetRotation(Euler(e)); }

  Vec3 forward() const { return rotation() * vec::forward; }
  Vec3 right() const { return rotation() * vec::right; }
  Vec3 up() const { return rotation() * vec::up; }

  Mat4 localMatrix() const;
  Mat4 localToWorldMatrix() const;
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
  SceneObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t stamp_ = ++clock_;
  static inline std::uint64_t clock_ = 0;
};

}  // namespace engine
