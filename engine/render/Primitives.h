#pragma once
// Triangle meshes of the engine's primitives, generated in code (sizes in MeshRenderer.h).
// Normals point out of each surface; the flat shapes (plane, quad) point theirs along the
// documented face. Pure data: no GL, so the shapes can be checked headless.
#include <cstdint>
#include <vector>

#include "engine/core/MeshRenderer.h"

namespace engine::render {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
};

MeshData BuildPrimitive(PrimitiveType type);

}  // namespace engine::render
