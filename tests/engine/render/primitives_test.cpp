// The generated primitive meshes: the sizes game code places them by, outward normals and
// well-formed triangles.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/Primitives.h"

namespace {

using engine::PrimitiveType;
using engine::Vec3;

struct Case {
  PrimitiveType type;
  Vec3 min, max;
};

TEST(PrimitivesTest, BoundsMatchTheDocumentedSizes) {
  const Case cases[] = {
      {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
      {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    auto mesh = engine::render::BuildPrimitive(c.type);
    ASSERT_FALSE(mesh.vertices.empty());
    Vec3 lo(1e9f), hi(-1e9f);
    for (auto& v : mesh.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(lo[a], c.min[a], 1e-4f) << static_cast<int>(c.type) << " axis " << a;
      EXPECT_NEAR(hi[a], c.max[a], 1e-4f) << static_cast<int>(c.type) << " axis " << a;
    }
  }
}

TEST(PrimitivesTest, NormalsAreUnitAndPointOutOfTheSolids) {
  for (auto type :
       {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
    auto mesh = engine::render::BuildPrimitive(type);
    for (auto& v : mesh.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
      // Every one of these solids is convex and centred, so the normal leans away from the centre.
      EXPECT_GE(glm::dot(v.normal, v.position), -1e-5f) << static_cast<int>(type);
    }
  }
  EXPECT_EQ(engine::render::BuildPrimitive(PrimitiveType::Plane).vertices[0].normal, engine::vec::up);
  EXPECT_EQ(engine::render::BuildPrimitive(PrimitiveType::Quad).vertices[0].normal, engine::vec::back);
}

TEST(PrimitivesTest, TrianglesIndexExistingVerticesAndHaveArea) {
  for (int t = 0; t < engine::kPrimitiveTypeCount; ++t) {
    auto mesh = engine::render::BuildPrimitive(static_cast<PrimitiveType>(t));
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    int degenerate = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (int k = 0; k < 3; ++k) ASSERT_LT(mesh.indices[i + k], mesh.vertices.size());
      Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
           c = mesh.vertices[mesh.indices[i + 2]].position;
      if (glm::length(glm::cross(b - a, c - a)) < 1e-7f) ++degenerate;
    }
    // Pole rows of the round shapes meet in a point; their triangles there are the only flat ones.
    EXPECT_LE(degenerate, 2 * 32) << t;
  }
}

}  // namespace
