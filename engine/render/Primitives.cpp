#include "engine/render/Primitives.h"

#include <cmath>

namespace engine::render {
namespace {

constexpr int kSlices = 32;  // around the Y axis
constexpr int kStacks = 16;  // pole to pole on spheres
constexpr float kPi = 3.14159265358979f;

void AddQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (Vec3 p : {a, b, c, d}) m.vertices.push_back({p, n});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Box() {
  MeshData m;
  const float h = 0.5f;
  // Each face: its normal and two axes spanning it.
  const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                            {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                            {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (auto& f : faces) {
    Vec3 c = f[0] * h, u = f[1] * h, v = f[2] * h;
    AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, f[0]);
  }
  return m;
}

// Rings of a surface of revolution around Y: each ring is (radius, y, normal's radial
// and vertical parts); consecutive rings are joined by a band of quads.
struct Ring {
  float radius, y, nr, ny;
};

void AddRevolution(MeshData& m, const std::vector<Ring>& rings) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (const Ring& r : rings) {
    for (int s = 0; s <= kSlices; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / kSlices;
      float x = std::sin(a), z = std::cos(a);
      m.vertices.push_back({{r.radius * x, r.y, r.radius * z}, Normalized(Vec3(r.nr * x, r.ny, r.nr * z))});
    }
  }
  const std::uint32_t row = kSlices + 1;
  for (std::uint32_t i = 0; i + 1 < rings.size(); ++i) {
    for (std::uint32_t s = 0; s < kSlices; ++s) {
      std::uint32_t a = base + i * row + s, b = a + 1, c = a + row, d = c + 1;
      m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
  }
}

void AddCap(MeshData& m, float y, float radius, float facing) {
  auto centre = static_cast<std::uint32_t>(m.vertices.size());
  Vec3 n(0, facing, 0);
  m.vertices.push_back({{0, y, 0}, n});
  for (int s = 0; s <= kSlices; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / kSlices;
    m.vertices.push_back({{radius * std::sin(a), y, radius * std::cos(a)}, n});
  }
  for (std::uint32_t s = 0; s < kSlices; ++s)
    m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Half a sphere's rings from the equator to a pole, shifted up or down by offset.
void AddHemisphereRings(std::vector<Ring>& rings, float radius, float offset, bool top) {
  for (int i = 0; i <= kStacks / 2; ++i) {
    float t = static_cast<float>(i) / (kStacks / 2);
    float a = (top ? t : 1 - t) * kPi / 2;  // latitude
    float sign = top ? 1.0f : -1.0f;
    rings.push_back(
        {radius * std::cos(a), offset + sign * radius * std::sin(a), std::cos(a), sign * std::sin(a)});
  }
}

MeshData Sphere() {
  MeshData m;
  std::vector<Ring> rings;
  for (int i = 0; i <= kStacks; ++i) {
    float a = -kPi / 2 + kPi * static_cast<float>(i) / kStacks;
    rings.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)});
  }
  AddRevolution(m, rings);
  return m;
}

MeshData Cylinder() {
  MeshData m;
  AddRevolution(m, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
  AddCap(m, 1, 0.5f, 1);
  AddCap(m, -1, 0.5f, -1);
  return m;
}

MeshData Capsule() {
  MeshData m;
  std::vector<Ring> rings;
  // Bottom pole to equator, then (joined by the straight side) equator to top pole.
  AddHemisphereRings(rings, 0.5f, -0.5f, false);
  AddHemisphereRings(rings, 0.5f, 0.5f, true);
  AddRevolution(m, rings);
  return m;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveType type) {
  MeshData m;
  switch (type) {
    case PrimitiveType::Box:
      return Box();
    case PrimitiveType::Sphere:
      return Sphere();
    case PrimitiveType::Cylinder:
      return Cylinder();
    case PrimitiveType::Capsule:
      return Capsule();
    case PrimitiveType::Plane:
      AddQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, vec::up);
      return m;
    case PrimitiveType::Quad:
      AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, vec::back);
      return m;
  }
  return m;
}

}  // namespace engine::render
