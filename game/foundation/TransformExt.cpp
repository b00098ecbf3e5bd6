/*
 * Implements the non-template transform helpers on top of the transform's own getters and setters.
 * The rotation getters subtract two world positions and turn the difference into a rotation; the
 * overloads taking a target transform pass its position on to the vector overload. Nothing is kept
 * between calls.
 */
#include "game/foundation/TransformExt.h"

#include "engine/core/World.h"
#include "game/foundation/Vector3Ext.h"

namespace TarnwickExtensionMethods::TransformExt {

void ResetTransform(engine::Transform& transform) {
  // World setters, so under a parent at (3, 0, 0) without rotation or scaling the local position
  // ends at (-3, 0, 0).
  transform.SetPosition(engine::vec::zero);
  transform.SetRotation(engine::Identity());
  transform.SetLocalScale(engine::vec::one);
}

void ResetLocalTransform(engine::Transform& transform) {
  transform.SetLocalPosition(engine::vec::zero);
  transform.SetLocalRotation(engine::Identity());
  transform.SetLocalScale(engine::vec::one);
}

std::vector<engine::Transform*> GetAllChildren(const engine::Transform& transform) {
  std::vector<engine::Transform*> out;
  for (int i = 0; i < transform.childCount(); ++i) out.push_back(transform.GetChild(i));
  return out;
}

void DestroyChildren(engine::Transform& transform) {
  engine::World& world = transform.gameObject().world();
  // Counting down keeps the indices still to visit valid even if a destroyed child left the list
  // at once.
  for (int i = transform.childCount() - 1; i >= 0; --i) world.Destroy(&transform.GetChild(i)->gameObject());
}

void LookTo(engine::Transform& transform, const engine::SceneObject& target) {
  transform.LookAt(target.transform().position(), engine::vec::up);
}

engine::Quat GetLookAtRotation(const engine::Transform& transform, engine::Vec3 target) {
  return engine::LookRotation(target - transform.position(), engine::vec::up);
}
engine::Quat GetLookAtRotation(const engine::Transform& transform, const engine::Transform& target) {
  return GetLookAtRotation(transform, target.position());
}

void LookAwayFrom(engine::Transform& transform, const engine::Transform& target) {
  transform.SetRotation(GetLookAwayFromRotation(transform, target));
}
engine::Quat GetLookAwayFromRotation(const engine::Transform& transform, engine::Vec3 target) {
  // Operands swapped against GetLookAtRotation: from (0, 0, 0) with a target at (0, 0, 5) the
  // direction is (0, 0, -5).
  return engine::LookRotation(transform.position() - target, engine::vec::up);
}
engine::Quat GetLookAwayFromRotation(const engine::Transform& transform, const engine::Transform& target) {
  return GetLookAwayFromRotation(transform, target.position());
}

engine::Transform* FindDeepChild(const engine::Transform& transform, std::string_view childName) {
  if (engine::Transform* direct = transform.Find(childName)) return direct;
  // Depth first below the direct children: with A/X/Gun and B/Gun, a search for Gun returns the
  // one under A, although the other is nearer to the root.
  for (int i = 0; i < transform.childCount(); ++i)
    if (engine::Transform* deep = FindDeepChild(*transform.GetChild(i), childName)) return deep;
  return nullptr;
}

bool IsChildOfOrSameAs(const engine::Transform& transform, const engine::Transform& parent) {
  return &transform == &parent || transform.IsChildOf(&parent);
}

void SetLocalPositionX(engine::Transform& transform, float value) {
  transform.SetLocalPosition(Vector3Ext::SetX(transform.localPosition(), value));
}
void SetLocalPositionY(engine::Transform& transform, float value) {
  transform.SetLocalPosition(Vector3Ext::SetY(transform.localPosition(), value));
}
void SetLocalPositionZ(engine::Transform& transform, float value) {
  transform.SetLocalPosition(Vector3Ext::SetZ(transform.localPosition(), value));
}

}  // namespace TarnwickExtensionMethods::TransformExt
