/*
 * Records what lies under the surface's object, has NavWorld bake it, and drops the mesh again on
 * removal or destruction.
 */
#include "engine/nav/NavMeshSurface.h"

#include <chrono>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace engine::nav {

void NavMeshSurface::BuildNavMesh() {
  auto start = std::chrono::steady_clock::now();
  sources_.clear();
  for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled() || renderer->IsBeingDestroyed()) continue;
    SceneObject& obj = renderer->gameObject();
    // Only a record for callers: the bake walks the tree again itself and applies layers and
    // markers there.
    sources_.push_back({renderer->mesh, obj.transform().localToWorldMatrix(), obj.layer()});
  }
  ++bakeCount_;
  baked_ = world().Service<NavWorld>().Bake(*this);
  bakeMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void NavMeshSurface::RemoveData() {
  baked_ = false;
  // Passing this keeps a surface baked later from losing its mesh.
  if (auto* nav = world().FindService<NavWorld>()) nav->Clear(this);
}

void NavMeshSurface::OnDestroy() { RemoveData(); }

}  // namespace engine::nav
