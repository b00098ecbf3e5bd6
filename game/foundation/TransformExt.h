#pragma once
// Helpers on transforms: resets, children, looking at or away from targets, the
// nearest of several objects, deep search by name and single-coordinate setters.
// Looking uses the world up axis.
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/SceneObjectExt.h"
#include "game/foundation/TarnwickExtensionMethodsDetail.h"

namespace TarnwickExtensionMethods {
namespace detail {
inline engine::Transform& TransformOf(engine::Transform& t) { return t; }
inline engine::Transform& TransformOf(engine::SceneObject& o) { return o.transform(); }
inline engine::Transform& TransformOf(engine::Component& c) { return c.transform(); }
}  // namespace detail

namespace TransformExt {

// World position zero and world rotation identity, then local scale one.
void ResetTransform(engine::Transform& transform);
void ResetLocalTransform(engine::Transform& transform);

template <class T>
bool HasComponent(const engine::Transform& transform) {
  return SceneObjectExt::HasComponent<T>(transform.gameObject());
}

// Direct children only, in sibling order.
std::vector<engine::Transform*> GetAllChildren(const engine::Transform& transform);
// Destroys every direct child (last sibling first); they go at the end of the frame.
void DestroyChildren(engine::Transform& transform);

void LookTo(engine::Transform& transform, const engine::SceneObject& target);
engine::Quat GetLookAtRotation(const engine::Transform& transform, engine::Vec3 target);
engine::Quat GetLookAtRotation(const engine::Transform& transform, const engine::Transform& target);
void LookAwayFrom(engine::Transform& transform, const engine::Transform& target);
engine::Quat GetLookAwayFromRotation(const engine::Transform& transform, engine::Vec3 target);
engine::Quat GetLookAwayFromRotation(const engine::Transform& transform, const engine::Transform& target);

// The transform of the element nearest to the source (local or world positions);
// ties keep the earlier element, an empty list (or one of nulls) answers null.
// Elements: pointers or handles to transforms, scene objects or components.
template <class R>
engine::Transform* GetClosestTransform(const engine::Transform& sourceTransform, const R& transformList,
                                       bool checkByLocalPosition) {
  auto pos = [checkByLocalPosition](const engine::Transform& t) {
    return checkByLocalPosition ? t.localPosition() : t.position();
  };
  const engine::Vec3 source = pos(sourceTransform);
  float best = std::numeric_limits<float>::infinity();
  engine::Transform* closest = nullptr;
  for (auto&& element : transformList) {
    auto* p = detail::PointerOf(element);
    if (!p) continue;
    engine::Transform& t = detail::TransformOf(*p);
    float d = engine::Distance(source, pos(t));
    if (d < best) {
      best = d;
      closest = &t;
    }
  }
  return closest;
}

// A direct child of that name first; else the first hit under each child in sibling order.
engine::Transform* FindDeepChild(const engine::Transform& transform, std::string_view childName);
bool IsChildOfOrSameAs(const engine::Transform& transform, const engine::Transform& parent);

void SetLocalPositionX(engine::Transform& transform, float value);
void SetLocalPositionY(engine::Transform& transform, float value);
void SetLocalPositionZ(engine::Transform& transform, float value);

}  // namespace TransformExt
}  // namespace TarnwickExtensionMethods
