#include "engine/nav/NavMeshSurface.h"

#include "engine/core/SceneObject.h"

namespace engine::nav {

void NavMeshSurface::BuildNavMesh() {
  sources_.clear();
  for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled() || renderer->IsBeingDestroyed()) continue;
    SceneObject& obj = renderer->gameObject();
    sources_.push_back({renderer->mesh, obj.transform().localToWorldMatrix(), obj.layer()});
  }
  ++bakeCount_;
}

}  // namespace engine::nav
